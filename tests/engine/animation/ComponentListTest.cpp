#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/ComponentList.h"

namespace eng {
namespace {

// Looking ahead changes nothing of a pass: each item is called once, in
// order, and one removed during the pass is neither called nor looked at.
TEST(ComponentListTest, APassThatLooksAheadCallsEachLiveItemOnceInOrder) {
  int items[6] = {0, 1, 2, 3, 4, 5};
  for (std::size_t distance : {0u, 1u, 2u, 7u}) {
    ComponentList<int> list;
    for (int& i : items) list.Add(&i);
    std::vector<int> called;
    std::vector<int> lookedAt;
    list.ForEach(
        [&](int* i) {
          called.push_back(*i);
          if (*i == 1) list.Remove(&items[4]);
        },
        [&](int* i) { lookedAt.push_back(*i); }, distance);
    EXPECT_EQ(called, (std::vector<int>{0, 1, 2, 3, 5})) << distance;
    for (int i : lookedAt) EXPECT_NE(i, 4) << distance;
    if (distance == 1) {
      EXPECT_EQ(lookedAt, (std::vector<int>{1, 2, 3, 5}));
    }
    EXPECT_EQ(list.size(), 5u);
  }
}

}  // namespace
}  // namespace eng
