#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace snl::testing {

inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A key pair made by Debian's real minisign tool, in `folder` as <name>.pub and <name>.key.
struct MinisignKey {
  std::filesystem::path folder;
  std::string name;

  static MinisignKey make(const std::filesystem::path& folder, const std::string& name) {
    const auto command = "minisign -G -W -f -p '" + (folder / (name + ".pub")).string() + "' -s '" +
                         (folder / (name + ".key")).string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("minisign could not make a key");
    return {folder, name};
  }

  std::string public_key_file() const { return read_text(folder / (name + ".pub")); }

  // Signs the file (prehashed, minisign's default, unless `legacy`) and answers the signature's text.
  std::string sign(const std::filesystem::path& file, const std::string& trusted_comment,
                   bool legacy = false) const {
    const auto command = std::string("minisign -S ") + (legacy ? "-l " : "") + "-s '" +
                         (folder / (name + ".key")).string() + "' -m '" + file.string() + "' -t '" +
                         trusted_comment + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("minisign could not sign");
    return read_text(file.string() + ".minisig");
  }
};

}  // namespace snl::testing
