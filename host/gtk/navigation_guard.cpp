#include "gtk/navigation_guard.hpp"

#include <string_view>

#include "gtk/app_scheme.hpp"

namespace snl::gtk {
namespace {

bool is_own(std::string_view uri) { return uri.starts_with(std::string(kAppOrigin) + "/"); }
bool is_web(std::string_view uri) { return uri.starts_with("https://") || uri.starts_with("http://"); }

gboolean decide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    auto* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (!allowed_navigation(uri)) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    return FALSE;
  }
  // Only at the answer is it known which frame is navigating.
  auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  const char* uri = webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response));
  const bool allowed = webkit_response_policy_decision_is_main_frame_main_resource(response)
                           ? allowed_main_document(uri)
                           : allowed_frame_document(uri);
  if (!allowed) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
}

GtkWidget* refuse_new_view(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

}  // namespace

bool allowed_main_document(const char* uri) { return uri != nullptr && is_own(uri); }

bool allowed_navigation(const char* uri) {
  if (uri == nullptr) return false;
  const std::string_view text(uri);
  // A frame's first empty document is made without a navigation. A later one to about:blank or
  // about:srcdoc would take our origin, and its page could then run code in the window's realm.
  return is_own(text) || is_web(text);
}

bool allowed_frame_document(const char* uri) { return uri != nullptr && is_web(uri); }

NavigationGuard::NavigationGuard(WebKitWebView* view)
    : decide_policy_(view, g_signal_connect(view, "decide-policy", G_CALLBACK(decide), nullptr)),
      create_(view, g_signal_connect(view, "create", G_CALLBACK(refuse_new_view), nullptr)) {}

}  // namespace snl::gtk
