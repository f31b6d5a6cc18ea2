#pragma once

#include <webkit2/webkit2.h>

namespace snl::gtk {

// Test builds let WebKitWebDriver drive the window; the shipped build links the variant that
// refuses, so it takes nothing from outside.

// Allows automation on the context when this build and the environment ask for it; returns
// whether the web view must be created as controlled by automation.
bool prepare_automation(WebKitWebContext* context);

// Installs the start-up probe when the benchmark asks for it: SNL_READY_PROBE=1 for the load event,
// or a CSS selector to wait for.
void install_test_probes(WebKitUserContentManager* content);

// Shows the view's hardware acceleration policy to the page as `window.__snlAcceleration`
// ("never" or "allowed"), so tests can see which one a new document was drawn with.
void expose_acceleration_policy(WebKitWebView* view, WebKitUserContentManager* content);

// Hands the window's view to an automation session when one starts.
void attach_automation(WebKitWebContext* context, WebKitWebView* view);

}  // namespace snl::gtk
