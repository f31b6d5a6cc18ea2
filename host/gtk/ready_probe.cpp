#include "gtk/ready_probe.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace snl::gtk {
namespace {

constexpr const char* kReport =
    "const report = () => requestAnimationFrame(() => requestAnimationFrame(() =>"
    " window.webkit.messageHandlers.snlReady.postMessage(0)));\n";

constexpr const char* kOnLoad = "addEventListener('load', report, { once: true });\n";

// The selector is spliced into the script, so it may hold nothing that could end the string.
bool is_plain_selector(std::string_view selector) {
  return !selector.empty() && std::ranges::all_of(selector, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == ' ' || c == '.' || c == '#' || c == '_' ||
           c == '-';
  });
}

std::string on_element(std::string_view selector) {
  return "const seen = () => document.querySelector('" + std::string(selector) +
         "');\n"
         "const watch = new MutationObserver(() => { if (seen()) { watch.disconnect(); report(); } });\n"
         "addEventListener('DOMContentLoaded', () => {\n"
         "  if (seen()) report(); else watch.observe(document.documentElement, { childList: true, subtree: "
         "true });\n"
         "}, { once: true });\n";
}

void on_ready(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
}

}  // namespace

void install_ready_probe(WebKitUserContentManager* content, std::string_view selector) {
  const std::string source =
      kReport + (is_plain_selector(selector) ? on_element(selector) : std::string(kOnLoad));
  g_signal_connect(content, "script-message-received::snlReady", G_CALLBACK(on_ready), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "snlReady");
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

}  // namespace snl::gtk
