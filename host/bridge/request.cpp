#include "bridge/request.hpp"

namespace snl::bridge {

Decoded decode_request(std::string_view text) {
  auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded() || !document.is_object()) return std::string("malformed bridge request");
  const auto key = document.find("key");
  const auto command = document.find("command");
  if (key == document.end() || !key->is_string()) return std::string("bridge request without a key");
  if (command == document.end() || !command->is_string() || command->get_ref<const std::string&>().empty())
    return std::string("bridge request without a command name");
  Request request{key->get<std::string>(), command->get<std::string>()};
  if (const auto args = document.find("args"); args != document.end() && !args->is_null()) {
    if (!args->is_object()) return std::string("bridge request arguments must be an object");
    request.args = std::move(*args);
  }
  return request;
}

}  // namespace snl::bridge
