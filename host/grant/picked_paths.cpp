#include "grant/picked_paths.hpp"

#include <algorithm>

namespace snl::grant {
namespace {

bool is_plain_absolute(const std::filesystem::path& path) {
  if (!path.is_absolute() || !path.has_filename()) return false;
  return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".." || part == "."; });
}

}  // namespace

void PickedPaths::remember(const std::filesystem::path& picked) {
  if (!is_plain_absolute(picked)) return;
  std::error_code error;
  const auto folder = std::filesystem::canonical(picked.parent_path(), error);
  if (error) return;
  picked_.insert_or_assign(picked.string(), folder / picked.filename());
}

std::optional<std::filesystem::path> PickedPaths::resolve(std::string_view requested) const {
  const auto found = picked_.find(requested);
  if (found == picked_.end()) return std::nullopt;
  return found->second;
}

}  // namespace snl::grant
