#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace snl::assets {

// One file of the built interface, Brotli-compressed at build time.
struct EmbeddedAsset {
  std::string_view path;  // absolute, e.g. "/assets/index-abc.js"
  std::span<const unsigned char> compressed;
  std::size_t size;  // decompressed size
};

// The table the build generates from dist/.
std::span<const EmbeddedAsset> embedded_assets();

struct ServedAsset {
  std::string_view path;
  std::string content_type;
  std::vector<unsigned char> body;
};

// Content type for a file name, chosen by its extension.
std::string content_type_for(std::string_view path);

// Decompresses one asset; throws std::runtime_error when the stored bytes are corrupt.
std::vector<unsigned char> decompress(const EmbeddedAsset& asset);

class AssetTable {
 public:
  explicit AssetTable(std::span<const EmbeddedAsset> assets);

  const EmbeddedAsset* find(std::string_view path) const;

  // The asset a request path names, or the document for any path that names none, so that a
  // reload on an in-app address brings the interface back. Query and fragment are ignored.
  ServedAsset serve(std::string_view request_path) const;

 private:
  std::span<const EmbeddedAsset> assets_;
  const EmbeddedAsset* document_;
};

}  // namespace snl::assets
