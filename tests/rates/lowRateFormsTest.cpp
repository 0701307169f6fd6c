// Printed text of the Vam low-priority rate layouts (Level 1 and Level 1.1):
// the generated print routines and the joins, called directly.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rates/dumpRoutines.h"
#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::printedLines;
using l1test::sp;

using l1test::expectLines;

// Both layouts share one title line. The timestamp comes from titledRecord: 250000 microseconds
// print as .250000, and clock 12345 is zero-padded to ten digits. The title is 78 characters long,
// which the Level 1.1 block test checks.
const std::string kTitle = "VAM Low Priority Rates - 01-Jul-1997 00:00:00.250000    S/C Clock: 0000012345 ";

// Sets only the three title fields, which both record types have, and leaves every other field
// zero. This lets each title check compare against kTitle alone.
template <typename Record>
Record titledRecord() {
  Record r{};
  r.scClock = 12345;
  r.timeStamp = l1test::kJuly1st1997;
  r.microseconds = 250000;
  return r;
}

// ------------------------------------------------------------ Level 1.1

TEST(LowRateFormsLevel11, BlocksHaveTheirLineCountsAndTitle) {
  // Each block is printed by its own routine and then by the joining routine. The slices below
  // then show that the join is the single block, one blank line, and then the buffer block, in
  // that order.
  const auto r = titledRecord<L1_1VamLowPriorityRate>();
  const auto single = printedLines([&] { dumpL1_1VamLowPriorityRateSingle(r); });
  const auto buffer = printedLines([&] { dumpL1_1VamLowPriorityRateBuffer(r); });
  const auto joined = printedLines([&] { dumpL1_1VamLowPriorityRate(r); });
  // These counts are asserted, not just expected, so the slices and indexes that follow cannot run
  // past the end of a short vector.
  ASSERT_EQ(single.size(), 57u);
  ASSERT_EQ(buffer.size(), 99u);
  ASSERT_EQ(joined.size(), 57u + 1 + 99);
  EXPECT_EQ(single[0], kTitle);
  EXPECT_EQ(kTitle.size(), 78u);
  EXPECT_EQ(buffer[0], kTitle);
  EXPECT_EQ(joined[57], "");
  EXPECT_EQ(std::vector<std::string>(joined.begin(), joined.begin() + 57), single);
  EXPECT_EQ(std::vector<std::string>(joined.begin() + 58, joined.end()), buffer);
  expectLines(single, {{2, ""},
                       {7, ""},
                       {8, "Reject Rates(c/s):"},
                       {21, " "},
                       {24, ""},
                       {25, "Valid Rates(c/s):"},
                       {38, " "},
                       {41, ""},
                       {42, "Single Rates(c/s):"}});
  expectLines(buffer, {{2, ""}, {3, "     Buf Rate Evt Rate  ----------Class Rates----------     ------Quality------"}});
}

TEST(LowRateFormsLevel11, LiveTimeAloneOnItsLine) {
  L1_1VamLowPriorityRate r{};
  r.livetim = 255.5f;
  const auto single = printedLines([&] { dumpL1_1VamLowPriorityRateSingle(r); });
  expectLines(single, {{3, "     livetim: 255.50 00     ntagint:     0.00 00      nbadid:     0.00 00  "}});
}

// miscQuality[i] is i + 1 for counter i, in the order livetim, helivet, hylivet, ntagint and so
// on. Each quality prints as two hex digits, so the qualities of nrebful and nhdwrej show as 0a
// and 0b.
TEST(LowRateFormsLevel11, CountersWithTheirQualities) {
  L1_1VamLowPriorityRate r{};
  r.livetim = 255.5f;
  r.helivet = 1.25f;
  r.hylivet = 2.75f;
  r.ntagint = 3.5f;
  r.nvldint = 4.25f;
  r.nevproc = 5.75f;
  r.nrtproc = 6.5f;
  r.nbadid = 7.25f;
  r.ncebful = 8.125f;
  r.nrebful = 9.375f;
  r.nhdwrej = 10.5f;
  for (int i = 0; i < 11; ++i) r.miscQuality[i] = static_cast<uint8_t>(i + 1);
  const auto single = printedLines([&] { dumpL1_1VamLowPriorityRateSingle(r); });
  expectLines(single, {
                          {3, "     livetim: 255.50 01     ntagint:     3.50 04      nbadid:     7.25 08  "},
                          {4, "     helivet:   1.25 02     nvldint:     4.25 05     ncebful:    8.125 09  "},
                          {5, "     hylivet:   2.75 03     nevproc:     5.75 06     nrebful:    9.375 0a  "},
                          {6, sp(28) + "nrtproc:     6.50 07     nhdwrej:     10.5 0b  "},
                      });
}

