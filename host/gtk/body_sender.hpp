#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <functional>

#include "services/body_file.hpp"

namespace snl::gtk {

// Hands response bodies to the top document's bridge world through the web process's extension,
// beside the bridge's messages, which would copy them.
class BodySender {
 public:
  explicit BodySender(WebKitWebView* view) : view_(view) {}

  // Sends one body, then says whether it got there.
  void send(std::uint64_t id, services::HttpBody body, std::function<void(bool delivered)> done) const;

 private:
  WebKitWebView* view_;
};

}  // namespace snl::gtk
