#pragma once

#include <string>

// What the host and its web-process extension agree on about the page's side of the bridge.
namespace snl::bridge {

// The script world of the relay and the bridge's handler, apart from every page script.
inline constexpr const char* kBridgeWorld = "snl-bridge";

// Hands a response body to the extension: parameters `(tb)`, the exchange and whether the body is
// UTF-8 text without NUL, and the body's anonymous file as the one descriptor.
inline constexpr const char* kBodyMessage = "snl.body";

// Run in the bridge world with `head` (JSON text) and `payload`: the one way every answer reaches
// the page, two events back to back, whether the relay answers a call, the host sends an event or
// the extension hands over a body.
inline constexpr const char* kDispatchBody =
    "window.dispatchEvent(new CustomEvent('snl-bridge', { detail: head }));"
    "window.dispatchEvent(new CustomEvent('snl-bridge-payload', { detail: payload }));";

// The same as a script function of `(head, payload)`.
inline std::string dispatch_function() { return std::string("(head, payload) => {") + kDispatchBody + "}"; }

}  // namespace snl::bridge
