#include "gtk/automation.hpp"

namespace snl::gtk {

bool prepare_automation(WebKitWebContext*) { return false; }

void install_test_probes(WebKitUserContentManager*) {}

void expose_acceleration_policy(WebKitWebView*, WebKitUserContentManager*) {}

void attach_automation(WebKitWebContext*, WebKitWebView*) {}

}  // namespace snl::gtk
