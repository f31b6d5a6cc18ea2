#include "platform/web_extension.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/file_content.hpp"
#include "tests/support/temp_dir.hpp"
#include "web_extension/embedded_extension.hpp"

namespace {

namespace fs = std::filesystem;
using snl::platform::kWebExtensionFile;
using snl::platform::WebExtensionFolder;

constexpr const char* kApp = "com.example.app";

const std::string kLibrary = std::string(
    "\x7f"
    "ELF versi satu\0",
    16);

ino_t inode_of(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// The folder WebKit may load from: a real folder of this user's alone, holding only the library.
void expect_private_with_library(const fs::path& folder) {
  struct stat status {};
  ASSERT_EQ(::lstat(folder.c_str(), &status), 0) << folder;
  EXPECT_TRUE(S_ISDIR(status.st_mode)) << folder;
  EXPECT_EQ(status.st_uid, ::geteuid()) << folder;
  EXPECT_EQ(status.st_mode & 07777, 0700u) << folder;
  EXPECT_EQ(names_in(folder), std::vector<std::string>{kWebExtensionFile}) << folder;
  const auto file = folder / kWebExtensionFile;
  EXPECT_EQ(snl::testing::read_text(file), kLibrary);
  EXPECT_EQ(fs::symlink_status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(WebExtension, TheProgramCarriesTheBuiltLibrary) {
  const auto library = snl::web_extension::embedded_library();
  EXPECT_EQ(library, snl::testing::read_text(SNL_WEB_EXTENSION_LIBRARY));
  EXPECT_TRUE(
      library.starts_with("\x7f"
                          "ELF"))
      << library.size();
}

TEST(WebExtension, IsPlacedAloneInAPrivateFolderNamedByItsBytesAndKeptWhileItHoldsThem) {
  snl::testing::TempDir temp;
  const auto root = temp.path() / "runtime";
  WebExtensionFolder placement(kLibrary, root, kApp);

  const auto folder = placement.prepare();
  EXPECT_EQ(folder.parent_path(), root / kApp);
  EXPECT_TRUE(folder.filename().string().starts_with("web-extension-")) << folder;
  expect_private_with_library(folder);

  // The next web process finds it whole and it stays as it is.
  const auto file = folder / kWebExtensionFile;
  const auto placed = inode_of(file);
  EXPECT_EQ(placement.prepare(), folder);
  EXPECT_EQ(inode_of(file), placed);
  EXPECT_EQ(WebExtensionFolder(kLibrary, root, kApp).prepare(), folder);
  EXPECT_EQ(inode_of(file), placed);

  // A file cut short, changed or opened to others after start is put right before the next web process.
  for (const std::string& spoilt : {kLibrary.substr(0, 5), kLibrary + "x",
                                    std::string("\x7f"
                                                "ELF versi dua\0\0",
                                                16)}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << spoilt;
    EXPECT_EQ(placement.prepare(), folder);
    expect_private_with_library(folder);
  }
  fs::permissions(file, fs::perms(0666));
  EXPECT_EQ(placement.prepare(), folder);
  expect_private_with_library(folder);
  // A link in the file's place, even to the right bytes, gives way to the file itself.
  std::ofstream(temp.path() / "elsewhere.so", std::ios::binary) << kLibrary;
  fs::remove(file);
  fs::create_symlink(temp.path() / "elsewhere.so", file);
  EXPECT_EQ(placement.prepare(), folder);
  EXPECT_FALSE(fs::is_symlink(file));
  expect_private_with_library(folder);

  // Another version gets a folder of its own, and the first one's stays as it was.
  const std::string second =
      "\x7f"
      "ELF versi dua";
  const auto other = WebExtensionFolder(second, root, kApp).prepare();
  EXPECT_NE(other, folder);
  EXPECT_EQ(snl::testing::read_text(other / kWebExtensionFile), second);
  EXPECT_EQ(snl::testing::read_text(file), kLibrary);
}

// A folder somebody else could have put a library into is never answered: a fresh private one is.
TEST(WebExtension, AFolderOthersCouldWriteToOrThatHoldsMoreIsLeftForAFreshOne) {
  const bool root_user = ::geteuid() == 0;
  struct Case {
    const char* name;
    // Sets the scene in the runtime folder before the program starts; `usual` is the folder the
    // library's checksum names.
    std::function<void(const fs::path& runtime, const fs::path& usual)> prepare;
    bool needs_root = false;
  };
  const auto planted = [](const fs::path& folder) {
    std::ofstream(folder / "planted.so", std::ios::binary) << "\x7f"
                                                              "ELF planted";
  };
  const std::vector<Case> cases = {
      {"open to everyone",
       [&](const fs::path&, const fs::path& usual) {
         fs::create_directories(usual);
         fs::permissions(usual, fs::perms(0777));
         planted(usual);
       }},
      {"open to its group",
       [&](const fs::path&, const fs::path& usual) {
         fs::create_directories(usual);
         fs::permissions(usual, fs::perms(0770));
       }},
      {"the program's folder open to everyone",
       [&](const fs::path&, const fs::path& usual) {
         fs::create_directories(usual);
         fs::permissions(usual.parent_path(), fs::perms(0777));
       }},
      {"a link to a wide-open folder",
       [&](const fs::path& runtime, const fs::path& usual) {
         fs::create_directories(runtime / "open");
         fs::permissions(runtime / "open", fs::perms(0777));
         planted(runtime / "open");
         fs::create_directories(usual.parent_path());
         fs::create_directory_symlink(runtime / "open", usual);
       }},
      {"a link to a private folder",
       [&](const fs::path& runtime, const fs::path& usual) {
         fs::create_directories(runtime / "private");
         fs::permissions(runtime / "private", fs::perms(0700));
         fs::create_directories(usual.parent_path());
         fs::create_directory_symlink(runtime / "private", usual);
       }},
      {"the program's folder a link",
       [&](const fs::path& runtime, const fs::path& usual) {
         fs::create_directories(runtime / "elsewhere" / usual.filename());
         fs::create_directory_symlink(runtime / "elsewhere", usual.parent_path());
       }},
      {"private but holding another library",
       [&](const fs::path&, const fs::path& usual) {
         fs::create_directories(usual);
         fs::permissions(usual, fs::perms(0700));
         planted(usual);
       }},
      {"a file in its place",
       [&](const fs::path&, const fs::path& usual) {
         fs::create_directories(usual.parent_path());
         std::ofstream(usual) << "bukan folder";
       }},
      {"another account's",
       [&](const fs::path&, const fs::path& usual) {
         fs::create_directories(usual);
         fs::permissions(usual, fs::perms(0700));
         ASSERT_EQ(::chown(usual.c_str(), 65534, 65534), 0);
       },
       true},
      {"the program's folder another account's",
       [&](const fs::path&, const fs::path& usual) {
         fs::create_directories(usual);
         ASSERT_EQ(::chown(usual.parent_path().c_str(), 65534, 65534), 0);
       },
       true},
  };
  for (const auto& scene : cases) {
    SCOPED_TRACE(scene.name);
    if (scene.needs_root && !root_user) continue;  // only root can hand a folder to another account
    snl::testing::TempDir temp;
    const auto runtime = temp.path() / "runtime";
    fs::create_directories(runtime);
    WebExtensionFolder placement(kLibrary, runtime, kApp);
    // Where the library's own folder would be, found from a clean runtime folder.
    const auto usual = [&] {
      snl::testing::TempDir clean;
      return runtime /
             WebExtensionFolder(kLibrary, clean.path(), kApp).prepare().lexically_relative(clean.path());
    }();
    scene.prepare(runtime, usual);
    const auto before = names_in(usual.parent_path());

    const auto folder = placement.prepare();
    EXPECT_NE(folder, usual);
    EXPECT_NE(fs::weakly_canonical(folder), fs::weakly_canonical(usual));
    EXPECT_TRUE(folder.filename().string().starts_with(usual.filename().string() + "-")) << folder;
    EXPECT_EQ(folder.lexically_relative(runtime).begin()->string(),
              folder.parent_path() == runtime ? folder.filename().string() : std::string(kApp));
    expect_private_with_library(folder);
    // Every folder above it up to the runtime folder is private too.
    for (auto level = folder.parent_path(); level != runtime; level = level.parent_path()) {
      struct stat status {};
      ASSERT_EQ(::lstat(level.c_str(), &status), 0);
      EXPECT_TRUE(S_ISDIR(status.st_mode)) << level;
      EXPECT_EQ(status.st_uid, ::geteuid()) << level;
      EXPECT_EQ(status.st_mode & 022, 0u) << level;
    }
    // The scene is left as it was, and the next web process gets the same fresh folder.
    if (fs::is_directory(usual)) {
      EXPECT_FALSE(fs::exists(usual / kWebExtensionFile));
    }
    EXPECT_EQ(placement.prepare(), folder);
    auto after = names_in(usual.parent_path());
    std::erase(after, folder.filename().string());
    EXPECT_EQ(after, before);
  }
}

TEST(WebExtension, ARuntimeFolderThatCannotBeMadeIsAnError) {
  snl::testing::TempDir temp;
  std::ofstream(temp.path() / "berkas") << "bukan folder";
  WebExtensionFolder placement(kLibrary, temp.path() / "berkas", kApp);
  EXPECT_THROW(placement.prepare(), std::system_error);
}

}  // namespace
