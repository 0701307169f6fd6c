// The object module mod-dumpL1BolmSubset alone: full layout, housekeeping codes as stored.
#include <gtest/gtest.h>

#include "subsum/dumpL1BolmSubset.h"
#include "tests/subsum/bolmSubsetLines.hpp"

namespace {

TEST(BolmSubsetModule, PrintsTheRecord) {
  const L1BolmSubset record = bolmsubset::level1<L1BolmSubset>();
  EXPECT_EQ(l1test::printedLines([&] { dumpL1BolmSubset(record); }), bolmsubset::fullLevel1Lines());
}

}  // namespace
