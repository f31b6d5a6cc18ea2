#pragma once

#include <webkit2/webkit2.h>

#include "ground/glib_handles.hpp"

namespace snl::gtk {

// Draws the view without compositing except while it is full screen. Without a GPU, compositing
// runs on software GL and draws the whole window again for every video frame, several times the
// CPU of painting only the picture. But WebKitGTK 2.50 shows a full-screen <video> only through
// compositing (the picture stays black otherwise), and a full-screen picture covers the window
// anyway, so full screen keeps WebKit's own choice.
class CompositingInFullScreenOnly {
 public:
  explicit CompositingInFullScreenOnly(WebKitWebView* view);
  CompositingInFullScreenOnly(const CompositingInFullScreenOnly&) = delete;
  CompositingInFullScreenOnly& operator=(const CompositingInFullScreenOnly&) = delete;

 private:
  static gboolean on_enter(WebKitWebView* view, gpointer self);
  static gboolean on_leave(WebKitWebView* view, gpointer self);

  WebKitHardwareAccelerationPolicy full_screen_;
  glib::SignalConnection enter_;
  glib::SignalConnection leave_;
};

// Under Wayland the web process of WebKitGTK 2.50 now and then ends (SIGSEGV) as compositing goes
// off when a full-screen video leaves full screen; there the window keeps compositing throughout.
bool compositing_can_switch_off();

}  // namespace snl::gtk
