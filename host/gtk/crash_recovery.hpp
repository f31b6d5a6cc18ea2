#pragma once

#include <webkit2/webkit2.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "ground/glib_handles.hpp"

namespace snl::gtk {

// What to do when the web process ends unexpectedly.
enum class Recovery { kReload, kReloadWithoutAcceleration, kGiveUp };

// Decides between a plain reload and one with hardware acceleration off. A web process that dies
// again while the reloaded interface starts (or soon after) most likely fails in GPU compositing (a
// driver fault), so that second death turns acceleration off; dying that quickly again with
// acceleration off would only loop.
class CrashPolicy {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kQuickDeath{15};

  Recovery on_death(Clock::time_point now, bool accelerated);
  // The page finished loading.
  void on_loaded(Clock::time_point now);

 private:
  bool reloading_ = false;  // a reload after a death has not finished loading yet
  std::optional<Clock::time_point> reloaded_at_;
};

// Name of the environment setting that starts the window with hardware acceleration off.
inline constexpr const char* kSoftwareRenderingSetting = "SINELAYA_SOFTWARE_RENDERING";

// Whether the user asked for hardware acceleration off (the setting is present and not "0").
bool software_rendering_requested();

// Brings the interface back at the same in-app path when the view's web process ends unexpectedly
// (the library lives in local storage, which the network process keeps). When the reloads give up,
// `on_give_up` is told, with the reload the user may ask for.
class CrashRecovery {
 public:
  using GiveUp = std::function<void(std::function<void()> reload)>;
  CrashRecovery(WebKitWebView* view, GiveUp on_give_up);
  CrashRecovery(const CrashRecovery&) = delete;
  CrashRecovery& operator=(const CrashRecovery&) = delete;

 private:
  static void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);

  std::string current_page() const;

  WebKitWebView* view_;
  GiveUp on_give_up_;
  CrashPolicy policy_;
  glib::SignalConnection terminated_;
  glib::SignalConnection load_changed_;
};

// Turns hardware acceleration off for the view (takes effect with the next web process).
void disable_acceleration(WebKitWebView* view);

}  // namespace snl::gtk
