// The object module mod-dumpL1_1BolmLowPriorityRate with nothing but the
// store library: one Level 1.1 record printed as its single block, an empty
// line and its buffer block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rates/dumpL1_1BolmLowPriorityRate.h"
#include "tests/support/dates.hpp"
#include "tests/support/printedLines.hpp"

namespace {

TEST(BolmLowRateModule, PrintsSingleBlockEmptyLineBufferBlock) {
  L1_1BolmLowPriorityRate r{};
  r.scClock = 77;
  r.timeStamp = l1test::kMarch5th1998 + 5;
  r.microseconds = 42;
  r.stmco = 1.25f;
  // Singles start with stmco, so quality 0x10 shows beside stmco's 1.25.
  r.singleQuality[0] = 0x10;
  // One decimal is kept, so 12345.6 fills the whole segment after nhdwrej's label.
  r.nhdwrej = 12345.6f;
  r.bufferRate[63] = 2.5f;
  r.bufferQuality[63] = 0x03;
  r.dataRate[0] = 100.125f;
  r.dataQuality[0] = 0xff;
  const std::vector<std::string> lines = l1test::printedLines([&] { dumpL1_1BolmLowPriorityRate(r); });
  // The Level 1.1 buffer block is 37 lines: title, empty line, Buffer header, 16 rows, empty line,
  // Data header, 16 rows.
  ASSERT_EQ(lines.size(), 22u + 1 + 37);
  // Five seconds past the day start prints as 00:00:05, 42 microseconds as .000042, and clock 77
  // is padded to ten digits.
  const std::string title = "BOLM Low Priority Rates - 05-Mar-1998 00:00:05.000042    S/C Clock: 0000000077 ";
  l1test::expectLines(lines, {{1, title},
                              {4, " helivet:   0.000 00     nvldint:   0.00 00       stmco:   1.25 10 "},
                              {9, " nhdwrej: 12345.6 00     ncebful:  0.000 00         hor:   0.00 00 "},
                              {22, "                  z_gt_2ab:  0.000 00                       z_gt_2cd:  0.000 00 "},
                              {23, ""},
                              {24, title},
                              {42, " 15    0.000 00       31    0.000 00       47    0.000 00       63    2.500 03 "},
                              {43, ""},
                              {44, "     Data(c/s)            Data(c/s)            Data(c/s)            Data(c/s)"},
                              {45, "  0  100.125 ff       16    0.000 00       32    0.000 00       48    0.000 00 "}});
}

}  // namespace
