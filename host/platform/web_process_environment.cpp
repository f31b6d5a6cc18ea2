#include "platform/web_process_environment.hpp"

#include <cstdlib>
#include <system_error>

namespace snl::platform {

namespace fs = std::filesystem;

bool has_gpu_device(const fs::path& devices) {
  std::error_code error;
  if (fs::exists(devices / "nvidiactl", error)) return true;
  for (const auto& entry : fs::directory_iterator(devices / "dri", error))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
}

void prepare_web_process_environment(const fs::path& devices) {
  // Every painting and decoding thread otherwise keeps a malloc arena of its own, holding on to
  // the pages it once used; with one arena the next picture reuses them.
  setenv("MALLOC_ARENA_MAX", "1", 0);
  // Without a GPU, Skia's GPU painting runs on software GL and keeps every tile and picture again
  // as a texture in the web process's memory; painting on the CPU holds one copy and idles quieter.
  if (!has_gpu_device(devices)) setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", 0);
}

bool draws_without_compositing(const fs::path& devices) {
  return std::getenv("WEBKIT_DISABLE_COMPOSITING_MODE") == nullptr && !has_gpu_device(devices);
}

}  // namespace snl::platform
