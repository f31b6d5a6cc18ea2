#include "gtk/bridge_view.hpp"

#include <stdexcept>

#include "bridge/page_world.hpp"

namespace snl::gtk {
namespace {

using bridge::kBridgeWorld;
constexpr const char* kHandler = "snl";

// Accepts only messages the top document posts to itself; anything a frame posts has another source.
// Answers go back as two events dispatched back to back, each with one string as its detail: the JSON
// head, then the JSON payload. A string crosses into the page's world as it is, where a posted message
// would be copied twice. Response bodies come the same way from the web process's extension.
constexpr const char* kRelayTemplate = R"JS((() => {
  const key = "@KEY@";
  const handler = window.webkit.messageHandlers.snl;
  const origin = location.origin;
  const answer = @ANSWER@;
  window.addEventListener('message', (event) => {
    if (event.source !== window || event.origin !== origin || typeof event.data !== 'string') return;
    let message;
    try {
      message = JSON.parse(event.data);
    } catch {
      return;
    }
    if (message === null || message.snlBridge !== 'request' || typeof message.id !== 'number') return;
    const id = message.id;
    handler.postMessage(JSON.stringify({ key, command: message.command, args: message.args })).then(
      (value) => answer(JSON.stringify(['reply', id, true]), value),
      (error) => answer(JSON.stringify(['reply', id, false]), JSON.stringify(String(error && error.message))),
    );
  });
})();)JS";

std::string relay_script(const std::string& launch_key) {
  if (launch_key.find_first_not_of("0123456789abcdef") != std::string::npos)
    throw std::invalid_argument("launch key must be hex");
  std::string script(kRelayTemplate);
  script.replace(script.find("@KEY@"), 5, launch_key);
  script.replace(script.find("@ANSWER@"), 8, bridge::dispatch_function());
  return script;
}

// Held by the deferred answer, which may come on a later turn of the main loop.
using ReplyRef = ground::RefPtr<WebKitScriptMessageReply, webkit_script_message_reply_ref,
                                webkit_script_message_reply_unref>;

}  // namespace

BridgeView::BridgeView(WebKitUserContentManager* content, WebKitWebView* view, std::string window_label,
                       const std::string& launch_key, const bridge::Dispatcher& dispatcher,
                       std::function<void()> page_replaced)
    : content_(content),
      view_(view),
      window_label_(std::move(window_label)),
      dispatcher_(dispatcher),
      page_replaced_(std::move(page_replaced)) {
  const auto source = relay_script(launch_key);
  relay_.reset(webkit_user_script_new_for_world(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kBridgeWorld,
                                                nullptr, nullptr));
  webkit_user_content_manager_add_script(content_, relay_.get());
  message_ =
      glib::SignalConnection(content_, g_signal_connect(content_, "script-message-with-reply-received::snl",
                                                        G_CALLBACK(&BridgeView::on_message), this));
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(content_, kHandler,
                                                                              kBridgeWorld))
    throw std::runtime_error("cannot register the bridge handler");
  load_changed_ = glib::SignalConnection(
      view_, g_signal_connect(view_, "load-changed", G_CALLBACK(&BridgeView::on_load_changed), this));
}

void BridgeView::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  // Only a committed load replaces the document; a refused navigation leaves the page as it was.
  if (event == WEBKIT_LOAD_COMMITTED) static_cast<BridgeView*>(data)->page_replaced_();
}

BridgeView::~BridgeView() {
  load_changed_.reset();
  message_.reset();
  webkit_user_content_manager_unregister_script_message_handler_in_world(content_, kHandler, kBridgeWorld);
  webkit_user_content_manager_remove_script(content_, relay_.get());
}

void BridgeView::dispatch(const nlohmann::json& head, GVariant* payload) const {
  GVariantDict arguments;
  g_variant_dict_init(&arguments, nullptr);
  g_variant_dict_insert(&arguments, "head", "s", head.dump().c_str());
  g_variant_dict_insert_value(&arguments, "payload", payload);
  // Runs in the relay's world and answers as it does; the head and the payload arrive as arguments,
  // never spliced into the script.
  webkit_web_view_call_async_javascript_function(view_, bridge::kDispatchBody, -1,
                                                 g_variant_dict_end(&arguments), kBridgeWorld, nullptr,
                                                 nullptr, nullptr, nullptr);
}

void BridgeView::emit(const std::string& name, const nlohmann::json& payload) const {
  const auto value = payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  dispatch(nlohmann::json::array({"event", name}), g_variant_new_string(value.c_str()));
}

gboolean BridgeView::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                gpointer data) {
  auto& self = *static_cast<BridgeView*>(data);
  std::string text;
  if (jsc_value_is_string(value)) {
    glib::GCharPtr raw(jsc_value_to_string(value));
    text = raw.get();
  }
  const char* uri = webkit_web_view_get_uri(self.view_);
  const ground::Caller caller{self.window_label_, uri != nullptr ? uri : ""};
  const auto held = ReplyRef::ref(reply);
  const auto held_context = glib::GObjectRef<JSCContext>::ref(jsc_value_get_context(value));
  self.dispatcher_.dispatch(text, caller, [held, held_context](bridge::Outcome outcome) {
    if (!outcome.ok) {
      webkit_script_message_reply_return_error_message(held.get(), outcome.error.c_str());
      return;
    }
    // Data only: the answer is JSON text the page parses, never script.
    const auto json = outcome.value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    auto answer = glib::adopt(jsc_value_new_string(held_context.get(), json.c_str()));
    webkit_script_message_reply_return_value(held.get(), answer.get());
  });
  return TRUE;
}

}  // namespace snl::gtk
