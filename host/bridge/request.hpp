#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace snl::bridge {

// One call from the page as the relay sends it: {"key": "...", "command": "...", "args": {...}}.
struct Request {
  std::string key;
  std::string command;
  nlohmann::json args = nlohmann::json::object();
};

// Either the decoded request or the reason the text is not one.
using Decoded = std::variant<Request, std::string>;

Decoded decode_request(std::string_view text);

}  // namespace snl::bridge
