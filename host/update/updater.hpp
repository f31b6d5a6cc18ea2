#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/whole_fetch.hpp"
#include "update/manifest.hpp"

namespace snl::update {

struct UpdaterSettings {
  std::string endpoint;    // https address of "latest.json"
  std::string public_key;  // minisign public key (base64 of the key file)
  std::string current_version;
  std::string target;  // this platform's entry in the manifest, e.g. "linux-x86_64"
  std::filesystem::path executable;
  std::optional<std::string> extra_ca_file;
  std::string release_page{};  // where a user downloads a release when this copy cannot replace itself
  services::FetchLimits manifest_limits{std::size_t{1} << 20, 60};
  services::FetchLimits bundle_limits{std::size_t{512} << 20, 1800};
};

struct UpdateOffer {
  std::string version;
  std::optional<std::string> notes;
  std::optional<std::string> date;
  PlatformEntry bundle;
  // False for a copy the user cannot replace (installed by the package manager): the offer then
  // points to the release page instead of installing.
  bool installable = true;
  std::string release_page{};
};

// The self-updater. Both calls block and belong on a worker thread; failures are thrown as
// std::runtime_error with their text.
class Updater {
 public:
  explicit Updater(UpdaterSettings settings) : settings_(std::move(settings)) {}

  // What the manifest offers when it names a strictly higher version, or nothing. When the endpoint
  // yields no manifest the failure's text contains "valid release JSON".
  std::optional<UpdateOffer> check() const;

  // Downloads the offered bundle, verifies its signature (which must name the offered version in
  // its trusted comment) and only then replaces our executable.
  void install(const UpdateOffer& offer) const;

 private:
  UpdaterSettings settings_;
};

}  // namespace snl::update
