#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "bridge/dispatcher.hpp"
#include "grant/grant.hpp"
#include "grant/picked_paths.hpp"
#include "services/http_client.hpp"
#include "services/notifier.hpp"
#include "update/updater.hpp"

namespace snl::app {

// Everything the page can ask of the host, and the routes that reach it.
class HostServices {
 public:
  HostServices(const std::string& launch_key, services::HttpClientSettings http_settings,
               update::UpdaterSettings updater_settings);

  const bridge::Dispatcher& dispatcher() const { return dispatcher_; }
  // Where response bodies are served on our own scheme (see serve_body).
  static constexpr const char* kBodyPath = "/__snl/http/";
  // Dialogs are modal to this window once it exists.
  void set_dialog_parent(GtkWindow* parent) { dialog_parent_ = parent; }
  // Response bodies are served only to this view, the one showing our page.
  void set_page_view(WebKitWebView* view) { page_view_ = view; }
  // Test builds only: every dialog answers with this path at once, granted like a real pick.
  void answer_dialogs_with(std::optional<std::string> path) { dialog_answer_ = std::move(path); }
  // A new document replaced the page: what the old one started and left running ends here.
  void page_replaced();
  // Answers the web view's request for a response body ("<id>/<token>" of the address http.head gave).
  void serve_body(WebKitURISchemeRequest* request, std::string_view id_and_token);
  // Set by the page's restart call; the caller starts a fresh instance after the main loop ends.
  bool restart_requested() const { return restart_requested_; }

 private:
  void add_host_commands();
  void add_notifications();
  void add_url_opener();
  void add_http_client();
  void add_dialogs();
  void add_file_system();
  void add_updater();
  void add_process();

  services::Notifier notifier_;
  services::HttpClient http_;
  grant::PickedPaths picked_;
  grant::Grant grant_;
  bridge::Dispatcher dispatcher_;
  std::shared_ptr<const update::Updater> updater_;
  std::optional<update::UpdateOffer> offer_;                          // what the last check found
  std::map<std::uint64_t, std::string> body_tokens_;                  // one read of each body
  std::map<std::uint64_t, std::optional<std::string>> body_endings_;  // how each body ended
  GtkWindow* dialog_parent_ = nullptr;
  WebKitWebView* page_view_ = nullptr;
  std::optional<std::string> dialog_answer_;
  bool restart_requested_ = false;
};

}  // namespace snl::app
