#include "routes/text_pieces.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct Case {
  const char* name;
  std::vector<std::string> arriving;  // the body's bytes as they come
  std::vector<std::string> texts;     // what may go as text after each
  std::string held;                   // the binary rest (empty: all was text)
};

const std::string kGrin = "\xF0\x9F\x98\x80";  // a four-byte letter

TEST(TextPieces, CutsOnWholeLettersAndHoldsEverythingFromTheFirstBytesThatAreNotText) {
  const std::vector<Case> cases = {
      {"plain text", {"abc", "def"}, {"abc", "def"}, ""},
      {"two-byte letter cut",
       {"a\xC5",
        "\x9D"
        "b"},
       {"a",
        "\xC5\x9D"
        "b"},
       ""},
      {"four-byte letter cut after one byte", {"x\xF0", "\x9F\x98\x80y"}, {"x", kGrin + "y"}, ""},
      {"four-byte letter cut after two bytes", {"x\xF0\x9F", "\x98\x80"}, {"x", kGrin}, ""},
      {"four-byte letter cut after three bytes", {"x\xF0\x9F\x98", "\x80"}, {"x", kGrin}, ""},
      {"one letter over three pieces", {"\xF0", "\x9F", "\x98\x80"}, {"", "", kGrin}, ""},
      {"invalid after a text piece",
       {"ab",
        "c\xFF"
        "d",
        "ef"},
       {"ab", "", ""},
       "c\xFF"
       "def"},
      {"NUL after a text piece", {"ab", "c\0d"s}, {"ab", ""}, "c\0d"s},
      {"a cut letter that never completes", {"a\xC5", "x"}, {"a", ""}, "\xC5x"},
      {"a stray continuation byte", {"a\x80"}, {""}, "a\x80"},
      {"the end cuts a letter short", {"ab\xF0\x9F"}, {"ab"}, "\xF0\x9F"},
  };
  for (const auto& each : cases) {
    snl::routes::TextPieces pieces;
    std::string came;
    std::string sent;
    std::vector<std::string> texts;
    for (const auto& bytes : each.arriving) {
      came += bytes;
      texts.push_back(pieces.take(bytes));
      sent += texts.back();
    }
    pieces.end();
    EXPECT_EQ(texts, each.texts) << each.name;
    EXPECT_EQ(pieces.binary(), !each.held.empty()) << each.name;
    EXPECT_EQ(pieces.held(), each.held) << each.name;
    // Byte for byte: the text sent and the binary rest make the body.
    EXPECT_EQ(sent + pieces.held(), came) << each.name;
  }
}

}  // namespace