// Reject rate r is r + 0.25 with quality r, valid rate 100.5 + r with quality
// 0x40 + r, single rate 200.75 + r with quality 0x80 + r.
TEST(LowRateFormsLevel11, RateBlocksShowTheirOwnRatesByName) {
  // Each kind has 49 rates. Because the quality equals the index in hex, every printed quality
  // shows which array slot a name reads. For example, "MaybeZ2a: 18.250 12" reads slot 0x12 = 18,
  // and "CoinRate0: 47.250 2f" reads slot 47.
  L1_1VamLowPriorityRate r{};
  for (int i = 0; i < 49; ++i) {
    r.rejectRate[i] = static_cast<float>(i + 0.25);
    r.validRate[i] = static_cast<float>(100.5 + i);
    r.singleRate[i] = static_cast<float>(200.75 + i);
    r.rejectQuality[i] = static_cast<uint8_t>(i);
    r.validQuality[i] = static_cast<uint8_t>(0x40 + i);
    r.singleQuality[i] = static_cast<uint8_t>(0x80 + i);
  }
  const auto single = printedLines([&] { dumpL1_1VamLowPriorityRateSingle(r); });
  expectLines(single, {
      {9, " MaybeHiza: 16.250 10" + sp(20) + "MaybeHizb: 36.250 24  "},
      {10, "  MaybeZ2a: 18.250 12   m1a:  0.250 00    MaybeZ2b: 38.250 26   m1b: 20.250 14  "},
      {19, "      m1ha:  1.250 01   t8a:  11.25 0b        m1hb: 21.250 15   t8b:  31.25 1f  "},
      {22, "  CoinRate0: 47.250 2f" + sp(7) + "CoinRate1: 48.250 30" + sp(7) + "StimCoin: 41.250 29  "},
      {23, "     hazard:  42.25 2a" + sp(35) + "RejFast:  40.25 28  "},
      {26, " MaybeHiza:116.500 50" + sp(20) + "MaybeHizb:136.500 64  "},
      {36, "      m1ha:101.500 41   t8a: 111.50 4b        m1hb:121.500 55   t8b: 131.50 5f  "},
      {43, " MaybeHiza:216.750 90" + sp(20) + "MaybeHizb:236.750 a4  "},
      {57, "     hazard: 242.75 aa" + sp(35) + "RejFast: 240.75 a8  "},
  });
}

TEST(LowRateFormsLevel11, BufferLines) {
  {
    L1_1VamLowPriorityRate r{};
    r.bufRate[0] = 1.5f;
    r.evtRate[0] = 0.25f;
    r.classRate[0][0] = 0.125f;
    r.classRate[0][3] = 0.125f;
    r.bufRateQuality[0] = 0x80;
    r.evtRateQuality[0] = 0x01;
    r.classRateQuality[0][0] = 0x01;
    r.classRateQuality[0][3] = 0x01;
    const auto buffer = printedLines([&] { dumpL1_1VamLowPriorityRateBuffer(r); });
    expectLines(buffer, {{4, "  32   1.500   0.250     0.125   0.000   0.000   0.125      80 01  01 00 00 01  "}});
  }
  // Buffer index n: rate n + 0.125, event rate 100 + n, class rates n + c/4,
  // qualities n, 0x80 + n and n + c.
  L1_1VamLowPriorityRate r{};
  for (int n = 0; n < 96; ++n) {
    r.bufRate[n] = static_cast<float>(n + 0.125);
    r.evtRate[n] = static_cast<float>(100 + n);
    r.bufRateQuality[n] = static_cast<uint8_t>(n);
    r.evtRateQuality[n] = static_cast<uint8_t>(0x80 + n);
    for (int c = 0; c < 4; ++c) {
      r.classRate[n][c] = static_cast<float>(n + c / 4.0);
      r.classRateQuality[n][c] = static_cast<uint8_t>(n + c);
    }
  }
  // The three header lines plus one line for each of the 96 buffers make up the 99 lines counted
  // in the first Level 1.1 test.
  const auto buffer = printedLines([&] { dumpL1_1VamLowPriorityRateBuffer(r); });
  expectLines(buffer, {
                          {4, "  32   0.125 100.000     0.000   0.250   0.500   0.750      00 80  00 01 02 03  "},
                          {44, "  72  40.125 140.000    40.000  40.250  40.500  40.750      28 a8  28 29 2a 2b  "},
                          {99, " 127  95.125 195.000    95.000  95.250  95.500  95.750      5f df  5f 60 61 62  "},
                      });
}

// ------------------------------------------------------------ Level 1

