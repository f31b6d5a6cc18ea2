#pragma once

#include <filesystem>

namespace snl::platform {

// Whether `devices` (normally /dev) holds a graphics device that draws in hardware: a DRM render
// node or NVIDIA's control device.
bool has_gpu_device(const std::filesystem::path& devices);

// Sets what the web and network processes inherit; call it before the first of them starts. A
// value the user already set wins.
void prepare_web_process_environment(const std::filesystem::path& devices = "/dev");

// Whether the view should draw without compositing outside full screen: there is no GPU, so
// compositing would run on software GL, and the user left WEBKIT_DISABLE_COMPOSITING_MODE unset
// (WebKit obeys a value the user set by itself).
bool draws_without_compositing(const std::filesystem::path& devices = "/dev");

}  // namespace snl::platform
