#include "gtk/crash_recovery.hpp"

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "gtk/app_scheme.hpp"
#include "gtk/navigation_guard.hpp"

namespace snl::gtk {

Recovery CrashPolicy::on_death(Clock::time_point now, bool accelerated) {
  const bool quick = reloading_ || (reloaded_at_ && now - *reloaded_at_ < kQuickDeath);
  const Recovery recovery = !quick        ? Recovery::kReload
                            : accelerated ? Recovery::kReloadWithoutAcceleration
                                          : Recovery::kGiveUp;
  reloading_ = recovery != Recovery::kGiveUp;
  return recovery;
}

void CrashPolicy::on_loaded(Clock::time_point now) {
  if (!reloading_) return;
  reloading_ = false;
  reloaded_at_ = now;
}

bool software_rendering_requested() {
  const char* value = std::getenv(kSoftwareRenderingSetting);
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

void disable_acceleration(WebKitWebView* view) {
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

CrashRecovery::CrashRecovery(WebKitWebView* view, GiveUp on_give_up)
    : view_(view),
      on_give_up_(std::move(on_give_up)),
      terminated_(view, g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_terminated), this)),
      load_changed_(view, g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this)) {}

void CrashRecovery::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  if (event == WEBKIT_LOAD_FINISHED)
    static_cast<CrashRecovery*>(self)->policy_.on_loaded(CrashPolicy::Clock::now());
}

void CrashRecovery::on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                  gpointer self) {
  // Ended on purpose by the host itself: nothing to bring back.
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  auto& recovery = *static_cast<CrashRecovery*>(self);
  const auto now = CrashPolicy::Clock::now();
  const bool accelerated =
      webkit_settings_get_hardware_acceleration_policy(webkit_web_view_get_settings(view)) !=
      WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER;
  switch (recovery.policy_.on_death(now, accelerated)) {
    case Recovery::kGiveUp:
      std::cerr << "web process keeps ending at start-up; not reloading again" << std::endl;
      // Asked for by the user, a reload starts the count afresh; the view forgets its page meanwhile.
      recovery.on_give_up_([&recovery, uri = recovery.current_page()] {
        recovery.policy_ = CrashPolicy{};
        webkit_web_view_load_uri(recovery.view_, uri.c_str());
      });
      return;
    case Recovery::kReloadWithoutAcceleration:
      disable_acceleration(view);
      break;
    case Recovery::kReload:
      break;
  }
  webkit_web_view_load_uri(view, recovery.current_page().c_str());
}

std::string CrashRecovery::current_page() const {
  // The view still knows the in-app path the interface last showed (history routing updates it).
  const char* current = webkit_web_view_get_uri(view_);
  return allowed_main_document(current) ? current : kAppStartUrl;
}

}  // namespace snl::gtk
