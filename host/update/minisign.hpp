#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace snl::update {

struct PublicKey {
  std::array<unsigned char, 8> key_id{};
  std::array<unsigned char, 32> key{};
};

struct Signature {
  bool prehashed = true;  // "ED": signs the BLAKE2b-512 of the file; "Ed": the file itself
  std::array<unsigned char, 8> key_id{};
  std::array<unsigned char, 64> signature{};
  std::string trusted_comment;
  std::array<unsigned char, 64> global_signature{};
};

// A minisign public key, given as the key file's text or as the base64 of that text.
std::variant<PublicKey, std::string> parse_public_key(std::string_view text);

// A minisign signature file: untrusted comment, signature line, trusted comment, global signature.
std::variant<Signature, std::string> parse_signature(std::string_view text);

// Why the signature cannot be ours (another key made it), or nothing.
std::optional<std::string> refuse_signer(const PublicKey& key, const Signature& signature);

// Checks the file's signature and the signature over the trusted comment; answers why not, or nothing.
std::optional<std::string> verify(const PublicKey& key, const Signature& signature, std::string_view file);

}  // namespace snl::update
