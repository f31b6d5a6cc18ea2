// A bare WebKitGTK window loading a trivial page from a custom scheme: what start-up costs before
// any of our own work. With SNL_MINIMAL_URL it loads that page instead, trusting the certificate
// in SNL_MINIMAL_TRUST_CERT for 127.0.0.1, and prints whatever the page posts to `snlReport`: the
// yardstick for pages measured inside the app. It runs with the web-process settings the app
// chooses on this machine, unless SNL_MINIMAL_DEFAULTS=1 asks for WebKit's own.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "ground/glib_handles.hpp"
#include "gtk/full_screen_compositing.hpp"
#include "gtk/ready_probe.hpp"
#include "platform/web_process_environment.hpp"

namespace {

constexpr const char* kPage =
    "<!doctype html><html lang=\"id\"><head><meta charset=\"utf-8\"><title>Minimal</title></head>"
    "<body><p>Minimal</p></body></html>";

void serve(WebKitURISchemeRequest* request, gpointer) {
  auto stream = snl::glib::adopt(g_memory_input_stream_new_from_data(kPage, std::strlen(kPage), nullptr));
  webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(std::strlen(kPage)),
                                   "text/html");
}

void print_report(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
  auto text = snl::glib::GCharPtr(jsc_value_to_string(webkit_javascript_result_get_js_value(result)));
  std::printf("%s\n", text.get());
  std::fflush(stdout);
}

void trust_certificate(WebKitWebContext* context, const char* file) {
  GError* raw = nullptr;
  auto certificate = snl::glib::adopt(g_tls_certificate_new_from_file(file, &raw));
  const snl::glib::GErrorPtr error(raw);
  if (!certificate) return;
  // The stand-ins answer on 127.0.0.1, and Filedon's under the loopback name.
  for (const char* host : {"127.0.0.1", "localhost"})
    webkit_web_context_allow_tls_certificate_for_host(context, certificate.get(), host);
}

bool with_webkit_defaults() {
  const char* defaults = std::getenv("SNL_MINIMAL_DEFAULTS");
  return defaults != nullptr && std::strcmp(defaults, "1") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool app_settings = !with_webkit_defaults();
  if (app_settings) snl::platform::prepare_web_process_environment();
  gtk_init(&argc, &argv);
  auto context = snl::glib::adopt(webkit_web_context_new());
  webkit_web_context_register_uri_scheme(context.get(), "app", serve, nullptr, nullptr);
  auto content = snl::glib::adopt(webkit_user_content_manager_new());
  snl::gtk::install_ready_probe(content.get());
  const char* url = std::getenv("SNL_MINIMAL_URL");
  if (const char* certificate = std::getenv("SNL_MINIMAL_TRUST_CERT"))
    trust_certificate(context.get(), certificate);
  g_signal_connect(content.get(), "script-message-received::snlReport", G_CALLBACK(print_report), nullptr);
  webkit_user_content_manager_register_script_message_handler(content.get(), "snlReport");

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1100, 700);
  // As in the app's own view, a video may start with its sound without a click first.
  auto policies =
      snl::glib::adopt(webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));
  GtkWidget* view =
      GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(), "user-content-manager",
                              content.get(), "website-policies", policies.get(), nullptr));
  std::optional<snl::gtk::CompositingInFullScreenOnly> compositing;
  if (app_settings && snl::platform::draws_without_compositing()) compositing.emplace(WEBKIT_WEB_VIEW(view));
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), url != nullptr ? url : "app://localhost/index.html");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
