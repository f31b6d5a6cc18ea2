/*
 * Feeds bodies in pieces to the text check and to the file that stores them. The check must reach
 * the same verdict wherever the pieces are cut, so it has to carry an unfinished letter from one
 * piece to the next. The file must return the exact bytes and refuse changes after finish().
 */
#include "services/body_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using snl::services::BodyFile;
using snl::services::TextCheck;

const std::string kGrin = "\xF0\x9F\x98\x80";  // a four-byte letter

TEST(TextCheck, JudgesLettersCutBetweenPiecesOnceWholeAndAnyBytesThatAreNotText) {
  struct Case {
    const char* name;
    std::vector<std::string> arriving;  // the body's bytes as they come
    bool text;
  };
  // In "x\xF0" the last byte opens a four-byte letter, so three continuation bytes are still due;
  // the next piece brings them and then "y". NUL is valid UTF-8 yet counts as not text. C0 AF is
  // an overlong "/", ED A0 80 encodes the surrogate U+D800, and F4 90 80 80 would be U+110000, one
  // past the last code point.
  const std::vector<Case> cases = {
      {"plain text", {"abc", "def"}, true},
      {"nothing at all", {}, true},
      {"two-byte letter cut",
       {"a\xC5",
        "\x9D"
        "b"},
       true},
      {"four-byte letter cut after one byte", {"x\xF0", "\x9F\x98\x80y"}, true},
      {"four-byte letter cut after two bytes", {"x\xF0\x9F", "\x98\x80"}, true},
      {"four-byte letter cut after three bytes", {"x\xF0\x9F\x98", "\x80"}, true},
      {"one letter over three pieces", {"\xF0", "\x9F", "\x98\x80"}, true},
      {"a letter completed, then invalid bytes", {"\xC5", "\x9D\xFF"}, false},
      {"invalid after a text piece",
       {"ab",
        "c\xFF"
        "d",
        "ef"},
       false},
      {"NUL after a text piece", {"ab", "c\0d"s}, false},
      {"a cut letter that never completes", {"a\xC5", "x"}, false},
      {"a stray continuation byte", {"a\x80"}, false},
      {"an overlong letter", {"\xC0\xAF"}, false},
      {"the end cuts a letter short", {"ab\xF0\x9F"}, false},
      // Long stretches of ASCII, which are judged eight bytes at a time.
      {"letters between ASCII words", {"sinelaya \xC5\x9D sinelaya " + kGrin + " sinelaya dan lagi"}, true},
      {"NUL inside an ASCII word", {"sinelaya\0sinelaya"s}, false},
      {"invalid after ASCII words", {"sinelaya sinelaya\xFFsinelaya"}, false},
      {"a surrogate after ASCII words", {"sinelaya sinelaya \xED\xA0\x80"}, false},
      {"a letter too large", {"sinelaya \xF4\x90\x80\x80"}, false},
  };
  for (const auto& each : cases) {
    TextCheck check;
    for (const auto& bytes : each.arriving) check.take(bytes);
    // Only the end can tell a letter cut short from one still waiting for its next piece, so the
    // verdict is read after it.
    check.end();
    EXPECT_EQ(check.text(), each.text) << each.name;
  }
}

TEST(BodyFile, HoldsTheBytesAsTheyCameAndIsSealedOnceFinished) {
  BodyFile file;
  // The letter C5 9D is split over the first two pieces. The sizes are 10, 5 and 300000 bytes, so
  // 300015 must come back.
  const std::vector<std::string> arriving = {"sinelaya \xC5", "\x9D" + kGrin, std::string(300'000, 'x')};
  std::string came;
  for (const auto& bytes : arriving) {
    file.append(bytes);
    came += bytes;
  }
  const auto body = std::move(file).finish();
  EXPECT_TRUE(body.text);
  ASSERT_EQ(body.size, came.size());
  std::string held(body.size, '\0');
  // Reads from offset 0 whatever position the appends left in the descriptor.
  ASSERT_EQ(pread(body.file.get(), held.data(), held.size(), 0), static_cast<ssize_t>(held.size()));
  // Compared as a plain truth so that a mismatch does not print both long strings.
  EXPECT_TRUE(held == came);
  // Once handed over, nobody can change what the page maps: not write, grow or shrink it.
  EXPECT_EQ(pwrite(body.file.get(), "y", 1, 0), -1);
  // Writing at the old end would lengthen the file, while the truncation after it would shorten
  // it.
  EXPECT_EQ(pwrite(body.file.get(), "y", 1, static_cast<off_t>(body.size)), -1);
  EXPECT_EQ(ftruncate(body.file.get(), 1), -1);
  EXPECT_EQ(fcntl(body.file.get(), F_ADD_SEALS, 0), -1);  // nor unseal it
}

}  // namespace
