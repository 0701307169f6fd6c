// The object module mod-dumpL1_1BolmSubsetTelemetry alone: telemetry layout.
#include <gtest/gtest.h>

#include "subsum/dumpL1_1BolmSubsetTelemetry.h"
#include "tests/subsum/bolmSubsetLines.hpp"

namespace {

// The Level 1.1 record prints the same three lines as Level 1, because this layout shows only
// time, clock, MJF and data.
TEST(BolmSubsetTelemetryLevel11Module, PrintsTheRecord) {
  const L1_1BolmSubset record = bolmsubset::level1_1<L1_1BolmSubset>();
  EXPECT_EQ(l1test::printedLines([&] { dumpL1_1BolmSubsetTelemetry(record); }), bolmsubset::telemetryLines());
}

}  // namespace
