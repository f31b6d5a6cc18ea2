#pragma once

#include <functional>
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

  // Answers "granted" when a notification server answers on the bus, "denied" otherwise, later on
  // the main loop: starting the server can take a while and must not hold up the window. There
  // is no per-application consent on this desktop, so asking is the same as querying.
  void query_permission(std::function<void(std::string)> done) const;

  // Shows a notification with only a title and a body; the failure's text when it cannot.
  std::optional<std::string> show(const std::string& title, const std::string& body) const;
};

}  // namespace snl::services
