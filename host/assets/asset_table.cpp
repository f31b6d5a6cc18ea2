#include "assets/asset_table.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace snl::assets {

std::string content_type_for(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTypes{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".webp", "image/webp"},
      {".ico", "image/x-icon"},
  }};
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
    const auto ext = path.substr(dot);
    for (const auto& [known, type] : kTypes) {
      if (known == ext) return std::string(type);
    }
  }
  return "application/octet-stream";
}

std::vector<unsigned char> decompress(const EmbeddedAsset& asset) {
  std::vector<unsigned char> out(asset.size);
  std::size_t out_size = out.size();
  const auto result =
      BrotliDecoderDecompress(asset.compressed.size(), asset.compressed.data(), &out_size, out.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || out_size != asset.size) {
    throw std::runtime_error("embedded asset is corrupt: " + std::string(asset.path));
  }
  return out;
}

AssetTable::AssetTable(std::span<const EmbeddedAsset> assets)
    : assets_(assets), document_(find("/index.html")) {
  if (document_ == nullptr) throw std::runtime_error("the embedded interface has no /index.html");
}

const EmbeddedAsset* AssetTable::find(std::string_view path) const {
  const auto it = std::ranges::find(assets_, path, &EmbeddedAsset::path);
  return it == assets_.end() ? nullptr : &*it;
}

ServedAsset AssetTable::serve(std::string_view request_path) const {
  const auto cut = request_path.find_first_of("?#");
  const auto path = request_path.substr(0, cut);
  const EmbeddedAsset* asset = find(path);
  if (asset == nullptr) asset = document_;
  return {asset->path, content_type_for(asset->path), decompress(*asset)};
}

}  // namespace snl::assets
