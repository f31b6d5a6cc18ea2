#pragma once

#include <webkit2/webkit2.h>

namespace snl::gtk {

// Prints "ready" on standard output once the page has loaded and painted twice, so a benchmark can
// time start-up from outside without driving the window.
void install_ready_probe(WebKitUserContentManager* content);

}  // namespace snl::gtk
