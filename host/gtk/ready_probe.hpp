#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

namespace snl::gtk {

// Prints "ready" on standard output once the page has loaded and painted twice, so a benchmark can
// time start-up from outside without driving the window. With a selector (letters, digits, spaces
// and ".#_-" only), it waits instead for the first element matching it, then two frames.
void install_ready_probe(WebKitUserContentManager* content, std::string_view selector = {});

}  // namespace snl::gtk
