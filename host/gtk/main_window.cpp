#include "gtk/main_window.hpp"

#include <stdexcept>

namespace snl::gtk {

MainWindow::MainWindow(const WindowRecord& record, WebKitWebContext* context,
                       WebKitUserContentManager* content, bool controlled_by_automation)
    : label_(record.label) {
  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  if (window_ == nullptr) throw std::runtime_error("cannot create the window");
  // Cleared by GLib when the user closes the window, so the destructor never touches a freed widget.
  g_object_add_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
  gtk_widget_set_name(GTK_WIDGET(window_), label_.c_str());
  gtk_window_set_title(window_, record.title.c_str());
  gtk_window_set_default_size(window_, record.width, record.height);
  GdkGeometry hints{};
  hints.min_width = record.min_width;
  hints.min_height = record.min_height;
  gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(window_, TRUE);

  // An episode starts playing when its page opens, without a click first.
  auto policies =
      glib::adopt(webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                       content, "is-controlled-by-automation", controlled_by_automation,
                                       "website-policies", policies.get(), nullptr));
  if (view_ == nullptr) throw std::runtime_error("cannot create the web view");
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  paint_background(record.background);
  if (!record.icon_name.empty()) gtk_window_set_default_icon_name(record.icon_name.c_str());

  destroy_ = glib::SignalConnection(window_,
                                    g_signal_connect(window_, "destroy", G_CALLBACK(gtk_main_quit), nullptr));
}

MainWindow::~MainWindow() {
  destroy_.reset();
  if (window_ != nullptr) {
    g_object_remove_weak_pointer(G_OBJECT(window_), reinterpret_cast<gpointer*>(&window_));
    gtk_widget_destroy(GTK_WIDGET(window_));
  }
}

void MainWindow::paint_background(const std::string& colour) {
  GdkRGBA rgba{};
  if (!gdk_rgba_parse(&rgba, colour.c_str())) throw std::runtime_error("invalid window colour " + colour);
  webkit_web_view_set_background_color(view_, &rgba);
  // The window itself shows for a moment before the view has its size.
  auto css = glib::adopt(gtk_css_provider_new());
  const std::string rule = "window { background-color: " + colour + "; }";
  gtk_css_provider_load_from_data(css.get(), rule.c_str(), -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(GTK_WIDGET(window_)),
                                 GTK_STYLE_PROVIDER(css.get()), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

void MainWindow::show_and_load(const char* uri) {
  webkit_web_view_load_uri(view_, uri);
  gtk_widget_show_all(GTK_WIDGET(window_));
  gtk_widget_grab_focus(GTK_WIDGET(view_));
}

void MainWindow::present() {
  if (window_ != nullptr) gtk_window_present(window_);
}

}  // namespace snl::gtk
