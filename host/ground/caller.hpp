#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ground/origin.hpp"

namespace snl::ground {

// Who sent a call: the window's label and the address of the document shown in its main frame.
struct Caller {
  std::string window_label;
  std::string document_uri;
};

// Why the caller may not use the bridge at all, or nothing when it may: only the window `main`
// showing our own content is answered.
inline std::optional<std::string> refuse_caller(const Caller& caller) {
  const std::string_view origin(kAppOrigin);
  const std::string_view uri(caller.document_uri);
  const bool own_content = uri.size() > origin.size() && uri.starts_with(origin) && uri[origin.size()] == '/';
  if (caller.window_label != "main" || !own_content)
    return "not allowed: the bridge serves only the application's own window";
  return std::nullopt;
}

}  // namespace snl::ground
