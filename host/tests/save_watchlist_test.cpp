#include "commands/save_watchlist.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/support/file_content.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using snl::commands::save_watchlist;

TEST(SaveWatchlist, StoresTheTextByteForByteInAFolderItCreatesAndLeavesNoTemporaryFile) {
  snl::testing::TempDir home;
  const auto folder = home.path() / "data" / "com.veltra.nontaru-desktop";
  for (const std::string text :
       std::initializer_list<const char*>{"{}", "bukan JSON sama sekali", "{\"title\":\"Ōshi ✓\"}"}) {
    EXPECT_FALSE(save_watchlist(folder, text));
    EXPECT_EQ(snl::testing::read_text(folder / "watchlist.json"), text);
    EXPECT_FALSE(fs::exists(folder / "watchlist.json.tmp"));
  }
}

TEST(SaveWatchlist, KeepsTheOldFileWhenTheNewOneCannotBeWritten) {
  snl::testing::TempDir folder;
  ASSERT_FALSE(save_watchlist(folder.path(), "{\"lama\":true}"));
  fs::create_directory(folder.path() / "watchlist.json.tmp");  // the temporary file cannot be opened
  const auto failure = save_watchlist(folder.path(), "{}");
  ASSERT_TRUE(failure);
  EXPECT_EQ(*failure, std::strerror(EISDIR));
  EXPECT_EQ(snl::testing::read_text(folder.path() / "watchlist.json"), "{\"lama\":true}");
}

TEST(SaveWatchlist, FailsWithTheSystemsTextWhenAFileStandsWhereTheFolderShouldBe) {
  snl::testing::TempDir home;
  std::ofstream(home.path() / "com.veltra.nontaru-desktop") << "in the way";
  const auto failure = save_watchlist(home.path() / "com.veltra.nontaru-desktop", "{}");
  ASSERT_TRUE(failure);
  EXPECT_EQ(*failure, std::strerror(ENOTDIR));
}

}  // namespace
