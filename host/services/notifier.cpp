#include "services/notifier.hpp"

#include <libnotify/notify.h>

#include "gtk/handles.hpp"

namespace snl::services {

Notifier::Notifier(const std::string& app_name) { notify_init(app_name.c_str()); }

Notifier::~Notifier() { notify_uninit(); }

std::string Notifier::permission_state() const {
  gchar* name = nullptr;
  const bool present = notify_get_server_info(&name, nullptr, nullptr, nullptr);
  gtk::GCharPtr owned(name);
  return present ? "granted" : "denied";
}

std::optional<std::string> Notifier::show(const std::string& title, const std::string& body) const {
  auto notification = gtk::adopt(notify_notification_new(title.c_str(), body.c_str(), nullptr));
  GError* raw = nullptr;
  if (notify_notification_show(notification.get(), &raw)) return std::nullopt;
  const gtk::GErrorPtr error(raw);
  return error ? std::string(error->message) : std::string("the notification could not be shown");
}

}  // namespace snl::services
