#include "platform/web_extension.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

#include "ground/glib_handles.hpp"
#include "platform/file_descriptor.hpp"

namespace snl::platform {
namespace {

namespace fs = std::filesystem;

// Enough of the checksum to tell versions apart.
constexpr std::size_t kNameDigits = 16;

[[noreturn]] void fail(const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), path.string());
}

// This user's, and no one else may change it.
bool private_to_user(const struct stat& status) {
  return status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The folder `name` in `parent`, made when missing, when it is a real folder private to this user.
std::optional<FileDescriptor> private_folder(const FileDescriptor& parent, const std::string& name) {
  if (::mkdirat(parent.get(), name.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  // A symbolic link in its place fails to open.
  const int fd = ::openat(parent.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  FileDescriptor folder(fd);
  struct stat status {};
  if (::fstat(folder.get(), &status) != 0 || !private_to_user(status)) return std::nullopt;
  return folder;
}

struct CloseDir {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// Nothing but the extension's file (or not even that) is in the folder.
bool holds_nothing_else(const FileDescriptor& folder) {
  const int copy = ::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return false;
  const std::unique_ptr<DIR, CloseDir> entries(::fdopendir(copy));
  if (!entries) {
    ::close(copy);
    return false;
  }
  ::rewinddir(entries.get());
  while (const dirent* entry = ::readdir(entries.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != ".." && name != kWebExtensionFile) return false;
  }
  return true;
}

// The extension's file in the folder is a regular file private to this user with exactly `library`.
bool holds_library(const FileDescriptor& folder, std::string_view library) {
  const int fd = ::openat(folder.get(), kWebExtensionFile, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const FileDescriptor file(fd);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || !private_to_user(status)) return false;
  try {
    return file.read_all(library.size() + 1) == library;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace

WebExtensionFolder::WebExtensionFolder(std::string_view library, fs::path root, std::string app_folder)
    : library_(library), root_(std::move(root)), app_folder_(std::move(app_folder)) {
  const glib::GCharPtr checksum(g_compute_checksum_for_data(
      G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(library.data()), library.size()));
  name_ = "web-extension-" + std::string(checksum.get(), kNameDigits);
}

fs::path WebExtensionFolder::prepare() {
  if (g_mkdir_with_parents(root_.c_str(), 0700) != 0) fail(root_);
  const auto root = open_file(root_, O_RDONLY | O_DIRECTORY, false);

  // Each level below the root, opened in turn from the one above, so a link swapped in is not followed.
  const auto walk = [&root](const fs::path& below) -> std::optional<FileDescriptor> {
    auto current = open_file(".", O_RDONLY | O_DIRECTORY, false, 0, &root);
    for (const auto& level : below) {
      auto next = private_folder(current, level.string());
      if (!next) return std::nullopt;
      current = std::move(*next);
    }
    return current;
  };
  const auto place = [&](const fs::path& below) {
    const auto folder = walk(below);
    if (!folder || !holds_nothing_else(*folder)) return false;
    if (holds_library(*folder, library_)) return true;
    ReplaceOptions options;
    options.mode = 0600;
    try {
      replace_file(root_ / below / kWebExtensionFile, library_, options);
    } catch (const std::system_error&) {
      return false;  // something that is no file in its place
    }
    return true;
  };

  if (placed_ && place(*placed_)) return root_ / *placed_;
  const fs::path usual = fs::path(app_folder_) / name_;
  if (place(usual)) {
    placed_ = usual;
    return root_ / usual;
  }
  // A fresh folder, inside the program's own folder when that one can be trusted.
  const fs::path parent = walk(app_folder_) ? fs::path(app_folder_) : fs::path();
  auto pattern = (root_ / parent / (name_ + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) fail(pattern);
  const auto fresh = parent / fs::path(pattern).filename();
  if (!place(fresh)) {
    errno = EPERM;
    fail(root_ / fresh);
  }
  placed_ = fresh;
  return root_ / fresh;
}

}  // namespace snl::platform
