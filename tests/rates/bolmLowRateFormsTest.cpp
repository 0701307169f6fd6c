// Printed text of the Bolm low-priority rate layouts (Level 1 and Level 1.1):
// the generated print routines and the Level 1 join, called directly on
// records filled in host order.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "rates/bolmLowRateDumps.h"
#include "rates/dumpL1_1BolmLowPriorityRate.h"
#include "tests/support/dates.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::concat;

using l1test::printedLines;

// Zeroed record of either layout with only the title fields set: 12 hours and 12 seconds past the
// day start with 250000 microseconds prints as 12:00:12.250000, and clock 12345 prints as
// 0000012345.
template <typename Record>
Record titledRecord() {
  // Value-initialised, so every count, rate and quality byte starts at zero.
  Record r{};
  r.scClock = 12345;
  r.timeStamp = l1test::kMarch5th1998 + 12 * l1test::kHour + 12;
  r.microseconds = 250000;
  return r;
}

// A 16-row grid of four buffer columns: row r holds buffers r, r + 16,
// r + 32 and r + 48, each segment printed by segment(n).
std::vector<std::string> grid(const std::function<std::string(int)> &segment) {
  std::vector<std::string> lines;
  for (int row = 0; row < 16; ++row) {
    // One label per column: the first prints the row as "%3d " (row 0 gives "  0 "); the others
    // print six blanks and a two-digit buffer number, such as "      16 ".
    char label[4][16];
    std::snprintf(label[0], sizeof label[0], "%3d ", row);
    for (int q = 1; q < 4; ++q) std::snprintf(label[q], sizeof label[q], "      %2d ", row + 16 * q);
    std::string line;
    // Each label is followed at once by its segment, so for row 5 the line holds buffers 5, 21, 37
    // and 53.
    for (int q = 0; q < 4; ++q) line += label[q] + segment(row + 16 * q);
    lines.push_back(line);
  }
  return lines;
}

// Title line of every block built from titledRecord, trailing blank included.
const std::string kTitle = "BOLM Low Priority Rates - 05-Mar-1998 12:00:12.250000    S/C Clock: 0000012345 ";

// 22 lines: the title, an empty line, eight counter rows (the last holds only nrebful), an empty
// line and eleven rows of single counts.
const std::vector<std::string> kZeroLevel1Single{
    "BOLM Low Priority Rates - 05-Mar-1998 12:00:12.250000    S/C Clock: 0000012345 ",
    "",
    " livetim:       0 00     ntagint:      0 00     nmacsys:      0 00 ",
    " helivet:       0 00     nvldint:      0 00       stmco:      0 00 ",
    " hylivet:       0 00     nevproc:      0 00      stmoff:      0 00 ",
    " trg0rat:       0 00     nrtproc:      0 00      hazard:      0 00 ",
    " trg1rat:       0 00     nplxerr:      0 00          gh:      0 00 ",
    "   trg01:       0 00      nbadid:      0 00         mor:      0 00 ",
    " nhdwrej:       0 00     ncebful:      0 00         hor:      0 00 ",
    "                         nrebful:      0 00 ",
    "",
    "   e1a:      0 00     g2ab:      0 00        e1c:      0 00     g2cd:      0 00 ",
    "   e1b:      0 00     g3ab:      0 00        e1d:      0 00     g3cd:      0 00 ",
    "  e2ab:      0 00     g4ab:      0 00       e2cd:      0 00     g4cd:      0 00 ",
    "  e3ab:      0 00     g5ab:      0 00       e3cd:      0 00     g5cd:      0 00 ",
    "  e4ab:      0 00     g6ab:      0 00       e4cd:      0 00     g6cd:      0 00 ",
    "  e5ab:      0 00     g7ab:      0 00       e5cd:      0 00     g7cd:      0 00 ",
    "  e6ab:      0 00   adc2ab:      0 00       e6cd:      0 00   adc2cd:      0 00 ",
    "  e7ab:      0 00   mnrgab:      0 00       e7cd:      0 00   mnrgcd:      0 00 ",
    "  e8ab:      0 00     z1ab:      0 00       e8cd:      0 00     z1cd:      0 00 ",
    "  e9ab:      0 00     z2ab:      0 00       e9cd:      0 00     z2cd:      0 00 ",
    "                  z_gt_2ab:      0 00                       z_gt_2cd:      0 00 ",
};
// Same labels and line count as the Level 1 block, but each value is printed with a fixed number
// of decimals that differs by field: three for livetim, one for nhdwrej, two for most singles.
const std::vector<std::string> kZeroLevel11Single{
    "BOLM Low Priority Rates - 05-Mar-1998 12:00:12.250000    S/C Clock: 0000012345 ",
    "",
    " livetim:   0.000 00     ntagint:   0.00 00     nmacsys:   0.00 00 ",
    " helivet:   0.000 00     nvldint:   0.00 00       stmco:   0.00 00 ",
    " hylivet:   0.000 00     nevproc:   0.00 00      stmoff:   0.00 00 ",
    " trg0rat:    0.00 00     nrtproc:   0.00 00      hazard:   0.00 00 ",
    " trg1rat:    0.00 00     nplxerr:  0.000 00          gh:   0.00 00 ",
    "   trg01:    0.00 00      nbadid:   0.00 00         mor:   0.00 00 ",
    " nhdwrej:     0.0 00     ncebful:  0.000 00         hor:   0.00 00 ",
    "                         nrebful:  0.000 00 ",
    "",
    "   e1a:   0.00 00     g2ab:   0.00 00        e1c:   0.00 00     g2cd:   0.00 00 ",
    "   e1b:   0.00 00     g3ab:   0.00 00        e1d:   0.00 00     g3cd:   0.00 00 ",
    "  e2ab:   0.00 00     g4ab:   0.00 00       e2cd:   0.00 00     g4cd:   0.00 00 ",
    "  e3ab:   0.00 00     g5ab:   0.00 00       e3cd:   0.00 00     g5cd:   0.00 00 ",
    "  e4ab:   0.00 00     g6ab:   0.00 00       e4cd:   0.00 00     g6cd:   0.00 00 ",
    "  e5ab:   0.00 00     g7ab:   0.00 00       e5cd:   0.00 00     g7cd:   0.00 00 ",
    "  e6ab:   0.00 00   adc2ab:   0.00 00       e6cd:   0.00 00   adc2cd:   0.00 00 ",
    "  e7ab:   0.00 00   mnrgab:   0.00 00       e7cd:   0.00 00   mnrgcd:   0.00 00 ",
    "  e8ab:   0.00 00     z1ab:  0.000 00       e8cd:   0.00 00     z1cd:  0.000 00 ",
    "  e9ab:   0.00 00     z2ab:  0.000 00       e9cd:   0.00 00     z2cd:  0.000 00 ",
    "                  z_gt_2ab:  0.000 00                       z_gt_2cd:  0.000 00 ",
};

