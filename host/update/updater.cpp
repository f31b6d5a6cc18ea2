#include "update/updater.hpp"

#include <sstream>
#include <stdexcept>

#include "services/whole_fetch.hpp"
#include "update/installer.hpp"
#include "update/minisign.hpp"
#include "update/version.hpp"

namespace snl::update {
namespace {

template <typename T>
T or_throw(std::variant<T, std::string> parsed) {
  if (auto* problem = std::get_if<std::string>(&parsed)) throw std::runtime_error(*problem);
  return std::get<T>(std::move(parsed));
}

// The manifest is not signed, so an old signed bundle could be served as a new version; the
// release's trusted comment names its version, and it has to be the one we are installing.
bool names_version(const std::string& trusted_comment, const std::string& version) {
  std::istringstream words(trusted_comment);
  for (std::string word; words >> word;)
    if (word == "version:" + version) return true;
  return false;
}

}  // namespace

std::optional<UpdateOffer> Updater::check() const {
  const auto answer =
      services::fetch_whole(settings_.endpoint, settings_.extra_ca_file, settings_.manifest_limits);
  if (answer.status < 200 || answer.status > 299)
    throw std::runtime_error("Could not fetch a valid release JSON from the remote (status " +
                             std::to_string(answer.status) + ")");
  const auto manifest = or_throw(parse_manifest(answer.body));
  const auto offered = parse_version(manifest.version);
  const auto running = parse_version(settings_.current_version);
  if (!offered || !running || !is_newer(*offered, *running)) return std::nullopt;
  const auto entry = manifest.platforms.find(settings_.target);
  if (entry == manifest.platforms.end())
    throw std::runtime_error("the release has no bundle for " + settings_.target);
  return UpdateOffer{manifest.version,
                     manifest.notes,
                     manifest.pub_date,
                     entry->second,
                     can_replace_executable(settings_.executable),
                     settings_.release_page};
}

void Updater::install(const UpdateOffer& offer) const {
  // Nothing to download for a copy that cannot be replaced.
  if (!offer.installable)
    throw std::runtime_error("this copy cannot be replaced: install the release from its page");
  const auto key = or_throw(parse_public_key(settings_.public_key));
  const auto signature = or_throw(parse_signature(offer.bundle.signature));
  // Known before a byte of the bundle is fetched: no reason to download what cannot verify.
  if (auto problem = refuse_signer(key, signature)) throw std::runtime_error(*problem);
  const auto answer =
      services::fetch_whole(offer.bundle.url, settings_.extra_ca_file, settings_.bundle_limits);
  if (answer.status < 200 || answer.status > 299)
    throw std::runtime_error("update bundle: download failed with status " + std::to_string(answer.status));
  if (auto problem = verify(key, signature, answer.body)) throw std::runtime_error(*problem);
  if (!names_version(signature.trusted_comment, offer.version))
    throw std::runtime_error("signature: the bundle is not signed as version " + offer.version);
  replace_executable(settings_.executable, unpack_bundle(answer.body));
}

}  // namespace snl::update
