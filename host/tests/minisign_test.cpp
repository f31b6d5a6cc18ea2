#include "update/minisign.hpp"

#include <glib.h>
#include <gtest/gtest.h>

#include <fstream>

#include "ground/glib_handles.hpp"
#include "tests/support/minisign_cli.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using snl::update::parse_public_key;
using snl::update::parse_signature;
using snl::update::PublicKey;
using snl::update::Signature;

class Minisign : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new snl::testing::TempDir();
    std::ofstream(folder_->path() / "bundle.gz", std::ios::binary) << std::string("isi bundle\0\x01\x02", 13);
    release_ = new snl::testing::MinisignKey(snl::testing::MinisignKey::make(folder_->path(), "release"));
    stranger_ = new snl::testing::MinisignKey(snl::testing::MinisignKey::make(folder_->path(), "stranger"));
  }
  static void TearDownTestSuite() {
    delete release_;
    delete stranger_;
    delete folder_;
  }

  static PublicKey key(const snl::testing::MinisignKey& which) {
    return std::get<PublicKey>(parse_public_key(which.public_key_file()));
  }
  static std::string bundle() { return snl::testing::read_text(folder_->path() / "bundle.gz"); }
  static std::optional<std::string> check(const std::string& signature_text,
                                          const std::string& file = bundle()) {
    auto parsed = parse_signature(signature_text);
    if (auto* problem = std::get_if<std::string>(&parsed)) return *problem;
    return snl::update::verify(key(*release_), std::get<Signature>(parsed), file);
  }

  static snl::testing::TempDir* folder_;
  static snl::testing::MinisignKey* release_;
  static snl::testing::MinisignKey* stranger_;
};

snl::testing::TempDir* Minisign::folder_ = nullptr;
snl::testing::MinisignKey* Minisign::release_ = nullptr;
snl::testing::MinisignKey* Minisign::stranger_ = nullptr;

TEST_F(Minisign, AcceptsTheToolsPrehashedAndLegacySignatures) {
  const auto path = folder_->path() / "bundle.gz";
  EXPECT_EQ(check(release_->sign(path, "version:0.4.1 file:bundle.gz")), std::nullopt);
  EXPECT_EQ(check(release_->sign(path, "version:0.4.1 file:bundle.gz", /*legacy=*/true)), std::nullopt);
  EXPECT_EQ(std::get<Signature>(parse_signature(release_->sign(path, "version:0.4.1 file:bundle.gz")))
                .trusted_comment,
            "version:0.4.1 file:bundle.gz");
}

TEST_F(Minisign, RefusesATamperedFile) {
  const auto signature = release_->sign(folder_->path() / "bundle.gz", "version:0.4.1");
  auto tampered = bundle();
  tampered[3] ^= 1;
  EXPECT_EQ(check(signature, tampered), "signature: the file does not match its signature");
  EXPECT_EQ(check(signature, bundle() + "x"), "signature: the file does not match its signature");
}

TEST_F(Minisign, RefusesASignatureOfAnotherKey) {
  const auto signature = stranger_->sign(folder_->path() / "bundle.gz", "version:0.4.1");
  EXPECT_EQ(check(signature), "signature: made with another key");
}

TEST_F(Minisign, RefusesATamperedTrustedComment) {
  auto signature = release_->sign(folder_->path() / "bundle.gz", "version:0.4.0 file:bundle.gz");
  const auto at = signature.find("version:0.4.0");
  signature.replace(at, 13, "version:0.4.9");
  EXPECT_EQ(check(signature), "signature: the trusted comment does not match its signature");
}

TEST_F(Minisign, RefusesAMissingOrMalformedSignature) {
  const auto good = release_->sign(folder_->path() / "bundle.gz", "version:0.4.1");
  const auto without_global = good.substr(0, good.rfind('\n', good.size() - 2) + 1);
  for (const std::string& text :
       {std::string(), std::string("untrusted comment: x\n"), without_global,
        std::string("bukan tanda tangan\na\nb\nc\n"), good.substr(0, good.size() / 2)}) {
    EXPECT_TRUE(check(text)) << text;
  }
}

TEST_F(Minisign, ReadsThePublicKeyAsFileTextOrAsItsBase64) {
  const auto file = release_->public_key_file();
  const snl::glib::GCharPtr base64(
      g_base64_encode(reinterpret_cast<const guchar*>(file.data()), file.size()));
  ASSERT_EQ(std::string(base64.get()).size(), 152u);
  EXPECT_EQ(std::get<PublicKey>(parse_public_key(base64.get())).key, key(*release_).key);
  for (const char* text : {"", "bm90IGEga2V5", "untrusted comment: x\nAAAA\n", "!!!"})
    EXPECT_TRUE(std::holds_alternative<std::string>(parse_public_key(text))) << text;
}

}  // namespace
