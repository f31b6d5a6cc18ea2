#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "bridge/dispatcher.hpp"
#include "ground/glib_handles.hpp"
#include "ground/handle.hpp"

namespace snl::gtk {

// Connects the window's page to the dispatcher. The handler lives in a script world of its own,
// invisible to every frame's page scripts; a relay injected into the top frame only forwards the
// top document's own messages, adding the launch key, which no page-visible global ever holds.
class BridgeView {
 public:
  // `page_replaced` runs whenever a new document takes the main frame.
  BridgeView(WebKitUserContentManager* content, WebKitWebView* view, std::string window_label,
             const std::string& launch_key, const bridge::Dispatcher& dispatcher,
             std::function<void()> page_replaced);
  BridgeView(const BridgeView&) = delete;
  BridgeView& operator=(const BridgeView&) = delete;
  ~BridgeView();

  // Delivers a host event to the top document: its name and its payload as JSON text, passed as data.
  void emit(const std::string& name, const nlohmann::json& payload) const;

 private:
  // Dispatches the head and then the payload to the page, as the relay answers.
  void dispatch(const nlohmann::json& head, GVariant* payload) const;
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer self);

  WebKitUserContentManager* content_;
  WebKitWebView* view_;
  ground::Handle<WebKitUserScript, webkit_user_script_unref> relay_;
  std::string window_label_;
  const bridge::Dispatcher& dispatcher_;
  std::function<void()> page_replaced_;
  glib::SignalConnection message_;
  glib::SignalConnection load_changed_;
};

}  // namespace snl::gtk
