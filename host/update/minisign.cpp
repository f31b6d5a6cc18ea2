#include "update/minisign.hpp"

#include <sodium.h>

#include <vector>

namespace snl::update {
namespace {

std::optional<std::vector<unsigned char>> from_base64(std::string_view text) {
  std::vector<unsigned char> bytes(text.size());
  std::size_t length = 0;
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0)
    return std::nullopt;
  bytes.resize(length);
  return bytes;
}

// The lines of a text, without their line ends; a final empty line is dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

template <std::size_t N>
void copy_into(std::array<unsigned char, N>& target, const std::vector<unsigned char>& bytes,
               std::size_t from) {
  std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(from + N), target.begin());
}

constexpr std::string_view kTrustedPrefix = "trusted comment: ";

}  // namespace

std::variant<PublicKey, std::string> parse_public_key(std::string_view text) {
  std::string file(text);
  if (file.find("untrusted comment:") == std::string::npos) {
    const auto decoded = from_base64(text);
    if (!decoded) return std::string("public key: not base64");
    file.assign(decoded->begin(), decoded->end());
  }
  const auto lines = lines_of(file);
  if (lines.size() != 2 || !lines[0].starts_with("untrusted comment:"))
    return std::string("public key: not a key file");
  const auto key = from_base64(lines[1]);
  if (!key || key->size() != 42 || (*key)[0] != 'E' || (*key)[1] != 'd')
    return std::string("public key: not an Ed25519 minisign key");
  PublicKey parsed;
  copy_into(parsed.key_id, *key, 2);
  copy_into(parsed.key, *key, 10);
  return parsed;
}

std::variant<Signature, std::string> parse_signature(std::string_view text) {
  const auto lines = lines_of(text);
  if (lines.size() != 4 || !lines[0].starts_with("untrusted comment:") ||
      !lines[2].starts_with(kTrustedPrefix))
    return std::string("signature: not a minisign signature file");
  const auto signature = from_base64(lines[1]);
  if (!signature || signature->size() != 74 || (*signature)[0] != 'E' ||
      ((*signature)[1] != 'D' && (*signature)[1] != 'd'))
    return std::string("signature: unknown signature algorithm");
  const auto global = from_base64(lines[3]);
  if (!global || global->size() != 64) return std::string("signature: malformed trusted comment signature");
  Signature parsed;
  parsed.prehashed = (*signature)[1] == 'D';
  copy_into(parsed.key_id, *signature, 2);
  copy_into(parsed.signature, *signature, 10);
  parsed.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
  copy_into(parsed.global_signature, *global, 0);
  return parsed;
}

std::optional<std::string> refuse_signer(const PublicKey& key, const Signature& signature) {
  if (key.key_id != signature.key_id) return "signature: made with another key";
  return std::nullopt;
}

std::optional<std::string> verify(const PublicKey& key, const Signature& signature, std::string_view file) {
  if (sodium_init() < 0) return "signature: the crypto library cannot start";
  if (auto problem = refuse_signer(key, signature)) return problem;
  std::array<unsigned char, crypto_generichash_BYTES_MAX> digest{};
  auto signed_bytes = reinterpret_cast<const unsigned char*>(file.data());
  auto signed_size = file.size();
  if (signature.prehashed) {
    crypto_generichash(digest.data(), digest.size(), signed_bytes, signed_size, nullptr, 0);
    signed_bytes = digest.data();
    signed_size = digest.size();
  }
  if (crypto_sign_verify_detached(signature.signature.data(), signed_bytes, signed_size, key.key.data()) != 0)
    return "signature: the file does not match its signature";
  std::vector<unsigned char> global(signature.signature.begin(), signature.signature.end());
  global.insert(global.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
  if (crypto_sign_verify_detached(signature.global_signature.data(), global.data(), global.size(),
                                  key.key.data()) != 0)
    return "signature: the trusted comment does not match its signature";
  return std::nullopt;
}

}  // namespace snl::update
