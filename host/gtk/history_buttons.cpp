#include "gtk/history_buttons.hpp"

namespace snl::gtk {
namespace {

// X11 numbers the side buttons after the wheel's four directions.
constexpr guint kBackButton = 8;
constexpr guint kForwardButton = 9;

bool is_side_button(const GdkEventButton* event) {
  return event->button == kBackButton || event->button == kForwardButton;
}

gboolean on_press(GtkWidget* widget, GdkEventButton* event, gpointer) {
  if (!is_side_button(event)) return FALSE;
  // The history holds only the app's own entries; at either end there is nothing to step to.
  auto* view = WEBKIT_WEB_VIEW(widget);
  if (event->button == kBackButton && webkit_web_view_can_go_back(view) != FALSE)
    webkit_web_view_go_back(view);
  if (event->button == kForwardButton && webkit_web_view_can_go_forward(view) != FALSE)
    webkit_web_view_go_forward(view);
  return TRUE;
}

gboolean on_release(GtkWidget*, GdkEventButton* event, gpointer) {
  return is_side_button(event) ? TRUE : FALSE;
}

}  // namespace

HistoryButtons::HistoryButtons(WebKitWebView* view)
    : press_(view, g_signal_connect(view, "button-press-event", G_CALLBACK(on_press), nullptr)),
      release_(view, g_signal_connect(view, "button-release-event", G_CALLBACK(on_release), nullptr)) {}

}  // namespace snl::gtk
