// Loaded into the web process: takes a response body the host hands over as an anonymous file and
// gives it to the top document's bridge world as a string or an ArrayBuffer, so the bytes cross
// between the processes as a mapping rather than through WebKit's messages, each of which copies
// them into fresh memory. Only messages from our own UI process reach a page's handler; the body goes
// to the bridge world of the main frame alone, never to a frame inside it nor to any page script's
// world, and only while that frame shows our interface.
#include <gio/gunixfdlist.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <webkit2/webkit-web-extension.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "bridge/page_world.hpp"
#include "ground/glib_handles.hpp"
#include "ground/origin.hpp"

namespace {

using snl::glib::GBytesPtr;
using snl::glib::GObjectPtr;

WebKitScriptWorld* bridge_world = nullptr;  // for the life of the process

// A body's file mapped into memory for as long as it lives.
class Mapping {
 public:
  // Maps the whole file read-only, its pages at once rather than one fault at a time.
  explicit Mapping(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || status.st_size < 0) return;
    size_ = static_cast<std::size_t>(status.st_size);
    valid_ = true;
    if (size_ == 0) return;
    data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (data_ == MAP_FAILED) {
      data_ = nullptr;
      size_ = 0;
      valid_ = false;
    }
  }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;
  ~Mapping() {
    if (data_ != nullptr) munmap(data_, size_);
  }

  bool valid() const { return valid_; }
  void* data() const { return data_; }
  std::size_t size() const { return size_; }

  // For a C owner's destroy notify.
  static void release(gpointer mapping) { delete static_cast<Mapping*>(mapping); }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
  bool valid_ = false;
};

// The body as the page takes it: text decoded once into a string, other bytes copied once into an
// ArrayBuffer. JavaScriptCore keeps array buffers in memory of its own, so one over the mapping would
// end the process.
GObjectPtr<JSCValue> body_value(JSCContext* context, int fd, bool text) {
  auto mapping = std::make_unique<Mapping>(fd);
  if (!mapping->valid()) return nullptr;
  void* data = mapping->data();
  const auto size = mapping->size();
  if (text) {
    // The string is a copy, so the mapping goes with the bytes once it is made.
    GBytesPtr bytes(g_bytes_new_with_free_func(data, size, &Mapping::release, mapping.release()));
    return GObjectPtr<JSCValue>(jsc_value_new_string_from_bytes(context, bytes.get()));
  }
  GObjectPtr<JSCValue> array(jsc_value_new_typed_array(context, JSC_TYPED_ARRAY_UINT8, size));
  GObjectPtr<JSCValue> buffer(jsc_value_typed_array_get_buffer(array.get()));
  if (size != 0) std::memcpy(jsc_value_array_buffer_get_data(buffer.get(), nullptr), data, size);
  return buffer;
}

bool deliver(WebKitWebPage* page, guint64 id, bool text, int fd) {
  // WebKitGTK 2.50 marks the whole 4.1 extension interface deprecated; its successor exists only for
  // the GTK 4 build, and nothing else names the main frame.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  WebKitFrame* frame = webkit_web_page_get_main_frame(page);
#pragma GCC diagnostic pop
  const char* uri = webkit_frame_get_uri(frame);
  if (uri == nullptr || !g_str_has_prefix(uri, snl::ground::kAppStartUrl)) return false;
  GObjectPtr<JSCContext> context(webkit_frame_get_js_context_for_script_world(frame, bridge_world));
  auto payload = body_value(context.get(), fd, text);
  if (!payload) return false;
  const auto function = snl::bridge::dispatch_function();
  GObjectPtr<JSCValue> dispatch(jsc_context_evaluate(context.get(), function.c_str(), -1));
  const auto head_text = "[\"body\"," + std::to_string(id) + "]";
  GObjectPtr<JSCValue> head(jsc_value_new_string(context.get(), head_text.c_str()));
  GObjectPtr<JSCValue> result(jsc_value_function_call(dispatch.get(), JSC_TYPE_VALUE, head.get(),
                                                      JSC_TYPE_VALUE, payload.get(), G_TYPE_NONE));
  return true;
}

gboolean on_message(WebKitWebPage* page, WebKitUserMessage* message, gpointer) {
  if (g_strcmp0(webkit_user_message_get_name(message), snl::bridge::kBodyMessage) != 0) return FALSE;
  GVariant* parameters = webkit_user_message_get_parameters(message);
  GUnixFDList* files = webkit_user_message_get_fd_list(message);
  bool delivered = false;
  if (parameters != nullptr && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(tb)")) && files != nullptr &&
      g_unix_fd_list_get_length(files) == 1) {
    guint64 id = 0;
    gboolean text = FALSE;
    g_variant_get(parameters, "(tb)", &id, &text);
    const int fd = g_unix_fd_list_get(files, 0, nullptr);
    if (fd >= 0) {
      delivered = deliver(page, id, text != FALSE, fd);
      close(fd);
    }
  }
  // The answer tells the host whether the page has the body.
  webkit_user_message_send_reply(
      message, webkit_user_message_new(snl::bridge::kBodyMessage, g_variant_new_boolean(delivered)));
  return TRUE;
}

void on_page_created(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
  g_signal_connect(page, "user-message-received", G_CALLBACK(on_message), nullptr);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
  bridge_world = webkit_script_world_new_with_name(snl::bridge::kBridgeWorld);
  g_signal_connect(extension, "page-created", G_CALLBACK(on_page_created), nullptr);
}
