#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <optional>
#include <string>

#include "bridge/dispatcher.hpp"
#include "grant/picked_paths.hpp"
#include "routes/http_routes.hpp"
#include "services/file_dialogs.hpp"
#include "services/http_client.hpp"
#include "services/notifier.hpp"
#include "update/updater.hpp"

namespace snl::app {

// The services the page can reach, and the one dispatcher that holds every route to them.
class HostServices {
 public:
  // `send_body` hands response bodies to the page, beside the bridge.
  HostServices(const std::string& launch_key, services::HttpClientSettings http_settings,
               update::UpdaterSettings updater_settings, routes::BodySink send_body);

  const bridge::Dispatcher& dispatcher() const { return dispatcher_; }
  // A new document replaced the page: what the old one started and left running ends here.
  void page_replaced() { http_routes_.page_replaced(); }
  // Dialogs are modal to this window once it exists.
  void set_dialog_parent(GtkWindow* parent) { dialog_parent_ = parent; }
  // Test builds only: every dialog answers with this path at once, granted like a real pick.
  void answer_dialogs_with(std::optional<std::string> path) { dialog_answer_ = std::move(path); }
  // Hears a click on a notification that names an in-app page.
  void on_notification_click(services::OpenPathHandler open) { notifier_.on_open_path(std::move(open)); }
  // Set by the page's restart call; the caller starts a fresh instance after the main loop ends.
  bool restart_requested() const { return restart_requested_; }

 private:
  bridge::Routes all_routes();
  void show_file_dialog(const services::FileDialogRequest& request, services::PickedCallback picked) const;
  void restart();

  services::Notifier notifier_;
  services::HttpClient http_;
  routes::HttpRoutes http_routes_;
  grant::PickedPaths picked_;
  std::shared_ptr<const update::Updater> updater_;
  GtkWindow* dialog_parent_ = nullptr;
  std::optional<std::string> dialog_answer_;
  bool restart_requested_ = false;
  bridge::Dispatcher dispatcher_;  // last: its routes refer to everything above
};

}  // namespace snl::app
