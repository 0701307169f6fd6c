// The keep flag of the Level 1 grouper pattern under both freeing rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "frame/level1Grouper.hpp"
#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"

namespace {

// One hour into 5 March 1998; every call asks for the following minute.
constexpr SecondsSince1996 start = l1test::kMarch5th1998 + l1test::kHour;

class Level1Grouper : public ::testing::TestWithParam<FreeingRule> {
 protected:
  void SetUp() override { store.exportEnvironment(); }
  l1test::TempStore store;
};

TEST_P(Level1Grouper, KeepsTheArrayOnlyWhenAskedTo) {
  void *pSaved = nullptr;
  // With keep set to 1, the returned array is also remembered in pSaved.
  void *kept = groupLevel1(start, start + 60, 1, "L1VamSummary", GetParam(), pSaved);
  EXPECT_EQ(pSaved, kept);
  // With keep set to 0, pSaved is cleared and the caller owns the returned array.
  void *owned = groupLevel1(start, start + 60, 0, "L1VamSummary", GetParam(), pSaved);
  EXPECT_EQ(pSaved, nullptr);
  // The empty store yields a zeroed first record, checked over 28 bytes.
  static const unsigned char zeroRecord[28] = {};
  EXPECT_EQ(std::memcmp(owned, zeroRecord, sizeof zeroRecord), 0);
  // Only under whenKeeping is the first array left for the test to free.
  if (GetParam() == FreeingRule::whenKeeping) {
    // The kept array was forgotten, not released: it is still readable.
    EXPECT_NE(owned, kept);
    EXPECT_EQ(std::memcmp(kept, zeroRecord, sizeof zeroRecord), 0);
    std::free(kept);
  }
  std::free(owned);
}

TEST_P(Level1Grouper, ACallWithKeepReplacesTheKeptArray) {
  void *pSaved = nullptr;
  groupLevel1(start, start + 60, 1, "L1VamSummary", GetParam(), pSaved);
  void *second = groupLevel1(start, start + 60, 1, "L1VamSummary", GetParam(), pSaved);
  // A second keeping call leaves pSaved on the newer array.
  EXPECT_EQ(pSaved, second);
  std::free(second);
}

INSTANTIATE_TEST_SUITE_P(BothRules, Level1Grouper,
                         ::testing::Values(FreeingRule::whenKeeping, FreeingRule::everyCall));

}  // namespace
