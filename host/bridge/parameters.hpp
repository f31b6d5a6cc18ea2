#pragma once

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

struct Param {
  std::string name;
  ParamType type;
};

// Checks a call's arguments against what its command declares; answers the bridge's message for the
// first argument that is missing or of the wrong type, or nothing when all are fine.
std::optional<std::string> check_arguments(std::string_view command, const std::vector<Param>& params,
                                           const nlohmann::json& args);

}  // namespace snl::bridge