TEST(BolmLowRateForms, ZeroRecordsPrintZerosEverywhere) {
  const auto level1 = titledRecord<L1BolmLowPriorityRate>();
  const auto level11 = titledRecord<L1_1BolmLowPriorityRate>();
  // The Level 1 buffer block is the title, the QualityNumberEvents line, an empty line, the column
  // header and 16 grid rows.
  EXPECT_EQ(printedLines([&] { dumpL1BolmLowPriorityRateSingle(level1); }), kZeroLevel1Single);
  EXPECT_EQ(printedLines([&] { dumpL1BolmLowPriorityRateBuffer(level1); }),
            concat({{kTitle, " QualityNumberEvents: 00 ", "",
                     "     Evt Buf  Q           Evt Buf  Q           Evt Buf  Q           Evt Buf  Q"},
                    grid([](int) { return std::string("   0   0 00 "); })}));
  EXPECT_EQ(printedLines([&] { dumpL1_1BolmLowPriorityRateSingle(level11); }), kZeroLevel11Single);
  // One zero grid serves both Level 1.1 tables, since the Buffer and Data rows of a zero record
  // print alike.
  const std::vector<std::string> zeroGrid = grid([](int) { return std::string("   0.000 00 "); });
  // The Level 1.1 buffer block has no QualityNumberEvents line; its Buffer and Data tables each
  // carry a header and are parted by an empty line.
  EXPECT_EQ(printedLines([&] { dumpL1_1BolmLowPriorityRateBuffer(level11); }),
            concat({{kTitle, "", "    Buffer(c/s)          Buffer(c/s)          Buffer(c/s)          Buffer(c/s)"},
                    zeroGrid,
                    {"", "     Data(c/s)            Data(c/s)            Data(c/s)            Data(c/s)"},
                    zeroGrid}));
}

