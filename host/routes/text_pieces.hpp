#pragma once

#include <string>

namespace snl::routes {

// Cuts a body that arrives in pieces into texts the page can take as they come: each ends on a
// whole UTF-8 character, and the first bytes of a character cut off wait for the rest. From the
// first piece that is not text (invalid UTF-8, or a NUL, which no page of text holds), that piece
// and every byte after it are held as binary instead.
class TextPieces {
 public:
  // The next bytes of the body; returns the text that can go now (empty when none can).
  std::string take(std::string bytes);
  // The body has ended: a character left cut short makes the end binary.
  void end();

  bool binary() const { return binary_; }
  // The binary part: the bytes from the first that were not text to the end.
  std::string& held() { return waiting_; }

 private:
  std::string waiting_;  // a character's first bytes, or once binary, everything since
  bool binary_ = false;
};

// How many of `bytes` come before a UTF-8 sequence the end cuts short.
std::size_t whole_characters(std::string_view bytes);

}  // namespace snl::routes
