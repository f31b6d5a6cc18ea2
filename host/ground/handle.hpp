#pragma once

#include <memory>
#include <utility>

namespace snl::ground {

// Releases a C handle with its family's own function, named once at the type.
template <auto Release>
struct ReleaseWith {
  template <typename T>
  void operator()(T* handle) const noexcept {
    Release(handle);
  }
};

// Sole owner of a C handle: `Handle<CURL, curl_easy_cleanup>`.
template <typename T, auto Release>
using Handle = std::unique_ptr<T, ReleaseWith<Release>>;

// Shared owner of a reference-counted C handle: copying takes a reference, dropping one gives it back.
template <typename T, auto Ref, auto Unref>
class RefPtr {
 public:
  RefPtr() = default;
  // Takes over a reference the caller already holds.
  static RefPtr adopt(T* handle) {
    RefPtr owner;
    owner.handle_ = handle;
    return owner;
  }
  // Takes a reference of its own.
  static RefPtr ref(T* handle) {
    if (handle != nullptr) Ref(handle);
    return adopt(handle);
  }
  RefPtr(const RefPtr& other) : handle_(other.handle_) {
    if (handle_ != nullptr) Ref(handle_);
  }
  RefPtr(RefPtr&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~RefPtr() {
    if (handle_ != nullptr) Unref(handle_);
  }

  T* get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  T* handle_ = nullptr;
};

}  // namespace snl::ground
