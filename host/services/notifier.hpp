#pragma once

#include <optional>
#include <string>

namespace snl::services {

// Desktop notifications through the session's notification server (libnotify over D-Bus).
class Notifier {
 public:
  explicit Notifier(const std::string& app_name);
  Notifier(const Notifier&) = delete;
  Notifier& operator=(const Notifier&) = delete;
  ~Notifier();

  // "granted" when a notification server answers on the bus, "denied" otherwise. There is no
  // per-application consent on this desktop, so asking is the same as querying.
  std::string permission_state() const;

  // Shows a notification with only a title and a body; the failure's text when it cannot.
  std::optional<std::string> show(const std::string& title, const std::string& body) const;
};

}  // namespace snl::services
