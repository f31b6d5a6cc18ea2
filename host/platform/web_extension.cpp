#include "platform/web_extension.hpp"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "ground/glib_handles.hpp"
#include "platform/file_descriptor.hpp"

namespace snl::platform {
namespace {

// Enough of the checksum to tell versions apart.
constexpr std::size_t kNameDigits = 16;

bool holds(const std::filesystem::path& file, std::string_view library) {
  try {
    return open_file(file, O_RDONLY, false).read_all(library.size() + 1) == library;
  } catch (const std::system_error&) {
    return false;  // not there yet, or unreadable: written afresh
  }
}

}  // namespace

std::filesystem::path place_web_extension(std::string_view library, const std::filesystem::path& base) {
  const glib::GCharPtr checksum(g_compute_checksum_for_data(
      G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(library.data()), library.size()));
  const auto folder = base / ("web-extension-" + std::string(checksum.get(), kNameDigits));
  // Only this user may put a library where the web process loads one from.
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0)
    throw std::system_error(errno, std::generic_category(), folder.string());
  const auto file = folder / kWebExtensionFile;
  if (holds(file, library)) return folder;
  ReplaceOptions options;
  options.mode = 0600;
  replace_file(file, library, options);
  return folder;
}

}  // namespace snl::platform
