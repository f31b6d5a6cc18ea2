// A bare WebKitGTK window loading a trivial page from a custom scheme: what start-up costs before
// any of our own work. Given a page name ("video.html#src=…&width=…&again=…") it loads a bare
// <video> of that file instead, the yardstick for playback, and prints every title the page takes:
// the time of each run's first shown frame.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "glib/handles.hpp"
#include "gtk/ready_probe.hpp"

namespace {

constexpr const char* kPage =
    "<!doctype html><html lang=\"id\"><head><meta charset=\"utf-8\"><title>Minimal</title></head>"
    "<body><p>Minimal</p></body></html>";

// The same element as the app's player: native controls, playing at once. It loads itself again
// while "again" counts down, so later runs find the processes warm, as the app's page does.
constexpr const char* kVideoPage = R"(<!doctype html><html lang="id"><head><meta charset="utf-8">
<title>Video</title><style>body{margin:0;background:#000}video{display:block;aspect-ratio:16/9}</style>
</head><body><video controls autoplay playsinline preload="auto"></video><script>
const video = document.querySelector('video');
const asked = new URLSearchParams(location.hash.slice(1));
const again = Number(asked.get('again') ?? 0);
const shown = () => {
  document.title = 'frame ' + again + ' ' + performance.now().toFixed(1);
  if (again === 0) return;
  asked.set('again', String(again - 1));
  history.replaceState(null, '', '#' + asked);
  setTimeout(() => location.reload(), 200);
};
if ('requestVideoFrameCallback' in video) video.requestVideoFrameCallback(shown);
else video.addEventListener('timeupdate', function first() {
  if (video.currentTime === 0) return;
  video.removeEventListener('timeupdate', first);
  shown();
});
video.style.width = asked.get('width') + 'px';
video.src = asked.get('src');
</script></body></html>)";

void serve(WebKitURISchemeRequest* request, gpointer) {
  const char* page =
      std::strcmp(webkit_uri_scheme_request_get_path(request), "/video.html") == 0 ? kVideoPage : kPage;
  auto stream = snl::glib::adopt(g_memory_input_stream_new_from_data(page, std::strlen(page), nullptr));
  webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(std::strlen(page)),
                                   "text/html");
}

void print_title(WebKitWebView* view, GParamSpec*, gpointer) {
  std::printf("title %s\n", webkit_web_view_get_title(view));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  const std::string page = argc > 1 ? argv[1] : "index.html";
  auto context = snl::glib::adopt(webkit_web_context_new());
  webkit_web_context_register_uri_scheme(context.get(), "app", serve, nullptr, nullptr);
  auto content = snl::glib::adopt(webkit_user_content_manager_new());
  snl::gtk::install_ready_probe(content.get());
  // The app's own view lets an episode start with its sound, without a click first.
  auto policies =
      snl::glib::adopt(webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr));

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1100, 700);
  GtkWidget* view =
      GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(), "user-content-manager",
                              content.get(), "website-policies", policies.get(), nullptr));
  if (argc > 1) {
    // The benchmark's files come from the stand-ins, whose certificate only the test CA vouches for.
    webkit_website_data_manager_set_tls_errors_policy(
        webkit_web_context_get_website_data_manager(context.get()), WEBKIT_TLS_ERRORS_POLICY_IGNORE);
    g_signal_connect(view, "notify::title", G_CALLBACK(print_title), nullptr);
  }
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), ("app://localhost/" + page).c_str());
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
