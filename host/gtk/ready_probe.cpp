#include "gtk/ready_probe.hpp"

#include <cstdio>

namespace snl::gtk {
namespace {

constexpr const char* kProbeScript = R"(
addEventListener('load', () => requestAnimationFrame(() => requestAnimationFrame(() =>
  window.webkit.messageHandlers.snlReady.postMessage(0))), { once: true });
)";

void on_ready(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
}

}  // namespace

void install_ready_probe(WebKitUserContentManager* content) {
  g_signal_connect(content, "script-message-received::snlReady", G_CALLBACK(on_ready), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "snlReady");
  WebKitUserScript* script =
      webkit_user_script_new(kProbeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

}  // namespace snl::gtk
