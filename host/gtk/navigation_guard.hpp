#pragma once

#include <webkit2/webkit2.h>

#include "ground/glib_handles.hpp"

namespace snl::gtk {

// Keeps the window's main frame on our own content, lets frames show only http and https pages
// (the players), and refuses every new window.
class NavigationGuard {
 public:
  explicit NavigationGuard(WebKitWebView* view);

 private:
  glib::SignalConnection decide_policy_;
  glib::SignalConnection create_;
};

// Whether a main-frame document from this address may be shown.
bool allowed_main_document(const char* uri);
// Whether a navigation to this address may start in some frame.
bool allowed_navigation(const char* uri);
// Whether a frame's document from this address may be shown.
bool allowed_frame_document(const char* uri);

}  // namespace snl::gtk
