// The object module mod-dumpL1BolmSubsetTelemetry alone: telemetry layout.
#include <gtest/gtest.h>

#include "subsum/dumpL1BolmSubsetTelemetry.h"
#include "tests/subsum/bolmSubsetLines.hpp"

namespace {

TEST(BolmSubsetTelemetryModule, PrintsTheRecord) {
  const L1BolmSubset record = bolmsubset::level1<L1BolmSubset>();
  EXPECT_EQ(l1test::printedLines([&] { dumpL1BolmSubsetTelemetry(record); }), bolmsubset::telemetryLines());
}

}  // namespace