// Segment columns and widths: the header's start time at 26 (27 wide) and
// clock at 56 (23 wide); the Level 1 grid's buffers 0, 16, 32 and 48 at 4,
// 25, 46 and 67 (12 wide).
TEST(BolmLowRateForms, SegmentsStandAtTheirColumns) {
  auto r = titledRecord<L1BolmLowPriorityRate>();
  r.stmco = 0;
  r.evtCount[21] = 12;
  r.bufCount[21] = 345;
  // Quality bytes print as two lowercase hex digits, so 0x1f shows as 1f.
  r.bufQuality[21] = 0x1f;
  // Row 0 then reads evt b + 1 and buf 2b for each column: 1 and 0, 17 and 32, 33 and 64, 49 and
  // 96.
  for (int b : {0, 16, 32, 48}) r.evtCount[b] = static_cast<uint16_t>(b + 1), r.bufCount[b] = 2u * b;
  const auto single = printedLines([&] { dumpL1BolmLowPriorityRateSingle(r); });
  const auto buffer = printedLines([&] { dumpL1BolmLowPriorityRateBuffer(r); });
  EXPECT_EQ(single[0].substr(26, 27), "05-Mar-1998 12:00:12.250000");
  EXPECT_EQ(single[0].substr(56), " S/C Clock: 0000012345 ");
  // single[3] is the helivet row, and its third column starts with stmco's label at column 49.
  EXPECT_EQ(single[3].substr(49), " stmco:      0 00 ");
  EXPECT_EQ(buffer[9].substr(25, 12), "  12 345 1f ");
  EXPECT_EQ(buffer[4], "  0    1   0 00       16   17  32 00       32   33  64 00       48   49  96 00 ");
}

// A compressed counter of 1048577 prints decoded as 32; its Level 1.1 value
// 32 / 64 as 0.50.
TEST(BolmLowRateForms, CompressedCounterPrintsDecoded) {
  auto level1 = titledRecord<L1BolmLowPriorityRate>();
  // 1048577 prints as 32 and 1048578 as 64, while the quality byte stays 00 unless set.
  level1.trg0rat = 1048577;
  level1.nhdwrej = 1048578;
  // Counter quality index 3 belongs to trg0rat, so 0x81 shows beside it in both layouts.
  level1.counterQuality[3] = 0x81;
  auto level11 = titledRecord<L1_1BolmLowPriorityRate>();
  // Level 1.1 holds the rate already as a float and prints it with two decimals, so 0.5 gives
  // 0.50.
  level11.trg0rat = 0.5f;
  level11.counterQuality[3] = 0x81;
  const auto single = printedLines([&] { dumpL1BolmLowPriorityRateSingle(level1); });
  const auto single11 = printedLines([&] { dumpL1_1BolmLowPriorityRateSingle(level11); });
  EXPECT_EQ(single[5], " trg0rat:      32 81     nrtproc:      0 00      hazard:      0 00 ");
  EXPECT_EQ(single[8], " nhdwrej:      64 00     ncebful:      0 00         hor:      0 00 ");
  EXPECT_EQ(single11[5], " trg0rat:    0.50 81     nrtproc:   0.00 00      hazard:   0.00 00 ");
}

// A count too wide for its segment is written whole over the columns that
// follow it: here the blanks before the next column's label.
TEST(BolmLowRateForms, WideCountRunsIntoTheNextColumns) {
  auto r = titledRecord<L1BolmLowPriorityRate>();
  r.evtCount[0] = 1234;
  r.bufCount[0] = 5678;
  // ntagint's seven digits take one of the five blanks before nmacsys, so that label moves right
  // by one and the line keeps its length.
  r.ntagint = 1234567;
  const auto buffer = printedLines([&] { dumpL1BolmLowPriorityRateBuffer(r); });
  const auto single = printedLines([&] { dumpL1BolmLowPriorityRateSingle(r); });
  // The segment for buffer 0 grows by two characters and takes two of the blanks before the label
  // 16, so 16 and everything after it keep their columns.
  EXPECT_EQ(buffer[4], "  0  1234 5678 00     16    0   0 00       32    0   0 00       48    0   0 00 ");
  EXPECT_EQ(single[2], " livetim:       0 00     ntagint: 1234567 00    nmacsys:      0 00 ");
}

// The join: the single block, an empty line, the buffer block.
TEST(BolmLowRateForms, Level1JoinPrintsBothBlocks) {
  auto r = titledRecord<L1BolmLowPriorityRate>();
  r.e9cd = 77;
  r.QualityNumberEvents = 0x33;
  const auto single = printedLines([&] { dumpL1BolmLowPriorityRateSingle(r); });
  const auto buffer = printedLines([&] { dumpL1BolmLowPriorityRateBuffer(r); });
  // The join below is therefore 22 + 1 + 20 = 43 lines.
  ASSERT_EQ(single.size(), 22u);
  ASSERT_EQ(buffer.size(), 20u);
  // The byte is printed as hex, so 0x33 shows as 33.
  EXPECT_EQ(buffer[1], " QualityNumberEvents: 33 ");
  EXPECT_EQ(printedLines([&] { dumpL1BolmLowPriorityRate(r); }), concat({single, {""}, buffer}));
}

}  // namespace
