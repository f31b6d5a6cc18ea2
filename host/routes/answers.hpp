#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "bridge/route.hpp"

namespace snl::routes {

// The vocabulary every route file declares its routes in.
using bridge::Outcome;
using bridge::ParamType;
using bridge::Responder;
using nlohmann::json;

// Null on success, else the failure's text: what a command without a result answers.
inline bridge::Outcome done_or_failed(const std::optional<std::string>& failure) {
  return failure ? bridge::Outcome::failure(*failure) : bridge::Outcome::success();
}

// An optional text argument (absent or null gives `fallback`); its type is checked already.
inline std::string text_or(const nlohmann::json& args, const char* name, std::string fallback) {
  const auto found = args.find(name);
  return found != args.end() && found->is_string() ? found->get<std::string>() : fallback;
}

}  // namespace snl::routes
