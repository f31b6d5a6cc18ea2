#pragma once

#include <libnotify/notify.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ground/glib_handles.hpp"

namespace snl::services {

// What the bridge needs of desktop notifications.
class Notifications {
 public:
  virtual ~Notifications() = default;

  // Answers "granted" or "denied" later, on the main loop.
  virtual void query_permission(std::function<void(std::string)> done) const = 0;

  // Shows a notification with a title and a body; the failure's text when it cannot. A click on it
  // asks for the in-app page `open_path`, when one is given.
  virtual std::optional<std::string> show(const std::string& title, const std::string& body,
                                          const std::optional<std::string>& open_path) = 0;
};

// Hears the page a clicked notification names, and the token that lets the window come forward.
using OpenPathHandler = std::function<void(const std::string& path, const std::string& activation_token)>;

// Desktop notifications through the session's notification server (libnotify over D-Bus).
class Notifier final : public Notifications {
 public:
  explicit Notifier(const std::string& app_name);
  Notifier(const Notifier&) = delete;
  Notifier& operator=(const Notifier&) = delete;
  ~Notifier() override;

  // Answers "granted" when a notification server answers on the bus, "denied" otherwise, later on
  // the main loop: starting the server can take a while and must not hold up the window. There
  // is no per-application consent on this desktop, so asking is the same as querying.
  void query_permission(std::function<void(std::string)> done) const override;

  std::optional<std::string> show(const std::string& title, const std::string& body,
                                  const std::optional<std::string>& open_path) override;

  void on_open_path(OpenPathHandler open) { open_ = std::move(open); }

 private:
  static void on_default_action(NotifyNotification* notification, char* action, gpointer self);
  static void on_closed(NotifyNotification* notification, gpointer self);

  OpenPathHandler open_;
  // Notifications that open a page, held until the server closes them so a click still reaches us.
  std::map<NotifyNotification*, glib::GObjectPtr<NotifyNotification>> clickable_;
};

}  // namespace snl::services
