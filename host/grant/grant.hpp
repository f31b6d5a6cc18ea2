#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "grant/picked_paths.hpp"

namespace snl::grant {

// Who sent a call: the window's label and the address of the document shown in its main frame.
struct Caller {
  std::string window_label;
  std::string document_uri;
};

// True for an absolute https address with a host; nothing else may be fetched.
bool is_https_address(std::string_view address);

// True for mailto:, tel:, http:// and https:// addresses; never a local path or another scheme.
bool is_openable_url(std::string_view address);

// The fixed permission grant: deny by default, bound to the window `main` showing our own content.
class Grant {
 public:
  explicit Grant(const PickedPaths& picked) : picked_(picked) {}

  // Why the caller may not use the bridge at all, or nothing when it may.
  static std::optional<std::string> refuse_caller(const Caller& caller);

  // Why the operation is outside the grant, or nothing when it is in it.
  static std::optional<std::string> refuse_operation(std::string_view operation);

  // Why these (already type-checked) arguments fall outside the operation's limits, or nothing.
  std::optional<std::string> refuse_scope(std::string_view operation, const nlohmann::json& args) const;

 private:
  const PickedPaths& picked_;
};

}  // namespace snl::grant
