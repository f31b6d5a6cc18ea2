#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/host_services.hpp"
#include "assets/asset_table.hpp"
#include "ground/build_config.hpp"
#include "ground/glib_handles.hpp"
#include "gtk/app_scheme.hpp"
#include "gtk/automation.hpp"
#include "gtk/body_sender.hpp"
#include "gtk/bridge_view.hpp"
#include "gtk/crash_recovery.hpp"
#include "gtk/download_refusal.hpp"
#include "gtk/full_screen_compositing.hpp"
#include "gtk/history_buttons.hpp"
#include "gtk/main_window.hpp"
#include "gtk/navigation_guard.hpp"
#include "gtk/single_instance.hpp"
#include "platform/data_dir.hpp"
#include "platform/launch_key.hpp"
#include "platform/test_overrides.hpp"
#include "platform/web_extension.hpp"
#include "platform/web_process_environment.hpp"
#include "web_extension/embedded_extension.hpp"

namespace {

[[noreturn]] void fatal(const std::string& message) {
  std::cerr << snl::config::kProductName << ": " << message << std::endl;
  std::exit(EXIT_FAILURE);
}

// Before every web process starts, the one a crash reload starts included: WebKit loads every library
// in the folder into it.
void point_to_web_extension(WebKitWebContext* context, gpointer folder) {
  try {
    const auto path = static_cast<snl::platform::WebExtensionFolder*>(folder)->prepare().string();
    webkit_web_context_set_web_extensions_directory(context, path.c_str());
  } catch (const std::exception& error) {
    fatal(std::string("web extension: ") + error.what());
  }
}

snl::glib::GObjectPtr<WebKitWebContext> make_context(snl::platform::WebExtensionFolder& extension) {
  const auto data = snl::platform::app_data_dir().string();
  const auto cache = snl::platform::app_cache_dir().string();
  auto manager = snl::glib::adopt(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  auto context = snl::glib::adopt(webkit_web_context_new_with_website_data_manager(manager.get()));
  if (!context) throw std::runtime_error("cannot create the web context");
  // Response bodies reach the page through it (see BodySender).
  g_signal_connect(context.get(), "initialize-web-extensions", G_CALLBACK(point_to_web_extension),
                   &extension);
  // Test builds only: the stand-ins' own certificate, for the hosts they listen on.
  for (const auto& pem : snl::platform::web_view_certificates()) {
    GError* raw = nullptr;
    const auto certificate = snl::glib::adopt(g_tls_certificate_new_from_pem(pem.c_str(), -1, &raw));
    const snl::glib::GErrorPtr error(raw);
    if (!certificate)
      throw std::runtime_error("test certificate: " + std::string(error ? error->message : "unreadable"));
    for (const char* host : {"127.0.0.1", "localhost"})
      webkit_web_context_allow_tls_certificate_for_host(context.get(), certificate.get(), host);
  }
  return context;
}

}  // namespace

int main(int argc, char** argv) {
  snl::platform::settle_inspector_environment();
  snl::platform::prepare_web_process_environment();
  std::string launch_key;
  try {
    launch_key = snl::platform::generate_launch_key();
  } catch (const std::exception& error) {
    fatal(error.what());
  }

  if (!gtk_init_check(&argc, &argv)) fatal("cannot open the display");

  std::optional<snl::gtk::SingleInstance> instance;
  try {
    instance.emplace(snl::platform::application_id(snl::config::kIdentifier),
                     snl::platform::single_instance());
  } catch (const std::exception& error) {
    fatal(error.what());
  }
  if (!instance->is_primary()) {
    // Already running: that window comes forward, and this start ends at once.
    instance->activate_primary();
    return EXIT_SUCCESS;
  }

  // Taken now: once an update replaced the file, /proc/self/exe names the old, deleted one.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe");
  bool restart = false;
  try {
    snl::services::HttpClientSettings http_settings;
    http_settings.extra_ca_file = snl::platform::extra_ca_file();
    snl::update::UpdaterSettings updater_settings{
        snl::platform::update_endpoint(snl::config::kUpdateEndpoint),
        snl::platform::update_public_key(snl::config::kUpdatePublicKey),
        snl::config::kVersion,
        snl::config::kUpdateTarget,
        executable,
        http_settings.extra_ca_file};
    updater_settings.release_page = snl::config::kReleasePage;
    const snl::assets::AssetTable assets(snl::assets::embedded_assets());
    snl::platform::WebExtensionFolder extension(snl::web_extension::embedded_library(),
                                                g_get_user_runtime_dir(), snl::config::kIdentifier);
    auto context = make_context(extension);
    const snl::gtk::DownloadRefusal downloads(context.get());
    snl::gtk::register_app_scheme(context.get(), assets);
    auto content = snl::glib::adopt(webkit_user_content_manager_new());

    snl::gtk::install_test_probes(content.get());
    const bool automated = snl::gtk::prepare_automation(context.get());
    snl::gtk::WindowRecord record;
    record.title = snl::config::kProductName;
    record.icon_name = snl::config::kIdentifier;
    snl::gtk::MainWindow window(record, context.get(), content.get(), automated);
    std::optional<snl::gtk::CompositingInFullScreenOnly> compositing;
    if (snl::gtk::software_rendering_requested())
      snl::gtk::disable_acceleration(window.view());
    else if (snl::platform::draws_without_compositing() && snl::gtk::compositing_can_switch_off())
      compositing.emplace(window.view());
    snl::gtk::expose_acceleration_policy(window.view(), content.get());
    const snl::gtk::CrashRecovery recovery(window.view(), [&window](std::function<void()> reload) {
      window.show_notice("Sinelaya berhenti tiba-tiba.", "Muat ulang", std::move(reload));
    });
    gtk_window_set_application(window.window(), instance->application());
    instance->on_activate([&window] { window.present(); });
    const snl::gtk::NavigationGuard guard(window.view());
    const snl::gtk::HistoryButtons history_buttons(window.view());
    const snl::gtk::BodySender bodies(window.view());
    snl::app::HostServices services(
        launch_key, http_settings, std::move(updater_settings),
        [&bodies](std::uint64_t id, snl::services::HttpBody body, std::function<void(bool)> done) {
          bodies.send(id, std::move(body), std::move(done));
        });
    const snl::gtk::BridgeView bridge(content.get(), window.view(), window.label(), launch_key,
                                      services.dispatcher(), [&services] { services.page_replaced(); });
    services.on_notification_click([&window, &bridge](const std::string& path, const std::string& token) {
      if (!token.empty()) gtk_window_set_startup_id(window.window(), token.c_str());
      gtk_window_present(window.window());
      bridge.emit("open-path", path);
    });
    services.set_dialog_parent(window.window());
    services.answer_dialogs_with(snl::platform::dialog_answer());
    snl::gtk::attach_automation(context.get(), window.view());
    window.show_and_load(snl::gtk::kAppStartUrl);

    gtk_main();
    restart = services.restart_requested();
  } catch (const std::exception& error) {
    fatal(std::string("start-up failed: ") + error.what());
  }
  // Gives the bus name back before a restarted instance asks for it.
  instance.reset();
  if (restart) {
    // The window and web view are gone by now. A fresh instance of the same program starts, and
    // this one ends normally, so its web and network processes see it leave, flush and end.
    std::vector<char*> again(argv, argv + argc + 1);
    std::string program = executable.string();
    again[0] = program.data();
    GError* raw = nullptr;
    if (!g_spawn_async(nullptr, again.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &raw)) {
      const snl::glib::GErrorPtr error(raw);
      fatal(std::string("restart failed: ") + (error ? error->message : "unknown error"));
    }
  }
  return EXIT_SUCCESS;
}
