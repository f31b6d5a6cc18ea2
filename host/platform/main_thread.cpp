#include "platform/main_thread.hpp"

#include <glib.h>

#include <memory>

namespace snl::platform {

void run_on_main(std::function<void()> task) {
  auto owned = std::make_unique<std::function<void()>>(std::move(task));
  GSource* source = g_idle_source_new();
  g_source_set_callback(
      source,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      owned.release(), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  g_source_attach(source, g_main_context_default());
  g_source_unref(source);
}

}  // namespace snl::platform
