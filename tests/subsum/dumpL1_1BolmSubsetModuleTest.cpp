// The object module mod-dumpL1_1BolmSubset alone: full layout, housekeeping values.
#include <gtest/gtest.h>

#include "subsum/dumpL1_1BolmSubset.h"
#include "tests/subsum/bolmSubsetLines.hpp"

namespace {

TEST(BolmSubsetLevel11Module, PrintsTheRecord) {
  const L1_1BolmSubset record = bolmsubset::level1_1<L1_1BolmSubset>();
  EXPECT_EQ(l1test::printedLines([&] { dumpL1_1BolmSubset(record); }), bolmsubset::fullLevel1_1Lines());
}

}  // namespace
