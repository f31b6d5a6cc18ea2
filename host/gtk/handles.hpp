#pragma once

#include <glib-object.h>
#include <glib.h>

#include <memory>
#include <string>

namespace snl::gtk {

// Owning pointers for GLib's handle families; each releases with the family's own function.
struct GObjectUnref {
  void operator()(gpointer object) const noexcept { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Takes ownership of a reference the caller already holds (a "transfer full" return value).
template <typename T>
GObjectPtr<T> adopt(T* object) {
  return GObjectPtr<T>(object);
}

struct GFreeDeleter {
  void operator()(gpointer memory) const noexcept { g_free(memory); }
};
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;

struct GErrorFree {
  void operator()(GError* error) const noexcept { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GBytesUnref {
  void operator()(GBytes* bytes) const noexcept { g_bytes_unref(bytes); }
};
using GBytesPtr = std::unique_ptr<GBytes, GBytesUnref>;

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

}  // namespace snl::gtk
