#include "gtk/automation.hpp"

namespace snl::gtk {

bool prepare_automation(WebKitWebContext*) { return false; }

void attach_automation(WebKitWebContext*, WebKitWebView*) {}

}  // namespace snl::gtk
