#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "grant/picked_paths.hpp"
#include "services/text_files.hpp"
#include "tests/support/file_content.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using snl::grant::PickedPaths;

class PickedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_.path() / "backups");
    std::ofstream(picked_) << "cadangan";
    std::ofstream(secret_) << "rahasia";
    paths_.remember(picked_);
  }
  snl::testing::TempDir folder_;
  fs::path picked_ = folder_.path() / "backups" / "cadangan.json";
  fs::path secret_ = folder_.path() / "secret.txt";
  PickedPaths paths_;
};

TEST_F(PickedFiles, APickedPathCanBeReadAndWritten) {
  const auto location = paths_.resolve(picked_.string());
  ASSERT_TRUE(location);
  EXPECT_EQ(snl::services::read_whole_file(*location), "cadangan");
  snl::services::write_whole_text_file(*location, "baru");
  EXPECT_EQ(snl::testing::read_text(picked_), "baru");
}

TEST_F(PickedFiles, OnlyTheExactPickedTextMatches) {
  const auto base = folder_.path().string();
  for (const auto& other : {base + "/backups/../backups/cadangan.json", base + "/backups/./cadangan.json",
                            base + "//backups/cadangan.json", base + "/backups/cadangan.json/",
                            std::string("backups/cadangan.json"), secret_.string(), std::string()}) {
    EXPECT_FALSE(paths_.resolve(other)) << other;
  }
}

TEST_F(PickedFiles, ASymbolicLinkToAPickedFileIsNotThePickedFile) {
  const auto link = folder_.path() / "link.json";
  fs::create_symlink(picked_, link);
  EXPECT_FALSE(paths_.resolve(link.string()));
}

TEST_F(PickedFiles, AFileSwappedForALinkAfterThePickIsRefused) {
  const auto location = *paths_.resolve(picked_.string());
  fs::remove(picked_);
  fs::create_symlink(secret_, picked_);
  EXPECT_THROW(snl::services::read_whole_file(location), std::runtime_error);
  EXPECT_THROW(snl::services::write_whole_text_file(location, "ditimpa"), std::runtime_error);
  EXPECT_EQ(snl::testing::read_text(secret_), "rahasia");
}

TEST_F(PickedFiles, AFolderSwappedForALinkAfterThePickIsRefused) {
  const auto location = *paths_.resolve(picked_.string());
  const auto elsewhere = folder_.path() / "elsewhere";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere / "cadangan.json") << "bukan ini";
  fs::rename(folder_.path() / "backups", folder_.path() / "moved");
  fs::create_symlink(elsewhere, folder_.path() / "backups");
  EXPECT_THROW(snl::services::read_whole_file(location), std::runtime_error);
}

TEST_F(PickedFiles, ASavedPathThatDoesNotExistYetIsCreatedOnWrite) {
  const auto fresh = folder_.path() / "backups" / "baru.json";
  paths_.remember(fresh);
  snl::services::write_whole_text_file(*paths_.resolve(fresh.string()), "{\"version\":1}");
  EXPECT_EQ(snl::testing::read_text(fresh), "{\"version\":1}");
}

TEST_F(PickedFiles, AFifoSwappedInForThePickFailsAtOnceInsteadOfBlocking) {
  const auto location = *paths_.resolve(picked_.string());
  fs::remove(picked_);
  ASSERT_EQ(::mkfifo(picked_.c_str(), 0600), 0);
  for (const auto& use :
       std::vector<std::function<void()>>{[&] { snl::services::read_whole_file(location); },
                                          [&] { snl::services::write_whole_text_file(location, "x"); }}) {
    auto attempt = std::async(std::launch::async, [&] {
      try {
        use();
        return std::string("succeeded");
      } catch (const std::runtime_error& error) {
        return std::string(error.what());
      }
    });
    if (attempt.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      // Let the blocked call through so the test can end, then fail it.
      const int peer = ::open(picked_.c_str(), O_RDWR | O_NONBLOCK);
      attempt.wait();
      ::close(peer);
      FAIL() << "blocked on a FIFO";
    }
    EXPECT_NE(attempt.get(), "succeeded");
  }
}

TEST_F(PickedFiles, AFileLargerThanTheLimitIsRefused) {
  const auto location = *paths_.resolve(picked_.string());
  EXPECT_EQ(snl::services::read_whole_file(location, 8), "cadangan");
  try {
    snl::services::read_whole_file(location, 7);
    FAIL() << "read past the limit";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("larger than 7 bytes"), std::string::npos) << error.what();
  }
}

}  // namespace
