#include "services/body_file.hpp"

#include <fcntl.h>
#include <glib.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace snl::services {
namespace {

std::size_t sequence_length(unsigned char lead) {
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Valid UTF-8 without NUL. Pages are mostly ASCII, which is passed over eight bytes at a time; GLib,
// which goes byte by byte, judges only the letters beyond it, one by one.
bool valid_text(std::string_view bytes) {
  if (std::memchr(bytes.data(), 0, bytes.size()) != nullptr) return false;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  for (std::size_t at = 0; at < bytes.size();) {
    std::uint64_t word = 0;
    if (at + sizeof word <= bytes.size()) {
      std::memcpy(&word, bytes.data() + at, sizeof word);
      if ((word & kHighBits) == 0) {
        at += sizeof word;
        continue;
      }
    }
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const auto length = sequence_length(lead);
    if (lead < 0x80) {
      ++at;
    } else if (at + length > bytes.size() || !g_utf8_validate_len(bytes.data() + at, length, nullptr)) {
      return false;
    } else {
      at += length;
    }
  }
  return true;
}

int anonymous_file() {
  const int fd = memfd_create("snl-body", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot keep a response body");
  return fd;
}

}  // namespace

std::size_t whole_characters(std::string_view bytes) {
  // A sequence is at most four bytes, so only the last three can start one still waiting for bytes.
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: its lead is further back
    return sequence_length(byte) > back ? bytes.size() - back : bytes.size();
  }
  return bytes.size();
}

void TextCheck::take(std::string_view bytes) {
  if (!text_) return;
  if (!waiting_.empty()) {
    // Completes the letter cut off before going on; the rest of the bytes are judged on their own.
    const auto wanted = sequence_length(static_cast<unsigned char>(waiting_[0])) - waiting_.size();
    const auto taken = std::min(wanted, bytes.size());
    waiting_.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    if (taken < wanted) return;
    text_ = valid_text(waiting_);
    waiting_.clear();
    if (!text_) return;
  }
  const auto whole = whole_characters(bytes);
  text_ = valid_text(bytes.substr(0, whole));
  if (text_) waiting_.assign(bytes.substr(whole));
}

void TextCheck::end() {
  if (!waiting_.empty()) text_ = false;
}

BodyFile::BodyFile() : file_(anonymous_file()) {}

void BodyFile::append(std::string_view bytes) {
  file_.write_all(bytes);
  size_ += bytes.size();
  text_.take(bytes);
}

HttpBody BodyFile::finish() && {
  if (fcntl(file_.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
    throw std::system_error(errno, std::generic_category(), "cannot seal a response body");
  text_.end();
  return {std::move(file_), size_, text_.text()};
}

}  // namespace snl::services
