#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snl::bridge {

enum class ParamType {
  kText,          // a string, required
  kOptionalText,  // a string, null or absent
  kInteger,       // a whole number, required
  kTextMap,       // an object whose members are all strings, optional
  kFilterList,    // a list of {name: string, extensions: [string]}, optional
};

// The scope rule on one argument: why a value of the right type is still out of bounds, or nothing.
using Limit = std::function<std::optional<std::string>(const nlohmann::json& value)>;

struct Param {
  std::string name;
  ParamType type;
  Limit limit = {};
};

// Checks a call's arguments against what its command declares; answers the bridge's message for the
// first argument that is missing or of the wrong type, or nothing when all are fine.
std::optional<std::string> check_arguments(std::string_view command, const std::vector<Param>& params,
                                           const nlohmann::json& args);

// Applies each present argument's scope rule, once the types are known to be right.
std::optional<std::string> check_limits(const std::vector<Param>& params, const nlohmann::json& args);

}  // namespace snl::bridge
