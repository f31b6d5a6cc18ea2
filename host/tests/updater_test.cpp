#include "update/updater.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/https_standin.hpp"
#include "tests/support/minisign_cli.hpp"
#include "tests/support/temp_dir.hpp"
#include "update/installer.hpp"

namespace {

namespace fs = std::filesystem;
using snl::testing::read_text;
using snl::update::Updater;
using snl::update::UpdaterSettings;

constexpr const char* kOldProgram =
    "\x7f"
    "ELF the running program";

// A release folder served by a loopback HTTPS stand-in: bundles made from a real program with gzip,
// signed by the real minisign tool, and manifests naming them.
class UpdaterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new snl::testing::TempDir();
    fs::create_directories(files());
    release_ = new snl::testing::MinisignKey(snl::testing::MinisignKey::make(folder_->path(), "release"));
    stranger_ = new snl::testing::MinisignKey(snl::testing::MinisignKey::make(folder_->path(), "stranger"));
    fs::copy_file("/bin/true", folder_->path() / "new-program");
    bundle("good.gz", "0.4.1", *release_);
    bundle("stranger.gz", "0.4.1", *stranger_);
    bundle("candidate.gz", "0.4.1-rc.1", *release_);
    std::ofstream(folder_->path() / "garbage") << "not a program";
    bundle("garbage.gz", "0.4.1", *release_, "garbage");
    server_ = new snl::testing::HttpsStandIn(files().string());
  }
  static void TearDownTestSuite() {
    delete server_;
    delete release_;
    delete stranger_;
    delete folder_;
  }

  void SetUp() override {
    fs::create_directories(install_.path() / "bin");
    std::ofstream(executable(), std::ios::binary) << kOldProgram;
  }

  static fs::path files() { return folder_->path() / "files"; }
  fs::path executable() const { return install_.path() / "bin" / "sinelaya"; }

  static void bundle(const std::string& name, const std::string& version,
                     const snl::testing::MinisignKey& key, const std::string& program = "new-program") {
    const auto path = files() / name;
    const auto command = "gzip -c '" + (folder_->path() / program).string() + "' > '" + path.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    key.sign(path, "version:" + version + " file:" + name);
  }

  // Serves a manifest offering `bundle_name` as `version`, with the signature made for `signed_name`;
  // answers its address.
  static std::string manifest(const std::string& version, const std::string& bundle_name,
                              const std::string& signed_name = "") {
    const auto signature_of = signed_name.empty() ? bundle_name : signed_name;
    const auto name = "latest-" + version + "-" + bundle_name + "-" + signature_of + ".json";
    const nlohmann::json document = {
        {"version", version},
        {"notes", "Perbaikan kecil"},
        {"pub_date", "2026-12-01T10:00:00Z"},
        {"platforms",
         {{"linux-x86_64",
           {{"url", server_->url("/files/" + bundle_name)},
            {"signature", read_text(files() / (signature_of + ".minisig"))}}},
          {"windows-x86_64", {{"url", server_->url("/files/setup.exe")}, {"signature", "x"}}}}}};
    std::ofstream(files() / name) << document.dump();
    return server_->url("/files/" + name);
  }

  UpdaterSettings settings(const std::string& endpoint) const {
    return UpdaterSettings{endpoint,     read_text(folder_->path() / "release.pub"),
                           "0.4.0",      "linux-x86_64",
                           executable(), server_->ca_file()};
  }
  Updater updater(const std::string& endpoint) const { return Updater(settings(endpoint)); }

  // The check of `settings` fails with a text containing `expected`.
  static void expect_check_fails(const UpdaterSettings& settings, const std::string& expected) {
    try {
      Updater(settings).check();
      ADD_FAILURE() << "no failure, expected " << expected;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
  }

  std::string installed() const { return read_text(executable()); }

  // Installing the offer of `endpoint` fails with a text containing `expected`, and nothing changes.
  void expect_refused(const std::string& endpoint, const std::string& expected) const {
    expect_refused(settings(endpoint), expected);
  }
  void expect_refused(const UpdaterSettings& settings, const std::string& expected) const {
    const auto offer = Updater(settings).check();
    ASSERT_TRUE(offer);
    try {
      Updater(settings).install(*offer);
      ADD_FAILURE() << "installed";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
    EXPECT_EQ(installed(), kOldProgram);
    EXPECT_EQ(std::distance(fs::directory_iterator(executable().parent_path()), fs::directory_iterator()), 1);
  }

  snl::testing::TempDir install_;
  static snl::testing::TempDir* folder_;
  static snl::testing::MinisignKey* release_;
  static snl::testing::MinisignKey* stranger_;
  static snl::testing::HttpsStandIn* server_;
};

snl::testing::TempDir* UpdaterTest::folder_ = nullptr;
snl::testing::MinisignKey* UpdaterTest::release_ = nullptr;
snl::testing::MinisignKey* UpdaterTest::stranger_ = nullptr;
snl::testing::HttpsStandIn* UpdaterTest::server_ = nullptr;

TEST_F(UpdaterTest, OffersOnlyAStrictlyHigherVersionForThisPlatform) {
  const auto offer = updater(manifest("0.4.1", "good.gz")).check();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->version, "0.4.1");
  EXPECT_EQ(offer->notes, "Perbaikan kecil");
  EXPECT_EQ(offer->date, "2026-12-01T10:00:00Z");
  EXPECT_EQ(offer->bundle.url, server_->url("/files/good.gz"));
  EXPECT_FALSE(updater(manifest("0.4.0", "good.gz")).check());
  EXPECT_FALSE(updater(manifest("0.3.9", "good.gz")).check());
}

