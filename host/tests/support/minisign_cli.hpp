#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/file_content.hpp"

namespace snl::testing {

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
