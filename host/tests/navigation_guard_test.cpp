#include "gtk/navigation_guard.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using snl::gtk::allowed_frame_document;
using snl::gtk::allowed_main_document;
using snl::gtk::allowed_navigation;

// One address and what each of the three decisions answers for it.
struct Case {
  const char* uri;
  bool main_document;
  bool navigation;
  bool frame_document;
};

TEST(NavigationGuard, TheWindowShowsOnlyOurOwnPagesAndFramesOnlyWebPages) {
  const std::vector<Case> cases = {
      {"app://localhost/", true, true, false},
      {"app://localhost/anime/ksatria-senja", true, true, false},
      {"app://localhost/index.html?x=1#top", true, true, false},
      {"https://player.example/embed/1", false, true, true},
      {"http://player.example/embed/1", false, true, true},
      // Another host on our scheme, or one whose name only begins like ours.
      {"app://localhost.example/", false, false, false},
      {"app://localhost", false, false, false},
      {"app://other/", false, false, false},
      // Documents that would take our origin, or run or read something of their own.
      {"about:blank", false, false, false},
      {"about:srcdoc", false, false, false},
      {"javascript:alert(1)", false, false, false},
      {"data:text/html,<script>1</script>", false, false, false},
      {"blob:app://localhost/1234", false, false, false},
      {"file:///etc/passwd", false, false, false},
      {"httpx://player.example/", false, false, false},
      {"", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uri);
    EXPECT_EQ(allowed_main_document(c.uri), c.main_document);
    EXPECT_EQ(allowed_navigation(c.uri), c.navigation);
    EXPECT_EQ(allowed_frame_document(c.uri), c.frame_document);
  }
}

TEST(NavigationGuard, NoAddressIsRefused) {
  EXPECT_FALSE(allowed_main_document(nullptr));
  EXPECT_FALSE(allowed_navigation(nullptr));
  EXPECT_FALSE(allowed_frame_document(nullptr));
}

}  // namespace
