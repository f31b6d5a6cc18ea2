#include "bridge/parameters.hpp"

#include <algorithm>

namespace snl::bridge {
namespace {

bool is_text_list(const nlohmann::json& value) {
  return value.is_array() &&
         std::all_of(value.begin(), value.end(), [](const auto& item) { return item.is_string(); });
}

bool is_filter(const nlohmann::json& value) {
  if (!value.is_object()) return false;
  const auto name = value.find("name");
  const auto extensions = value.find("extensions");
  return name != value.end() && name->is_string() && extensions != value.end() && is_text_list(*extensions);
}

bool matches(ParamType type, const nlohmann::json& value) {
  switch (type) {
    case ParamType::kText:
      return value.is_string();
    case ParamType::kOptionalText:
      return value.is_string() || value.is_null();
    case ParamType::kInteger:
      return value.is_number_integer();
    case ParamType::kTextMap:
      return value.is_null() ||
             (value.is_object() &&
              std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_string(); }));
    case ParamType::kFilterList:
      return value.is_null() || (value.is_array() && std::all_of(value.begin(), value.end(), is_filter));
  }
  return false;
}

bool is_required(ParamType type) { return type == ParamType::kText || type == ParamType::kInteger; }

const char* describe(ParamType type) {
  switch (type) {
    case ParamType::kText:
      return "a string";
    case ParamType::kOptionalText:
      return "a string or null";
    case ParamType::kInteger:
      return "an integer";
    case ParamType::kTextMap:
      return "an object of strings";
    case ParamType::kFilterList:
      return "a list of file filters";
  }
  return "a value";
}

}  // namespace

std::optional<std::string> check_arguments(std::string_view command, const std::vector<Param>& params,
                                           const nlohmann::json& args) {
  for (const auto& param : params) {
    const auto found = args.find(param.name);
    if (found == args.end()) {
      if (is_required(param.type))
        return "invalid args for command " + std::string(command) + ": missing required key " + param.name;
      continue;
    }
    if (!matches(param.type, *found))
      return "invalid args for command " + std::string(command) + ": key " + param.name + " must be " +
             describe(param.type);
  }
  return std::nullopt;
}

std::optional<std::string> check_limits(const std::vector<Param>& params, const nlohmann::json& args) {
  for (const auto& param : params) {
    const auto found = args.find(param.name);
    if (!param.limit || found == args.end()) continue;
    if (auto refusal = param.limit(*found)) return refusal;
  }
  return std::nullopt;
}

}  // namespace snl::bridge
