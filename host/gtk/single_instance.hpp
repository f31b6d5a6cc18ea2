#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "ground/glib_handles.hpp"

namespace snl::gtk {

// The application's name on the session bus. The first start owns it; a later start only asks the
// first one to come forward, so one window and one web process tree ever write the user's local
// storage. Without a session bus every start runs on its own, as GLib does.
class SingleInstance {
 public:
  // Registers `id`; throws when the bus refuses. When not `unique`, every start runs on its own.
  SingleInstance(const std::string& id, bool unique);
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  // Gives the name back, so a restarted instance can own it before this process has ended.
  ~SingleInstance();

  bool is_primary() const { return !g_application_get_is_remote(G_APPLICATION(app_.get())); }
  GtkApplication* application() const { return app_.get(); }

  // Later start: asks the running instance to come forward and returns once the request is sent.
  void activate_primary() const;
  // First start: `on_activate` runs whenever a later start asks.
  void on_activate(std::function<void()> on_activate);

 private:
  static void activated(GApplication*, gpointer self);

  glib::GObjectPtr<GtkApplication> app_;
  std::function<void()> on_activate_;
  glib::SignalConnection activate_;
};

}  // namespace snl::gtk
