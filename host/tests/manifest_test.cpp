#include "update/manifest.hpp"

#include <gtest/gtest.h>

namespace {

using snl::update::Manifest;
using snl::update::parse_manifest;

TEST(Manifest, ReadsVersionNotesDateAndEachPlatformsBundle) {
  const auto parsed = parse_manifest(R"({
    "version": "0.4.1", "notes": "Perbaikan", "pub_date": "2026-12-01T10:00:00Z",
    "platforms": {
      "linux-x86_64": {"url": "https://example.com/sinelaya.gz", "signature": "untrusted comment: x\n..."},
      "windows-x86_64": {"url": "https://example.com/setup.exe", "signature": "sig"},
      "broken": {"url": 5},
      "also-broken": "text"
    }})");
  const auto& manifest = std::get<Manifest>(parsed);
  EXPECT_EQ(manifest.version, "0.4.1");
  EXPECT_EQ(manifest.notes, "Perbaikan");
  EXPECT_EQ(manifest.pub_date, "2026-12-01T10:00:00Z");
  ASSERT_EQ(manifest.platforms.size(), 2u);
  EXPECT_EQ(manifest.platforms.at("linux-x86_64").url, "https://example.com/sinelaya.gz");
  EXPECT_EQ(manifest.platforms.at("linux-x86_64").signature, "untrusted comment: x\n...");
}

TEST(Manifest, NotesAndDateAreOptional) {
  const auto manifest = std::get<Manifest>(parse_manifest(R"({"version":"v1.0.0","platforms":{}})"));
  EXPECT_FALSE(manifest.notes);
  EXPECT_FALSE(manifest.pub_date);
}

TEST(Manifest, RefusesADocumentThatIsNoManifest) {
  for (const char* text :
       {"", "null", "[]", "<html>404</html>", R"({"platforms":{}})", R"({"version":5,"platforms":{}})",
        R"({"version":"terbaru","platforms":{}})", R"({"version":"0.4.1"})",
        R"({"version":"0.4.1","platforms":[]})", R"({"version":"0.4.1","platforms":{})"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parse_manifest(text))) << text;
  }
}

}  // namespace
