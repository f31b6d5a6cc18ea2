/*
 * Shows desktop notifications through libnotify and passes a click on one to the stored handler. A
 * permission query is two chained asynchronous D-Bus calls, with the callback kept on the heap and
 * handed from one to the next. A notification with a path carries that path as object data and
 * stays in clickable_ from a successful show until its closed signal. One without a path is let go
 * as soon as it has been shown.
 */
#include "services/notifier.hpp"

#include <gio/gio.h>
#include <libnotify/notify.h>

#include <memory>
#include <utility>

#include "ground/glib_handles.hpp"

namespace snl::services {
namespace {

using PermissionDone = std::function<void(std::string)>;

constexpr const char* kOpenPathKey = "snl-open-path";

// Takes the callback back from data, so it is freed on return. The reply's content is not read:
// getting one at all means granted.
void on_server_information(GObject* bus, GAsyncResult* result, gpointer data) {
  const std::unique_ptr<PermissionDone> done(static_cast<PermissionDone*>(data));
  GError* raw = nullptr;
  const glib::GVariantPtr reply(g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &raw));
  const glib::GErrorPtr error(raw);
  (*done)(reply ? "granted" : "denied");
}

// Owns the callback until release() hands it to the next call, so without a bus it is freed here,
// after answering.
void on_session_bus(GObject*, GAsyncResult* result, gpointer data) {
  std::unique_ptr<PermissionDone> done(static_cast<PermissionDone*>(data));
  GError* raw = nullptr;
  const auto bus = glib::adopt(g_bus_get_finish(result, &raw));
  const glib::GErrorPtr error(raw);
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

Notifier::~Notifier() {
  // Something else may still hold a reference to the notification, so its closed signal must stop
  // pointing at this object first.
  for (const auto& [notification, held] : clickable_)
    g_signal_handlers_disconnect_by_data(notification, this);
  clickable_.clear();
  notify_uninit();
}

void Notifier::query_permission(std::function<void(std::string)> done) const {
  auto pending = std::make_unique<PermissionDone>(std::move(done));
  g_bus_get(G_BUS_TYPE_SESSION, nullptr, on_session_bus, pending.release());
}

std::optional<std::string> Notifier::show(const std::string& title, const std::string& body,
                                          const std::optional<std::string>& open_path) {
  auto notification = glib::adopt(notify_notification_new(title.c_str(), body.c_str(), nullptr));
  if (open_path) {
    // The notification keeps its own copy of the path, freed along with it, because the caller's
    // string may be gone when the click comes.
    g_object_set_data_full(G_OBJECT(notification.get()), kOpenPathKey, g_strdup(open_path->c_str()), g_free);
    // The default action is what a click on the bubble itself invokes.
    notify_notification_add_action(notification.get(), "default", "Buka", &Notifier::on_default_action, this,
                                   nullptr);
  }
  GError* raw = nullptr;
  if (!notify_notification_show(notification.get(), &raw)) {
    const glib::GErrorPtr error(raw);
    return error ? std::string(error->message) : std::string("the notification could not be shown");
  }
  if (open_path) {
    g_signal_connect(notification.get(), "closed", G_CALLBACK(&Notifier::on_closed), this);
    // The same pointer is the key that on_closed later looks up, and erasing the entry there drops
    // our reference.
    auto* key = notification.get();
    clickable_.emplace(key, std::move(notification));
  }
  return std::nullopt;
}

// Does nothing without a handler or a path. A missing activation token reaches the handler as an
// empty string.
void Notifier::on_default_action(NotifyNotification* notification, char*, gpointer data) {
  const auto& self = *static_cast<Notifier*>(data);
  const auto* path = static_cast<const char*>(g_object_get_data(G_OBJECT(notification), kOpenPathKey));
  const char* token = notify_notification_get_activation_token(notification);
  if (self.open_ && path != nullptr) self.open_(path, token != nullptr ? token : "");
}

void Notifier::on_closed(NotifyNotification* notification, gpointer data) {
  static_cast<Notifier*>(data)->clickable_.erase(notification);
}

}  // namespace snl::services
