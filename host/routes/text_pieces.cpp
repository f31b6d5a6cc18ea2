#include "routes/text_pieces.hpp"

#include <glib.h>

#include <string_view>

namespace snl::routes {

std::size_t whole_characters(std::string_view bytes) {
  // A sequence is at most four bytes, so only the last three can start one still waiting for bytes.
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: its lead is further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? bytes.size() - back : bytes.size();
  }
  return bytes.size();
}

std::string TextPieces::take(std::string bytes) {
  if (binary_) {
    waiting_.append(bytes);
    return {};
  }
  std::string text = waiting_.empty() ? std::move(bytes) : std::move(waiting_) + bytes;
  const auto whole = whole_characters(text);
  if (!g_utf8_validate_len(text.data(), whole, nullptr)) {
    binary_ = true;
    waiting_ = std::move(text);
    return {};
  }
  waiting_.assign(text, whole);
  text.resize(whole);
  return text;
}

void TextPieces::end() {
  if (!waiting_.empty()) binary_ = true;
}

}  // namespace snl::routes
