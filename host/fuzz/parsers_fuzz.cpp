// libFuzzer target for everything that reads outside input before any check: the bridge's request
// decoding and argument checks, the release manifest, and minisign keys and signatures.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bridge/parameters.hpp"
#include "bridge/request.hpp"
#include "update/manifest.hpp"
#include "update/minisign.hpp"
#include "update/version.hpp"

namespace {

const std::vector<snl::bridge::Param> kEveryKind = {
    {"title", snl::bridge::ParamType::kText},         {"path", snl::bridge::ParamType::kOptionalText},
    {"id", snl::bridge::ParamType::kInteger},         {"headers", snl::bridge::ParamType::kTextMap},
    {"filters", snl::bridge::ParamType::kFilterList},
};

void request(std::string_view text) {
  const auto decoded = snl::bridge::decode_request(text);
  if (const auto* parsed = std::get_if<snl::bridge::Request>(&decoded))
    (void)snl::bridge::check_arguments(parsed->command, kEveryKind, parsed->args);
}

void manifest(std::string_view text) {
  const auto parsed = snl::update::parse_manifest(text);
  if (const auto* found = std::get_if<snl::update::Manifest>(&parsed)) {
    const auto offered = snl::update::parse_version(found->version);
    const auto running = snl::update::parse_version("0.4.0");
    if (offered && running) (void)snl::update::is_newer(*offered, *running);
  }
}

void signature(std::string_view text) {
  const auto key = snl::update::parse_public_key(text);
  const auto parsed = snl::update::parse_signature(text);
  if (const auto* found = std::get_if<snl::update::Signature>(&parsed)) {
    const snl::update::PublicKey some_key{found->key_id, {}};
    (void)snl::update::verify(some_key, *found, text);
  }
  (void)key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      request(text);
      break;
    case 1:
      manifest(text);
      break;
    default:
      signature(text);
      break;
  }
  return 0;
}