TEST_F(UpdaterTest, NoManifestAtTheEndpointFailsWithTheValidReleaseJsonText) {
  try {
    updater(server_->url("/files/nothing-published.json")).check();
    FAIL() << "no failure";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("valid release JSON"), std::string::npos) << error.what();
  }
}

TEST_F(UpdaterTest, AMalformedManifestOrAnUnreachableEndpointIsARealFailure) {
  std::ofstream(files() / "broken.json") << "{\"version\":";
  for (const auto& endpoint :
       {server_->url("/files/broken.json"), std::string("https://127.0.0.1:1/latest.json")}) {
    try {
      updater(endpoint).check();
      ADD_FAILURE() << endpoint;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()).find("valid release JSON"), std::string::npos) << error.what();
    }
  }
}

TEST_F(UpdaterTest, InstallsAVerifiedBundleByReplacingTheExecutable) {
  const auto endpoint = manifest("0.4.1", "good.gz");
  updater(endpoint).install(*updater(endpoint).check());
  EXPECT_EQ(installed(), read_text("/bin/true"));
  EXPECT_EQ(fs::status(executable()).permissions() & fs::perms::all, fs::perms(0755));
  EXPECT_EQ(std::distance(fs::directory_iterator(executable().parent_path()), fs::directory_iterator()), 1);
}

TEST_F(UpdaterTest, RefusesABundleSignedWithAnotherKeyBeforeDownloadingIt) {
  expect_refused(manifest("0.4.1", "stranger.gz"), "another key");
  // The key id is in the manifest's signature: a bundle that cannot verify is not even fetched.
  expect_refused(manifest("0.4.1", "never-published.gz", "stranger.gz"), "another key");
}

TEST_F(UpdaterTest, AManifestOrBundleOverItsSizeLimitIsRefused) {
  auto small = settings(manifest("0.4.1", "good.gz"));
  small.manifest_limits.max_bytes = 100;
  expect_check_fails(small, "larger than allowed");
  small = settings(manifest("0.4.1", "good.gz"));
  small.bundle_limits.max_bytes = 100;
  expect_refused(small, "larger than allowed");
}

