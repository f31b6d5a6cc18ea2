#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_descriptor.hpp"

namespace snl::services {

// Whether bytes that come in pieces are UTF-8 text without NUL, judged as they come: a letter cut
// between two pieces is judged once its last byte is in.
class TextCheck {
 public:
  void take(std::string_view bytes);
  // The bytes have ended: a letter left cut short makes them not text.
  void end();
  bool text() const { return text_; }

 private:
  std::string waiting_;  // the first bytes of a letter cut off
  bool text_ = true;
};

// How many of `bytes` come before a UTF-8 sequence the end cuts short.
std::size_t whole_characters(std::string_view bytes);

// A whole response body in an anonymous file, sealed so nothing changes it any more, and whether it
// is text.
struct HttpBody {
  platform::FileDescriptor file;
  std::size_t size = 0;
  bool text = true;
};

// Keeps a response body in an anonymous file as it arrives, so it can reach the web process as a
// descriptor to map, never copied through messages. The file's pages are taken by the kernel as it
// writes, not faulted in one by one.
class BodyFile {
 public:
  // Failures throw std::system_error.
  BodyFile();
  void append(std::string_view bytes);
  std::size_t size() const { return size_; }
  // Ends the body: no write, shrinking or growing can reach the file after this.
  HttpBody finish() &&;

 private:
  platform::FileDescriptor file_;
  std::size_t size_ = 0;
  TextCheck text_;
};

}  // namespace snl::services
