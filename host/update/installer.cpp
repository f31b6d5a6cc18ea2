#include "update/installer.hpp"

#include <fcntl.h>
#include <gio/gio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "ground/glib_handles.hpp"
#include "platform/file_descriptor.hpp"

namespace snl::update {
namespace {

namespace fs = std::filesystem;

bool inside(const fs::path& path, const fs::path& folder) {
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

// Asks the package manager; where there is none, no package owns anything.
bool owned_by_a_package(const fs::path& file) {
  // It reads a pattern: the path's own wildcard characters stand for themselves.
  std::string pattern;
  for (const char character : file.native()) {
    if (character == '*' || character == '?' || character == '[' || character == '\\') pattern += '\\';
    pattern += character;
  }
  std::array<const char*, 4> command{"dpkg-query", "--search", pattern.c_str(), nullptr};
  gint status = 0;
  const auto quiet =
      static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
  if (!g_spawn_sync(nullptr, const_cast<char**>(command.data()), nullptr, quiet, nullptr, nullptr, nullptr,
                    nullptr, &status, nullptr))
    return false;
  return g_spawn_check_wait_status(status, nullptr);
}

}  // namespace

bool installed_by_the_system(const fs::path& program) {
  std::error_code unresolved;
  auto real = fs::weakly_canonical(program, unresolved);
  if (unresolved) real = program.lexically_normal();
  // /usr/local included: the system's prefix even where no package put the file.
  if (inside(real, "/usr")) return true;
  return owned_by_a_package(real) || (real != program && owned_by_a_package(program));
}

std::string unpack_bundle(std::string_view bundle) {
  auto compressed = glib::adopt(
      g_memory_input_stream_new_from_data(bundle.data(), static_cast<gssize>(bundle.size()), nullptr));
  auto decompressor = glib::adopt(g_zlib_decompressor_new(G_ZLIB_COMPRESSOR_FORMAT_GZIP));
  auto stream = glib::adopt(g_converter_input_stream_new(compressed.get(), G_CONVERTER(decompressor.get())));
  std::string program;
  char block[65536];
  for (;;) {
    GError* raw = nullptr;
    const auto count = g_input_stream_read(stream.get(), block, sizeof block, nullptr, &raw);
    const glib::GErrorPtr error(raw);
    if (count < 0)
      throw std::runtime_error(std::string("update bundle: ") + (error ? error->message : "unreadable"));
    if (count == 0) break;
    program.append(block, static_cast<std::size_t>(count));
  }
  if (!program.starts_with("\x7f"
                           "ELF"))
    throw std::runtime_error("update bundle: not a Linux program");
  return program;
}

bool can_replace_executable(const std::filesystem::path& target) {
  // Root may write there, but only the package manager replaces what it installed.
  if (installed_by_the_system(target)) return false;
  // Only trying tells: root passes access() even where nothing can be created, as in /proc.
  auto probe = (target.parent_path() / ".sinelaya-probe-XXXXXX").string();
  const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

void replace_executable(const std::filesystem::path& target, std::string_view program) {
  const auto folder = target.parent_path();
  if (!can_replace_executable(target))
    throw std::runtime_error("cannot install the update: " + folder.string() + ": " + std::strerror(errno));
  try {
    platform::ReplaceOptions options;
    options.mode = 0755;
    platform::replace_file(target, program, options);
  } catch (const std::system_error& error) {
    throw std::runtime_error(std::string("cannot install the update: ") + error.what());
  }
}

}  // namespace snl::update
