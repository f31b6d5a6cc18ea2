/*
 * Exercises replacing a file in one step: a success leaves the new bytes, a failure leaves the old
 * ones, and neither leaves a temporary file. Each test works in its own temporary folder and
 * counts the entries at the end to catch leftovers.
 */
#include "platform/file_descriptor.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <system_error>

#include "tests/support/file_content.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using snl::platform::replace_file;
using snl::platform::ReplaceOptions;

std::size_t entries_in(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(ReplaceFile, PutsTheNewBytesInPlaceKeepingTheOldPermissionsAndNoTemporaryFile) {
  snl::testing::TempDir folder;
  const auto target = folder.path() / "cadangan.json";
  std::ofstream(target) << "lama";
  // Owner-only access differs from the usual mode of a new file, so the check below shows that the
  // old permissions were carried over.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  // The length of 10 covers four letters, the NUL and five more; without it the string would stop
  // at the NUL.
  replace_file(target, std::string("baru\0biner", 10));
  EXPECT_EQ(snl::testing::read_text(target), std::string("baru\0biner", 10));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(entries_in(folder.path()), 1u);

  ReplaceOptions executable;
  executable.mode = 0755;
  // The literal is split because "\x7fE" would be read as one longer hex escape.
  replace_file(folder.path() / "program",
               "\x7f"
               "ELF",
               executable);
  EXPECT_EQ(fs::status(folder.path() / "program").permissions() & fs::perms::all, fs::perms(0755));
}

TEST(ReplaceFile, AFailedWriteLeavesTheOldFileAndRemovesTheTemporaryOne) {
  snl::testing::TempDir folder;
  const auto target = folder.path() / "watchlist.json";
  std::ofstream(target) << "{\"lama\":true}";
  // A file size limit makes the write itself fail part way, as a full disk would.
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
  rlimit previous{};
  ::getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  // Only the soft limit drops, so it can be raised again afterwards. The 4096 bytes written below
  // go well past 8.
  small.rlim_cur = 8;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // Covers both an empty temporary name and a given one, as each has to be cleaned up.
  for (const auto* temporary : {"", "watchlist.json.tmp"}) {
    ReplaceOptions options;
    options.temporary_name = temporary;
    EXPECT_THROW(replace_file(target, std::string(4096, 'x'), options), std::system_error) << temporary;
  }
  ::setrlimit(RLIMIT_FSIZE, &previous);
  // Limit and handler belong to the whole process, so they are put back before later tests write
  // files.
  std::signal(SIGXFSZ, previous_handler);
  EXPECT_EQ(snl::testing::read_text(target), "{\"lama\":true}");
  EXPECT_EQ(entries_in(folder.path()), 1u);
}

TEST(ReplaceFile, WithoutLinksRefusesATargetThatIsOne) {
  snl::testing::TempDir folder;
  const auto secret = folder.path() / "rahasia.txt";
  std::ofstream(secret) << "rahasia";
  fs::create_symlink(secret, folder.path() / "link.json");
  ReplaceOptions options;
  options.no_links = true;
  EXPECT_THROW(replace_file(folder.path() / "link.json", "ditimpa", options), std::system_error);
  EXPECT_TRUE(fs::is_symlink(folder.path() / "link.json"));
  EXPECT_EQ(snl::testing::read_text(secret), "rahasia");
  // The two entries are the secret and the link.
  EXPECT_EQ(entries_in(folder.path()), 2u);
}

}  // namespace
