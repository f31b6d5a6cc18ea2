#include "grant/request_shape.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace snl::grant {
namespace {

constexpr std::array kMethods = {std::string_view("GET"), std::string_view("POST")};
constexpr std::array kReservedHeaders = {std::string_view("host"), std::string_view("content-length"),
                                         std::string_view("transfer-encoding"),
                                         std::string_view("connection")};

bool is_token(std::string_view name) {
  constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || kSymbols.find(c) != std::string_view::npos;
  });
}

bool is_reserved(std::string_view name) {
  return std::any_of(kReservedHeaders.begin(), kReservedHeaders.end(), [&](std::string_view reserved) {
    return std::equal(name.begin(), name.end(), reserved.begin(), reserved.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  });
}

}  // namespace

std::optional<std::string> refuse_method(std::string_view method) {
  if (std::find(kMethods.begin(), kMethods.end(), method) == kMethods.end())
    return "not allowed: method " + std::string(method);
  return std::nullopt;
}

std::optional<std::string> refuse_headers(const std::vector<std::pair<std::string, std::string>>& headers) {
  for (const auto& [name, value] : headers) {
    if (!is_token(name)) return "not allowed: header name " + name;
    if (is_reserved(name)) return "not allowed: header " + name + " is set by the host";
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
      return "not allowed: line break in header " + name;
  }
  return std::nullopt;
}

std::optional<std::string> sendable_method(const nlohmann::json& method) {
  return method.is_string() ? refuse_method(method.get_ref<const std::string&>()) : std::nullopt;
}

std::optional<std::string> sendable_headers(const nlohmann::json& headers) {
  std::vector<std::pair<std::string, std::string>> lines;
  if (headers.is_object())
    for (const auto& [name, value] : headers.items())
      if (value.is_string()) lines.emplace_back(name, value.get<std::string>());
  return refuse_headers(lines);
}

}  // namespace snl::grant
