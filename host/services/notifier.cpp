#include "services/notifier.hpp"

#include <gio/gio.h>
#include <libnotify/notify.h>

#include <memory>
#include <utility>

#include "gtk/handles.hpp"

namespace snl::services {
namespace {

using PermissionDone = std::function<void(std::string)>;

void on_server_information(GObject* bus, GAsyncResult* result, gpointer data) {
  const std::unique_ptr<PermissionDone> done(static_cast<PermissionDone*>(data));
  GError* raw = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &raw);
  const gtk::GErrorPtr error(raw);
  if (reply != nullptr) g_variant_unref(reply);
  (*done)(reply != nullptr ? "granted" : "denied");
}

void on_session_bus(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<PermissionDone> done(static_cast<PermissionDone*>(data));
  GError* raw = nullptr;
  const auto bus = gtk::adopt(g_bus_get_finish(result, &raw));
  const gtk::GErrorPtr error(raw);
  if (!bus) {
    (*done)("denied");
    return;
  }
  // Asking for the server's information starts it on demand, as showing a notification would.
  g_dbus_connection_call(bus.get(), "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                         "org.freedesktop.Notifications", "GetServerInformation", nullptr,
                         G_VARIANT_TYPE("(ssss)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, on_server_information,
                         done.release());
}

}  // namespace

Notifier::Notifier(const std::string& app_name) { notify_init(app_name.c_str()); }

Notifier::~Notifier() { notify_uninit(); }

void Notifier::query_permission(std::function<void(std::string)> done) const {
  auto pending = std::make_unique<PermissionDone>(std::move(done));
  g_bus_get(G_BUS_TYPE_SESSION, nullptr, on_session_bus, pending.release());
}

std::optional<std::string> Notifier::show(const std::string& title, const std::string& body) const {
  auto notification = gtk::adopt(notify_notification_new(title.c_str(), body.c_str(), nullptr));
  GError* raw = nullptr;
  if (notify_notification_show(notification.get(), &raw)) return std::nullopt;
  const gtk::GErrorPtr error(raw);
  return error ? std::string(error->message) : std::string("the notification could not be shown");
}

}  // namespace snl::services
