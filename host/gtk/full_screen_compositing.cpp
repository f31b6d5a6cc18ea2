#include "gtk/full_screen_compositing.hpp"

#include <gdk/gdkwayland.h>

namespace snl::gtk {
namespace {

void set_policy(WebKitWebView* view, WebKitHardwareAccelerationPolicy policy) {
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view), policy);
}

}  // namespace

CompositingInFullScreenOnly::CompositingInFullScreenOnly(WebKitWebView* view)
    : full_screen_(webkit_settings_get_hardware_acceleration_policy(webkit_web_view_get_settings(view))),
      enter_(view, g_signal_connect(view, "enter-fullscreen", G_CALLBACK(on_enter), this)),
      leave_(view, g_signal_connect(view, "leave-fullscreen", G_CALLBACK(on_leave), this)) {
  set_policy(view, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

// Both return FALSE: WebKit still goes in and out of full screen itself. The page keeps running
// across the change; only how it is drawn switches.
gboolean CompositingInFullScreenOnly::on_enter(WebKitWebView* view, gpointer self) {
  set_policy(view, static_cast<CompositingInFullScreenOnly*>(self)->full_screen_);
  return FALSE;
}

gboolean CompositingInFullScreenOnly::on_leave(WebKitWebView* view, gpointer) {
  set_policy(view, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  return FALSE;
}

bool compositing_can_switch_off() { return !GDK_IS_WAYLAND_DISPLAY(gdk_display_get_default()); }

}  // namespace snl::gtk
