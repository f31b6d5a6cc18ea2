#include "ground/handle.hpp"

#include <gtest/gtest.h>

namespace {

struct Counted {
  int references = 1;
  int releases = 0;
};
void ref(Counted* counted) { ++counted->references; }
void unref(Counted* counted) {
  --counted->references;
  ++counted->releases;
}

using CountedRef = snl::ground::RefPtr<Counted, ref, unref>;
using CountedHandle = snl::ground::Handle<Counted, unref>;

TEST(Handle, ReleasesOnceWhateverCopiesAndMovesHappened) {
  Counted counted;
  {
    auto first = CountedRef::adopt(&counted);
    CountedRef copy = first;
    EXPECT_EQ(counted.references, 2);
    CountedRef moved = std::move(copy);
    EXPECT_FALSE(copy);
    copy = moved;
    first = CountedRef();
    EXPECT_EQ(counted.references, 2);
  }
  EXPECT_EQ(counted.references, 0);

  Counted owned;
  { CountedHandle handle(&owned); }
  EXPECT_EQ(owned.releases, 1);
  EXPECT_EQ(CountedRef::ref(nullptr).get(), nullptr);
}

}  // namespace
