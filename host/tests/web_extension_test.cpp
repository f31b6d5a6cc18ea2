#include "platform/web_extension.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/file_content.hpp"
#include "tests/support/temp_dir.hpp"
#include "web_extension/embedded_extension.hpp"

namespace {

namespace fs = std::filesystem;
using snl::platform::kWebExtensionFile;
using snl::platform::place_web_extension;

ino_t inode_of(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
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
  const auto base = temp.path() / "runtime" / "com.example.app";
  const std::string library = std::string(
      "\x7f"
      "ELF versi satu\0",
      16);

  const auto folder = place_web_extension(library, base);
  EXPECT_EQ(folder.parent_path(), base);
  EXPECT_TRUE(folder.filename().string().starts_with("web-extension-")) << folder;
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  const auto file = folder / kWebExtensionFile;
  EXPECT_EQ(snl::testing::read_text(file), library);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

  // A later start finds it whole and leaves it.
  const auto placed = inode_of(file);
  EXPECT_EQ(place_web_extension(library, base), folder);
  EXPECT_EQ(inode_of(file), placed);

  // A file cut short or changed there is put right.
  for (const std::string& spoilt : {library.substr(0, 5), library + "x",
                                    std::string("\x7f"
                                                "ELF versi dua\0\0",
                                                16)}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << spoilt;
    EXPECT_EQ(place_web_extension(library, base), folder);
    EXPECT_EQ(snl::testing::read_text(file), library) << spoilt;
  }

  // Another version gets a folder of its own, and the first one's stays as it was.
  const auto other = place_web_extension(
      "\x7f"
      "ELF versi dua",
      base);
  EXPECT_NE(other, folder);
  EXPECT_EQ(snl::testing::read_text(other / kWebExtensionFile),
            "\x7f"
            "ELF versi dua");
  EXPECT_EQ(snl::testing::read_text(file), library);
}

TEST(WebExtension, AFolderThatCannotBeMadeIsAnError) {
  snl::testing::TempDir temp;
  std::ofstream(temp.path() / "berkas") << "bukan folder";
  EXPECT_THROW(place_web_extension("\x7f"
                                   "ELF",
                                   temp.path() / "berkas"),
               std::system_error);
}

}  // namespace