TEST(LowRateFormsLevel1, BlocksHaveTheirLineCountsAndTitle) {
  // The Level 1 blocks are shorter, with 40 and 41 lines. The join keeps the same shape: single
  // block, one empty line, buffer block.
  const auto r = titledRecord<L1VamLowPriorityRate>();
  const auto single = printedLines([&] { dumpL1VamLowPriorityRateSingle(r); });
  const auto buffer = printedLines([&] { dumpL1VamLowPriorityRateBuffer(r); });
  const auto joined = printedLines([&] { dumpL1VamLowPriorityRate(r); });
  ASSERT_EQ(single.size(), 40u);
  ASSERT_EQ(buffer.size(), 41u);
  ASSERT_EQ(joined.size(), 40u + 1 + 41);
  EXPECT_EQ(single[0], kTitle);
  EXPECT_EQ(buffer[0], kTitle);
  EXPECT_EQ(joined[40], "");
  EXPECT_EQ(std::vector<std::string>(joined.begin(), joined.begin() + 40), single);
  EXPECT_EQ(std::vector<std::string>(joined.begin() + 41, joined.end()), buffer);
  // The Level 1 headings say "(counts)" where Level 1.1 says "(c/s)". There is no Single Rates
  // heading in this block.
  expectLines(single, {{2, ""}, {7, ""}, {8, "Reject Rates(counts):"}, {21, ""}, {24, ""}, {25, "Valid Rates(counts):"}});
  expectLines(buffer, {{3, ""}, {8, ""}, {9, "        Buf ---Class---           Buf ---Class---           Buf ---Class---"}});
}

// Zero values print with one decimal, such as "0.0 00", in the counter, rate and class lines. In
// the buffer grid, the stored counts print as bare integers.
TEST(LowRateFormsLevel1, AllZeroRecord) {
  const L1VamLowPriorityRate r{};
  const auto single = printedLines([&] { dumpL1VamLowPriorityRateSingle(r); });
  const auto buffer = printedLines([&] { dumpL1VamLowPriorityRateBuffer(r); });
  expectLines(single, {
                          {3, "livetim:        0.0 00" + sp(5) + "ntagint:        0.0 00" + sp(6) + "nbadid:        0.0 00  "},
                          {9, "MaybeHiza:    0.0 00" + sp(20) + "MaybeHizb:    0.0 00  "},
                          {40, "     hazard:      0.0 00" + sp(33) + "RejFast:      0.0 00  "},
                      });
  expectLines(buffer, {
                          {2, " QualityNumberEvents: 00 "},
                          {4, " clastot[0]:     0.0 00 " + sp(9) + " clasacc[0]:     0.0 00 "},
                          {10, "  32 00   0  0  0  0  0     64 00   0  0  0  0  0     96 00   0  0  0  0  0 "},
                          {41, "  63 00   0  0  0  0  0     95 00   0  0  0  0  0    127 00   0  0  0  0  0 "},
                      });
}

// The quality bytes sit in one array: reject count i at quality[i], valid count i at quality[49 +
// i], clasacc at 194 + c, clastot at 198 + c, and the counters from 202. The hex values printed
// beside each value show which byte it took.
TEST(LowRateFormsLevel1, CompressedValuesPrintDecoded) {
  L1VamLowPriorityRate r{};
  r.rejectCount[0] = 0x1000;  // m1a: 4096.5
  r.quality[0] = 0x11;
  r.rejectCount[47] = 0x1800;  // CoinRate0: 8193.5
  r.quality[47] = 0x2f;
  r.validCount[20] = 0x0FFF;  // m1b: 4095.0
  r.quality[49 + 20] = 0x5a;
  // The same stored value 0x1000 gives 4096.5 here, as it does for rejectCount[0]. So the counters
  // go through the same decoding as the rates.
  r.livetim = 0x1000;
  r.quality[202] = 0x01;
  r.nhdwrej = 0x2000;  // 16387.5
  r.quality[212] = 0x0c;
  for (int c = 0; c < 4; ++c) {
    r.clastot[c] = static_cast<uint16_t>(c + 1);
    r.quality[198 + c] = static_cast<uint8_t>(0x10 + c);
    r.clasacc[c] = static_cast<uint16_t>(10 + c);
    r.quality[194 + c] = static_cast<uint8_t>(0x20 + c);
  }
  r.QualityNumberEvents = 0x7e;
  const auto single = printedLines([&] { dumpL1VamLowPriorityRateSingle(r); });
  const auto buffer = printedLines([&] { dumpL1VamLowPriorityRateBuffer(r); });
  expectLines(single, {
      {3, "livetim:     4096.5 01" + sp(5) + "ntagint:        0.0 00" + sp(6) + "nbadid:        0.0 00  "},
      {6, sp(27) + "nrtproc:        0.0 00" + sp(5) + "nhdwrej:    16387.5 0c  "},
      {10, " MaybeZ2a:    0.0 00   m1a:  4096.5 11   MaybeZ2b:    0.0 00   m1b:     0.0 00  "},
      {22, "  CoinRate0:   8193.5 2f" + sp(5) + "CoinRate1:      0.0 00" + sp(5) + "StimCoin:      0.0 00  "},
      {27, " MaybeZ2a:    0.0 00   m1a:     0.0 00   MaybeZ2b:    0.0 00   m1b:  4095.0 5a  "},
  });
  expectLines(buffer, {
                          {2, " QualityNumberEvents: 7e "},
                          {4, " clastot[0]:     1.0 10 " + sp(9) + " clasacc[0]:    10.0 20 "},
                          {7, " clastot[3]:     4.0 13 " + sp(9) + " clasacc[3]:    13.0 23 "},
                      });
}

