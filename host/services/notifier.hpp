#pragma once

#include <functional>
#include <optional>
#include <string>

namespace snl::services {

// What the bridge needs of desktop notifications.
class Notifications {
 public:
  virtual ~Notifications() = default;

  // Answers "granted" or "denied" later, on the main loop.
  virtual void query_permission(std::function<void(std::string)> done) const = 0;

  // Shows a notification with only a title and a body; the failure's text when it cannot.
  virtual std::optional<std::string> show(const std::string& title, const std::string& body) const = 0;
};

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

  std::optional<std::string> show(const std::string& title, const std::string& body) const override;
};

}  // namespace snl::services
