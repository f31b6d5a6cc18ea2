/*
 * Compares the embedded interface files with the built folder on disk and checks how the table
 * answers paths. Expected bytes are read from SNL_DIST_DIR at run time, so the folder has to match
 * the one that was embedded.
 */
#include "assets/asset_table.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using snl::assets::AssetTable;
using snl::assets::embedded_assets;

// Finds an asset by the start and end of its path, so a test need not know the middle part of a
// built name. Gives an empty string when none matches.
std::string asset_named(const std::string& prefix, const std::string& suffix) {
  for (const auto& asset : embedded_assets()) {
    const std::string path(asset.path);
    if (path.starts_with(prefix) && path.ends_with(suffix)) return path;
  }
  return {};
}

std::vector<unsigned char> read_dist(const std::string& web_path) {
  std::ifstream in(std::string(SNL_DIST_DIR) + web_path, std::ios::binary);
  // A file that cannot be opened yields no bytes, which then differ from those of any non-empty
  // asset.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AssetTable, EmbedsEveryFileOfTheBuiltInterfaceByteForByte) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SNL_DIST_DIR)) {
    if (entry.is_regular_file()) ++files;
  }
  // The loop below walks only embedded assets, so a file left out of the table would show up in
  // this count alone.
  ASSERT_EQ(embedded_assets().size(), files);
  for (const auto& asset : embedded_assets()) {
    // The 64 bytes leave room for compression overhead on files that hardly shrink.
    EXPECT_LT(asset.compressed.size(), asset.size + 64) << asset.path;
    EXPECT_EQ(snl::assets::decompress(asset), read_dist(std::string(asset.path))) << asset.path;
  }
}

TEST(AssetTable, ServesAssetsByPathWithTheirContentType) {
  const AssetTable table(embedded_assets());
  const auto css = asset_named("/assets/index-", ".css");
  const auto script = asset_named("/assets/index-", ".js");
  const auto font = asset_named("/assets/barlow-400-latin-", ".woff2");
  // An empty name would be answered with the document, so the lookups must succeed before the
  // answers mean anything.
  ASSERT_FALSE(css.empty());
  ASSERT_FALSE(script.empty());
  ASSERT_FALSE(font.empty());

  EXPECT_EQ(table.serve(css).content_type, "text/css; charset=utf-8");
  EXPECT_EQ(table.serve(css).body, read_dist(css));
  EXPECT_EQ(table.serve(script).content_type, "text/javascript; charset=utf-8");
  EXPECT_EQ(table.serve(font).content_type, "font/woff2");
  // The query is dropped before the lookup, and the answer reports the bare path.
  EXPECT_EQ(table.serve(font + "?v=1").path, font);
}

TEST(AssetTable, AnyPathThatNamesNoAssetGetsTheDocument) {
  const AssetTable table(embedded_assets());
  const auto document = read_dist("/index.html");
  for (const char* path :
       {"/", "/index.html", "/manga", "/anime/x/extra", "/assets/missing.js", "/?q=naruto", ""}) {
    const auto served = table.serve(path);
    EXPECT_EQ(served.path, "/index.html") << path;
    EXPECT_EQ(served.content_type, "text/html; charset=utf-8") << path;
    EXPECT_EQ(served.body, document) << path;
  }
}

TEST(AssetTable, ContentTypeFollowsTheExtensionOfTheFileNameOnly) {
  EXPECT_EQ(snl::assets::content_type_for("/a.json"), "application/json");
  // The dot belongs to the folder here, so ".css" must not decide the type.
  EXPECT_EQ(snl::assets::content_type_for("/dir.css/file"), "application/octet-stream");
  EXPECT_EQ(snl::assets::content_type_for("/noext"), "application/octet-stream");
}

TEST(AssetTable, CorruptCompressedBytesAreAnError) {
  static const unsigned char junk[] = {1, 2, 3, 4};
  // Claims 100 bytes once decompressed, from four bytes of junk.
  const snl::assets::EmbeddedAsset broken{"/x.js", junk, 100};
  EXPECT_THROW(snl::assets::decompress(broken), std::runtime_error);
}

}  // namespace
