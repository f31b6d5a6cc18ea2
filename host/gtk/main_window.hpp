#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "ground/glib_handles.hpp"

namespace snl::gtk {

struct WindowRecord {
  std::string label = "main";
  std::string title;
  int width = 1100;
  int height = 700;
  int min_width = 400;
  int min_height = 500;
  // Drawn from the first frame, before the page paints: the interface's ground (--color-ground).
  std::string background = "#0d1117";
  // The themed icon for the window and its dialogs; taskbars without the desktop entry show it.
  std::string icon_name;
};

// The one application window: a GTK window holding the web view. Destroying it (the user closing
// it) quits the main loop.
class MainWindow {
 public:
  MainWindow(const WindowRecord& record, WebKitWebContext* context, WebKitUserContentManager* content,
             bool controlled_by_automation);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  ~MainWindow();

  GtkWindow* window() const { return window_; }
  WebKitWebView* view() const { return view_; }
  const std::string& label() const { return label_; }

  void show_and_load(const char* uri);
  // Raises the window to the front, as when the user starts the application again.
  void present();

  // Covers the page with a native message and one button; pressing it removes the message first.
  void show_notice(const std::string& text, const std::string& button, std::function<void()> on_press);

 private:
  void paint_background(const std::string& colour);
  static void notice_pressed(GtkButton* button, gpointer self);

  std::string label_;
  std::string background_;
  GtkWindow* window_;            // owned by GTK's toplevel list until destroyed
  GtkOverlay* overlay_;          // owned by the window; holds the view and, at times, a notice above it
  WebKitWebView* view_;          // owned by the overlay
  GtkWidget* notice_ = nullptr;  // owned by the overlay while shown
  std::function<void()> on_notice_pressed_;
  glib::SignalConnection destroy_;
};

}  // namespace snl::gtk