TEST_F(UpdaterTest, ASlowOrStalledServerEndsTheCheck) {
  auto slow = settings(server_->url("/trickle"));
  slow.manifest_limits.low_speed_seconds = 1;
  expect_check_fails(slow, "too slow");
  auto late = settings(server_->url("/slow-head?seconds=5"));
  late.manifest_limits.total_seconds = 1;
  expect_check_fails(late, "timed out");
}

TEST_F(UpdaterTest, RefusesAnOlderSignedBundleReplayedAsANewVersion) {
  expect_refused(manifest("0.4.2", "good.gz"), "not signed as version 0.4.2");
  // The version is matched whole: a release candidate's bundle is not the release.
  expect_refused(manifest("0.4.1", "candidate.gz"), "not signed as version 0.4.1");
}

TEST_F(UpdaterTest, RefusesASignedBundleThatIsNoProgram) {
  expect_refused(manifest("0.4.1", "garbage.gz"), "not a Linux program");
}

TEST_F(UpdaterTest, FailsCleanlyWhenTheProgramsFolderCannotBeWritten) {
  const auto endpoint = manifest("0.4.1", "good.gz");
  const auto offer = updater(endpoint).check();
  ASSERT_TRUE(offer);
  // /proc takes no new files, not even from root.
  const Updater locked(UpdaterSettings{endpoint, read_text(folder_->path() / "release.pub"), "0.4.0",
                                       "linux-x86_64", "/proc/sinelaya", server_->ca_file()});
  EXPECT_THROW(locked.install(*offer), std::runtime_error);
}

TEST_F(UpdaterTest, PointsToTheReleasePageWhenTheProgramsFolderCannotBeWritten) {
  const auto endpoint = manifest("0.4.1", "good.gz");
  const auto writable = updater(endpoint).check();
  ASSERT_TRUE(writable);
  EXPECT_TRUE(writable->installable);

  UpdaterSettings settings{endpoint,         read_text(folder_->path() / "release.pub"),
                           "0.4.0",          "linux-x86_64",
                           "/proc/sinelaya", server_->ca_file()};
  settings.release_page = "https://example.test/releases/latest";
  const Updater locked(settings);
  const auto offer = locked.check();
  ASSERT_TRUE(offer);
  EXPECT_FALSE(offer->installable);
  EXPECT_EQ(offer->release_page, "https://example.test/releases/latest");
  // Refused before anything is downloaded.
  try {
    locked.install(*offer);
    ADD_FAILURE() << "installed";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("install the release from its page"), std::string::npos)
        << error.what();
  }
}

TEST_F(UpdaterTest, ACopyTheSystemInstalledPointsToTheReleasePageEvenWhenItsFolderIsWritable) {
  const auto endpoint = manifest("0.4.1", "good.gz");
  std::vector<fs::path> system_copies = {"/usr/bin/sinelaya", "/usr/local/bin/sinelaya"};
  // A file a package owns outside /usr (root may write to /etc).
  if (fs::exists("/var/lib/dpkg/info/base-files.list")) system_copies.emplace_back("/etc/debian_version");
  // Reached through a link from a user's folder.
  fs::create_symlink("/usr/bin/true", install_.path() / "linked");
  system_copies.push_back(install_.path() / "linked");
  for (const auto& program : system_copies) {
    auto system = settings(endpoint);
    system.executable = program;
    // Only checked: were it installable, installing would write over a system file.
    const auto offer = Updater(system).check();
    ASSERT_TRUE(offer) << program;
    EXPECT_FALSE(offer->installable) << program;
  }
  // Wildcards in a name are only its letters.
  for (const fs::path& program : {fs::path("/usr.d/bin/sinelaya"), fs::path("/opt/usr/bin/sinelaya"),
                                  fs::path("/etc/debian_versio*"), fs::path("/etc/debian_versio[n]")})
    EXPECT_FALSE(snl::update::installed_by_the_system(program)) << program;
  EXPECT_FALSE(snl::update::installed_by_the_system(executable()));
}

}  // namespace
