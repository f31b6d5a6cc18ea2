#include "gtk/single_instance.hpp"

#include <stdexcept>

namespace snl::gtk {

SingleInstance::SingleInstance(const std::string& id, bool unique)
    : app_(glib::adopt(
          gtk_application_new(id.c_str(), unique ? G_APPLICATION_DEFAULT_FLAGS : G_APPLICATION_NON_UNIQUE))) {
  if (!app_) throw std::runtime_error("invalid application id " + id);
  GError* raw = nullptr;
  if (!g_application_register(G_APPLICATION(app_.get()), nullptr, &raw)) {
    const glib::GErrorPtr error(raw);
    throw std::runtime_error(std::string("cannot register on the session bus: ") +
                             (error ? error->message : "unknown error"));
  }
}

SingleInstance::~SingleInstance() {
  activate_.reset();
  glib::GObjectPtr<GDBusConnection> bus;
  // A second start that handed its activation over is no longer registered and owns no name.
  if (g_application_get_is_registered(G_APPLICATION(app_.get())))
    if (GDBusConnection* connection = g_application_get_dbus_connection(G_APPLICATION(app_.get())))
      bus.reset(G_DBUS_CONNECTION(g_object_ref(connection)));
  // Finalizing the application releases the name; the release must leave before a new instance asks.
  app_.reset();
  if (bus) g_dbus_connection_flush_sync(bus.get(), nullptr, nullptr);
}

void SingleInstance::activate_primary() const {
  // Sends the activation to the owner of the name and flushes it, then returns.
  char* no_arguments[] = {nullptr};
  g_application_run(G_APPLICATION(app_.get()), 0, no_arguments);
}

void SingleInstance::on_activate(std::function<void()> on_activate) {
  on_activate_ = std::move(on_activate);
  activate_ = glib::SignalConnection(app_.get(),
                                     g_signal_connect(app_.get(), "activate", G_CALLBACK(activated), this));
}

void SingleInstance::activated(GApplication*, gpointer self) {
  auto& instance = *static_cast<SingleInstance*>(self);
  if (instance.on_activate_) instance.on_activate_();
}

}  // namespace snl::gtk
