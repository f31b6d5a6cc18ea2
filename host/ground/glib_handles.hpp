#pragma once

#include <gio/gio.h>
#include <glib-object.h>
#include <glib.h>

#include <cstddef>
#include <memory>
#include <utility>

#include "ground/handle.hpp"

namespace snl::glib {

// Owning pointers for GLib's handle families, used by every service that speaks GLib, GTK or not.
template <typename T>
using GObjectPtr = ground::Handle<T, g_object_unref>;
using GCharPtr = ground::Handle<gchar, g_free>;
using GErrorPtr = ground::Handle<GError, g_error_free>;
using GBytesPtr = ground::Handle<GBytes, g_bytes_unref>;
using GVariantPtr = ground::Handle<GVariant, g_variant_unref>;

// Takes ownership of a reference the caller already holds (a "transfer full" return value).
template <typename T>
GObjectPtr<T> adopt(T* object) {
  return GObjectPtr<T>(object);
}

// Bytes it takes, without copying them: a string or vector of bytes it now owns. `past_end` more
// bytes after its end belong to them too (1 for a string's terminating NUL).
template <typename Container>
GBytesPtr bytes_taking(Container&& owned, std::size_t past_end = 0) {
  auto held = std::make_unique<std::decay_t<Container>>(std::forward<Container>(owned));
  GBytesPtr bytes(g_bytes_new_with_free_func(
      held->data(), held->size() + past_end,
      [](gpointer data) { delete static_cast<std::decay_t<Container>*>(data); }, held.get()));
  held.release();  // now owned by the GBytes
  return bytes;
}

// A stream over bytes it takes, without copying them.
template <typename Container>
GObjectPtr<GInputStream> stream_taking(Container&& owned) {
  return adopt(g_memory_input_stream_new_from_bytes(bytes_taking(std::forward<Container>(owned)).get()));
}

// A GObject shared between owners, each holding a reference of its own.
template <typename T>
using GObjectRef = ground::RefPtr<T, g_object_ref, g_object_unref>;

// A signal handler connection that is disconnected when it goes out of scope, unless the
// instance is already gone.
class SignalConnection {
 public:
  SignalConnection() = default;
  SignalConnection(gpointer instance, gulong id) : instance_(instance), id_(id) {
    g_object_add_weak_pointer(G_OBJECT(instance_), &instance_);
  }
  SignalConnection(const SignalConnection&) = delete;
  SignalConnection& operator=(const SignalConnection&) = delete;
  SignalConnection(SignalConnection&& other) noexcept { *this = std::move(other); }
  SignalConnection& operator=(SignalConnection&& other) noexcept {
    if (this != &other) {
      reset();
      instance_ = other.instance_;
      id_ = other.id_;
      if (instance_ != nullptr) {
        g_object_remove_weak_pointer(G_OBJECT(instance_), &other.instance_);
        g_object_add_weak_pointer(G_OBJECT(instance_), &instance_);
      }
      other.instance_ = nullptr;
      other.id_ = 0;
    }
    return *this;
  }
  ~SignalConnection() { reset(); }

  void reset() noexcept {
    if (instance_ != nullptr) {
      g_signal_handler_disconnect(instance_, id_);
      g_object_remove_weak_pointer(G_OBJECT(instance_), &instance_);
    }
    instance_ = nullptr;
    id_ = 0;
  }

 private:
  gpointer instance_ = nullptr;
  gulong id_ = 0;
};

}  // namespace snl::glib
