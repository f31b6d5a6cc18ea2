#include "app/host_services.hpp"

#include <glib.h>

#include "ground/build_config.hpp"
#include "gtk/file_dialogs.hpp"
#include "platform/data_dir.hpp"
#include "routes/dialog_routes.hpp"
#include "routes/file_routes.hpp"
#include "routes/library_routes.hpp"
#include "routes/notification_routes.hpp"
#include "routes/opener_routes.hpp"
#include "routes/process_routes.hpp"
#include "routes/updater_routes.hpp"
#include "routes/watchlist_routes.hpp"
#include "services/url_opener.hpp"

namespace snl::app {
namespace {

void append(bridge::Routes& all, bridge::Routes more) {
  for (auto& route : more) all.push_back(std::move(route));
}

}  // namespace

HostServices::HostServices(const std::string& launch_key, services::HttpClientSettings http_settings,
                           update::UpdaterSettings updater_settings, routes::BodySink send_body)
    : notifier_(config::kProductName),
      http_(std::move(http_settings)),
      http_routes_(http_, std::move(send_body)),
      updater_(std::make_shared<const update::Updater>(std::move(updater_settings))),
      dispatcher_(launch_key, all_routes()) {}

bridge::Routes HostServices::all_routes() {
  bridge::Routes all = routes::notification_routes(notifier_);
  append(all, routes::opener_routes(services::open_with_default_handler));
  append(all, http_routes_.routes());
  append(all, routes::dialog_routes(
                  [this](const services::FileDialogRequest& request, services::PickedCallback picked) {
                    show_file_dialog(request, std::move(picked));
                  },
                  picked_));
  append(all, routes::file_routes(picked_));
  append(all, routes::watchlist_routes(platform::app_data_dir));
  append(all, routes::library_routes(platform::app_data_dir));
  append(all, routes::updater_routes(updater_));
  append(all, routes::process_routes([this] { restart(); }));
  return all;
}

void HostServices::show_file_dialog(const services::FileDialogRequest& request,
                                    services::PickedCallback picked) const {
  if (dialog_answer_) return picked(dialog_answer_);
  if (request.save)
    gtk::show_save_dialog(dialog_parent_, request.filters, request.default_name, std::move(picked));
  else
    gtk::show_open_dialog(dialog_parent_, request.filters, std::move(picked));
}

void HostServices::restart() {
  restart_requested_ = true;
  // Let the answer reach the page before the window goes.
  g_idle_add(
      [](gpointer) -> gboolean {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
      },
      nullptr);
}

}  // namespace snl::app
