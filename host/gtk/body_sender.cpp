/*
 * Passes a response body to the web process as a file descriptor with its id and text flag, then
 * reports delivery through `done`. A failure to attach the descriptor is reported before `send`
 * returns, other outcomes from the asynchronous reply.
 */
#include "gtk/body_sender.hpp"

#include <gio/gunixfdlist.h>

#include <memory>

#include "bridge/page_world.hpp"
#include "ground/glib_handles.hpp"

namespace snl::gtk {

void BodySender::send(std::uint64_t id, services::HttpBody body, std::function<void(bool)> done) const {
  // The extension maps the file; only the descriptor travels.
  auto files = glib::adopt(g_unix_fd_list_new());
  // The list duplicates the descriptor, so `body` may close its own when `send` returns.
  if (g_unix_fd_list_append(files.get(), body.file.get(), nullptr) < 0) return done(false);
  auto* message = webkit_user_message_new_with_fd_list(
      bridge::kBodyMessage, g_variant_new("(tb)", static_cast<guint64>(id), body.text ? TRUE : FALSE),
      files.get());
  // Moved to the heap to outlive this call; the callback takes it back into a unique_ptr, which
  // frees it after use.
  auto held = std::make_unique<std::function<void(bool)>>(std::move(done));
  webkit_web_view_send_message_to_page(
      view_, message, nullptr,
      [](GObject* view, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<std::function<void(bool)>> done(static_cast<std::function<void(bool)>*>(data));
        GError* raw = nullptr;
        auto reply =
            glib::adopt(webkit_web_view_send_message_to_page_finish(WEBKIT_WEB_VIEW(view), result, &raw));
        const glib::GErrorPtr error(raw);
        // No reply, or one that isn't a boolean, counts as not delivered.
        GVariant* delivered = reply ? webkit_user_message_get_parameters(reply.get()) : nullptr;
        (*done)(delivered != nullptr && g_variant_is_of_type(delivered, G_VARIANT_TYPE_BOOLEAN) &&
                g_variant_get_boolean(delivered));
      },
      held.release());
}

}  // namespace snl::gtk
