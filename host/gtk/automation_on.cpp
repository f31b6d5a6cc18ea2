#include <cstdlib>
#include <string>
#include <string_view>

#include "ground/build_config.hpp"
#include "ground/glib_handles.hpp"
#include "gtk/automation.hpp"
#include "gtk/ready_probe.hpp"

namespace snl::gtk {
namespace {

WebKitWebView* hand_over_view(WebKitAutomationSession*, gpointer view) { return WEBKIT_WEB_VIEW(view); }

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, config::kProductName);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(hand_over_view), view);
}

// WebKitWebDriver closes the session through the view; without this, DELETE /session fails.
void on_view_close(WebKitWebView* view, gpointer) {
  gtk_widget_destroy(gtk_widget_get_toplevel(GTK_WIDGET(view)));
}

struct AccelerationProbe {
  WebKitUserContentManager* content;
  WebKitUserScript* script = nullptr;
};

void publish_policy(WebKitSettings* settings, GParamSpec*, gpointer data) {
  auto& probe = *static_cast<AccelerationProbe*>(data);
  if (probe.script != nullptr) {
    webkit_user_content_manager_remove_script(probe.content, probe.script);
    webkit_user_script_unref(probe.script);
  }
  const bool never =
      webkit_settings_get_hardware_acceleration_policy(settings) == WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER;
  const std::string source =
      std::string("window.__snlAcceleration = '") + (never ? "never" : "allowed") + "';";
  probe.script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(probe.content, probe.script);
}

}  // namespace

void expose_acceleration_policy(WebKitWebView* view, WebKitUserContentManager* content) {
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  // One window, one view: the probe lives as long as the program.
  static AccelerationProbe probe{content};
  g_signal_connect(settings, "notify::hardware-acceleration-policy", G_CALLBACK(publish_policy), &probe);
  publish_policy(settings, nullptr, &probe);
}

bool prepare_automation(WebKitWebContext* context) {
  // WebKitWebDriver announces itself through this variable when it launches the program.
  if (std::getenv("WEBKIT_INSPECTOR_SERVER") == nullptr) return false;
  webkit_web_context_set_automation_allowed(context, TRUE);
  return true;
}

void install_test_probes(WebKitUserContentManager* content) {
  const char* probe = std::getenv("SNL_READY_PROBE");
  if (probe == nullptr || std::string_view(probe).empty()) return;
  // "1" waits for the load event; anything else names the element to wait for.
  install_ready_probe(content, std::string_view(probe) == "1" ? std::string_view() : std::string_view(probe));
}

void attach_automation(WebKitWebContext* context, WebKitWebView* view) {
  if (!webkit_web_context_is_automation_allowed(context)) return;
  g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), view);
  g_signal_connect(view, "close", G_CALLBACK(on_view_close), nullptr);
}

}  // namespace snl::gtk
