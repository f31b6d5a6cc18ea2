#include "update/installer.hpp"

#include <fcntl.h>
#include <gio/gio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "gtk/handles.hpp"

namespace snl::update {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error("cannot install the update: " + what + ": " + std::strerror(errno));
}

// Removes the half-written file unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string pattern) : path_(std::move(pattern)) {
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) fail(std::filesystem::path(path_).parent_path().string());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  void close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(path_);
  }
  void keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

}  // namespace

std::string unpack_bundle(std::string_view bundle) {
  auto compressed = gtk::adopt(
      g_memory_input_stream_new_from_data(bundle.data(), static_cast<gssize>(bundle.size()), nullptr));
  auto decompressor = gtk::adopt(g_zlib_decompressor_new(G_ZLIB_COMPRESSOR_FORMAT_GZIP));
  auto stream = gtk::adopt(g_converter_input_stream_new(compressed.get(), G_CONVERTER(decompressor.get())));
  std::string program;
  char block[65536];
  for (;;) {
    GError* raw = nullptr;
    const auto count = g_input_stream_read(stream.get(), block, sizeof block, nullptr, &raw);
    const gtk::GErrorPtr error(raw);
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
  return ::access(target.parent_path().c_str(), W_OK) == 0;
}

void replace_executable(const std::filesystem::path& target, std::string_view program) {
  const auto folder = target.parent_path();
  if (!can_replace_executable(target)) fail(folder.string());
  TemporaryFile file((folder / ("." + target.filename().string() + "-update-XXXXXX")).string());
  for (std::size_t written = 0; written < program.size();) {
    const auto count = ::write(file.fd(), program.data() + written, program.size() - written);
    if (count < 0 && errno != EINTR) fail(file.path());
    if (count > 0) written += static_cast<std::size_t>(count);
  }
  if (::fchmod(file.fd(), 0755) != 0 || ::fsync(file.fd()) != 0) fail(file.path());
  file.close();
  if (::rename(file.path().c_str(), target.c_str()) != 0) fail(target.string());
  file.keep();
}

}  // namespace snl::update
