#include "gtk/main_window.hpp"

#include <stdexcept>

namespace snl::gtk {

MainWindow::MainWindow(const WindowRecord& record, WebKitWebContext* context,
                       WebKitUserContentManager* content, bool controlled_by_automation)
    : label_(record.label), background_(record.background) {
  // The interface is dark: its title bar (drawn by GTK on Wayland), dialogs and notices follow.
  g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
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
  overlay_ = GTK_OVERLAY(gtk_overlay_new());
  gtk_container_add(GTK_CONTAINER(overlay_), GTK_WIDGET(view_));
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(overlay_));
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

void MainWindow::show_notice(const std::string& text, const std::string& button,
                             std::function<void()> on_press) {
  if (notice_ != nullptr) gtk_widget_destroy(notice_);
  on_notice_pressed_ = std::move(on_press);
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 16);
  gtk_widget_set_name(box, "notice");
  gtk_widget_set_halign(box, GTK_ALIGN_FILL);
  gtk_widget_set_valign(box, GTK_ALIGN_FILL);
  GtkWidget* message = gtk_label_new(text.c_str());
  gtk_widget_set_valign(message, GTK_ALIGN_END);
  gtk_widget_set_vexpand(message, TRUE);
  GtkWidget* press = gtk_button_new_with_label(button.c_str());
  gtk_widget_set_halign(press, GTK_ALIGN_CENTER);
  gtk_widget_set_valign(press, GTK_ALIGN_START);
  gtk_widget_set_vexpand(press, TRUE);
  g_signal_connect(press, "clicked", G_CALLBACK(notice_pressed), this);
  gtk_container_add(GTK_CONTAINER(box), message);
  gtk_container_add(GTK_CONTAINER(box), press);
  // Hides the last page the dead process painted, in the window's own ground.
  auto css = glib::adopt(gtk_css_provider_new());
  const std::string rule =
      "#notice { background-color: " + background_ + "; color: #e8eef5; font-size: 16px; }";
  gtk_css_provider_load_from_data(css.get(), rule.c_str(), -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(box), GTK_STYLE_PROVIDER(css.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  gtk_style_context_add_provider(gtk_widget_get_style_context(message), GTK_STYLE_PROVIDER(css.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  notice_ = box;
  g_object_add_weak_pointer(G_OBJECT(notice_), reinterpret_cast<gpointer*>(&notice_));
  gtk_overlay_add_overlay(overlay_, box);
  gtk_widget_show_all(box);
  gtk_widget_grab_focus(press);
}

void MainWindow::notice_pressed(GtkButton*, gpointer self) {
  auto& window = *static_cast<MainWindow*>(self);
  // The handler may show a new notice; take it out before the old one goes.
  auto pressed = std::move(window.on_notice_pressed_);
  if (window.notice_ != nullptr) gtk_widget_destroy(window.notice_);
  gtk_widget_grab_focus(GTK_WIDGET(window.view_));
  if (pressed) pressed();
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