// Counter i (livetim ... nhdwrej) stored as i + 1 with quality 0xa0 + i, the
// quality of value number 202 + i.
TEST(LowRateFormsLevel1, CountersWithTheirQualities) {
  // The pointers follow the printed order of the counters, so counter i pairs with quality[202 +
  // i]. For example, nhdwrej (i = 10) is stored as 11 and prints "11.0 aa".
  L1VamLowPriorityRate r{};
  uint16_t *counters[11] = {&r.livetim, &r.helivet, &r.hylivet, &r.ntagint, &r.nvldint, &r.nevproc,
                            &r.nrtproc, &r.nbadid,  &r.ncebful, &r.nrebful, &r.nhdwrej};
  for (int i = 0; i < 11; ++i) {
    *counters[i] = static_cast<uint16_t>(i + 1);
    r.quality[202 + i] = static_cast<uint8_t>(0xa0 + i);
  }
  const auto single = printedLines([&] { dumpL1VamLowPriorityRateSingle(r); });
  expectLines(single, {
      {3, "livetim:        1.0 a0" + sp(5) + "ntagint:        4.0 a3" + sp(6) + "nbadid:        8.0 a7  "},
      {4, "helivet:        2.0 a1" + sp(5) + "nvldint:        5.0 a4" + sp(5) + "ncebful:        9.0 a8  "},
      {5, "hylivet:        3.0 a2" + sp(5) + "nevproc:        6.0 a5" + sp(5) + "nrebful:       10.0 a9  "},
      {6, sp(27) + "nrtproc:        7.0 a6" + sp(5) + "nhdwrej:       11.0 aa  "},
  });
}

// Buffer index k: stored count k, quality k, class counts k + c; every buffer
// stands once, in the line and column group its number labels.
TEST(LowRateFormsLevel1, BufferGrid) {
  L1VamLowPriorityRate r{};
  for (int k = 0; k < 96; ++k) {
    r.bufCount[k] = static_cast<uint16_t>(k);
    r.quality[98 + k] = static_cast<uint8_t>(k);
    for (int c = 0; c < 4; ++c) r.classCount[k][c] = static_cast<uint16_t>(k + c);
  }
  const auto buffer = printedLines([&] { dumpL1VamLowPriorityRateBuffer(r); });
  expectLines(buffer, {
                          {10, "  32 00   0  0  1  2  3     64 20  32 32 33 34 35     96 40  64 64 65 66 67 "},
                          {17, "  39 07   7  7  8  9 10     71 27  39 39 40 41 42    103 47  71 71 72 73 74 "},
                          {41, "  63 1f  31 31 32 33 34     95 3f  63 63 64 65 66    127 5f  95 95 96 97 98 "},
                      });
}

// Buffer counts print as stored, not decoded; a four-digit count runs one
// column into the class group, which blanks and rewrites that column.
TEST(LowRateFormsLevel1, BufferCountsPrintAsStored) {
  // Buffer 32 (index 0) shows 999 exactly as stored. Index 32 prints as number 64, and its count
  // 0x1000 is 4096. The digit 6 is rewritten by the blanked first class column, which leaves "409
  // 0".
  L1VamLowPriorityRate r{};
  r.bufCount[0] = 999;
  r.quality[98] = 0x01;
  for (int c = 0; c < 4; ++c) r.classCount[0][c] = static_cast<uint16_t>(c + 1);
  r.bufCount[32] = 0x1000;
  const auto buffer = printedLines([&] { dumpL1VamLowPriorityRateBuffer(r); });
  expectLines(buffer, {{10, "  32 01 999  1  2  3  4     64 00 409  0  0  0  0     96 00   0  0  0  0  0 "}});
}

}  // namespace
