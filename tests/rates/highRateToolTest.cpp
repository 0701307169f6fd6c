// The three high-priority rate tools end to end: stored (big-endian) day
// files in, printed blocks out, through the real tool binaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "highRateFixtures.hpp"
#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::concat;

using l1test::sp;
using l1test::splitLines;

constexpr uint32_t D = l1test::kMarch5th1998;
constexpr uint32_t ratio = 1u << 22;
constexpr uint32_t compound = 1u << 23;
constexpr uint32_t pair = 1u << 28;
constexpr uint32_t prescale(uint32_t e) { return e << 24; }
constexpr uint32_t word(uint32_t first, uint32_t second, uint32_t flags) { return first | second << 8 | flags; }

// The record at D + 32 and the table in force over it; the first
// instrument's day also holds rate records at D, D + 64 and D + 96.
const std::array<uint16_t, 18> kCounts{0x0FFF, 0, 32, 256, 64, 1000, 0x1000, 0xB000, 0x7800, 0xFFFF};
const std::array<uint32_t, 18> kDefinitions{
    word(0, 0, 0),   word(47, 0, 0),  word(97, 0, 0),  word(213, 0, 0), word(40, 89, compound | ratio | pair),
    word(202, 0, prescale(3)),        word(0, 0, compound | pair | prescale(2)),
    word(0, 49, compound | ratio),    word(0, 0, 0),   word(1, 0, 0),   word(98, 0, 0),
    word(194, 0, 0), word(201, 0, 0), word(212, 0, 0), word(16, 0, 0),  word(89, 0, 0),
    word(48, 0, 0),  word(96, 0, compound | pair)};

void writeVamStore(const l1test::TempStore &store, bool withTable) {
  std::array<uint8_t, 18> quality;
  for (uint8_t i = 0; i < 18; ++i) quality[i] = static_cast<uint8_t>(0x10 + i);
  store.writeDayFile('v', 1998, 3, 5, "hp",
                     {hirates::vamHighRate(D, 1233, 0), hirates::vamHighRate(D + 32, 1234, 250000, kCounts, quality),
                      hirates::vamHighRate(D + 64, 1235, 0), hirates::vamHighRate(D + 96, 1236, 0)});
  if (!withTable) return;
  hirates::VamTable table{D + 10, D + 86000};
  table.coinmsk = 0x8105;
  table.coinmskCompanion = 0x5a;
  table.definition = kDefinitions;
  for (uint8_t i = 0; i < 18; ++i) {
    table.hiprcmdCompanion[2 * i] = 0x30;
    table.hiprcmdCompanion[2 * i + 1] = i;
  }
  store.writeDayFile('v', 1998, 3, 5, "ct", {hirates::vamCommandTable(table)});
}

// A rate line of the Level 1.1 layout: quality and companion, number, rate,
// and the name in its 41-character segment.
std::string rateLine(const std::string &bytes, const std::string &number, const std::string &rate,
                     const std::string &name) {
  const std::string segment = " " + name;
  return bytes + number + rate + " :" + segment + sp(41 - static_cast<int>(segment.size()));
}

const std::vector<std::string> kOneRecord{"980305", "32", "980305", "60"};

TEST(HighRateTools, LevelOneOneBlockNamesAndScalesEachRate) {
  l1test::TempStore store;
  writeVamStore(store, true);
  const l1test::RunResult result = l1test::runTool(L11VAMHIRATE_TOOL, kOneRecord, store);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");  // the table is in force at the first record: one fetch only
  const std::vector<std::string> lines = splitLines(result.out);
  const std::string longName = "(RejcntsRejfast + VldcntsT8a)/Eff + VldcntsRejFast + buffer[43]";
  const std::vector<std::string> expected{
      "VAM High Priority Rates ----  Coincidence mask: 8105 5a ",
      "05-Mar-1998 00:00:32.250000       S/C Clock: 0000001234 ",
      "",
      "Quality           Rate   Name",
      " 10:30   0.    127.969 : RejcntsM1a                              ",
      rateLine(" 11:31 ", "  1. ", "     0.000", "RejcntsT13"),
      rateLine(" 12:32 ", "  2. ", "     1.000", "VldcntsT18"),
      " 13:33   3.      8.000 :" + sp(41),
      " 14:34   4.      2.000 : " + longName,
      rateLine(" 15:35 ", "  5. ", "     0.001", "livetim"),
      rateLine(" 16:36 ", "  6. ", "    32.004", "RejcntsM1"),
      rateLine(" 17:37 ", "  7. ", " 32767.984", "M1a"),
      " 18:38   8. 1048832.000: RejcntsM1a" + sp(30),
      " 19:39   9. 117440512.00 RejcntsM1ha" + sp(29),
      rateLine(" 1a:3a ", " 10. ", "     0.000", "buffer[32]"),
      rateLine(" 1b:3b ", " 11. ", "     0.000", "clasacc[0]"),
      rateLine(" 1c:3c ", " 12. ", "     0.000", "clastot[3]"),
      rateLine(" 1d:3d ", " 13. ", "     0.000", "nhdwrej"),
      rateLine(" 1e:3e ", " 14. ", "     0.000", "RejcntsMaybeHiza"),
      rateLine(" 1f:3f ", " 15. ", "     0.000", "VldcntsRejFast"),
      rateLine(" 20:30 ", " 16. ", "     0.000", "RejcntsT18"),
      rateLine(" 21:31 ", " 17. ", "     0.000", "VldcntsT13 + buffer[50]"),
      "",
      "",
  };
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  // The title is as long as its template line; so is every rate line while
  // its name fits the segment, and a longer name is printed whole.
  EXPECT_EQ(lines[0].size(), 56u);
  EXPECT_EQ(lines[1].size(), 56u);
  for (std::size_t i = 4; i < 22; ++i) EXPECT_EQ(lines[i].size(), i == 8 ? 88u : 65u) << "line " << i + 1;
}

// Two command tables, each of whose 18 rates has one definition word; no
// companion bytes but the mask's.  Table A: code 47 under the mask 0x0005.
// Table B: code 48 under the mask 0x0300, prescale exponent 1.
l1test::RecordBytes uniformTable(uint32_t startTime, uint32_t stopTime, uint16_t coinmsk, uint8_t coinmskCompanion,
                                 uint32_t definition) {
  hirates::VamTable table{startTime, stopTime, coinmsk, coinmskCompanion};
  table.definition.fill(definition);
  return hirates::vamCommandTable(table);
}
l1test::RecordBytes tableA(uint32_t startTime, uint32_t stopTime) {
  return uniformTable(startTime, stopTime, 0x0005, 0x15, word(47, 0, 0));
}
l1test::RecordBytes tableB(uint32_t startTime, uint32_t stopTime) {
  return uniformTable(startTime, stopTime, 0x0300, 0x26, word(48, 0, prescale(1)));
}

// A rate record whose 18 counts are all 64, quality bytes 0.
l1test::RecordBytes countsOf64(uint32_t timeStamp, uint32_t scClock) {
  std::array<uint16_t, 18> counts;
  counts.fill(64);
  return hirates::vamHighRate(timeStamp, scClock, 0, counts);
}

// The printed block of such a record under a table of one definition: every
// rate line has the same rate and name.
std::vector<std::string> uniformBlock(const std::string &mask, const std::string &time, const std::string &clock,
                                      const std::string &rate, const std::string &name) {
  std::vector<std::string> lines{"VAM High Priority Rates ----  Coincidence mask: " + mask + " ",
                                 time + ".000000       S/C Clock: " + clock + " ", "", "Quality           Rate   Name"};
  for (int i = 0; i < 18; ++i)
    lines.push_back(rateLine(" 00:00 ", (i < 10 ? "  " : " ") + std::to_string(i) + ". ", rate, name));
  lines.insert(lines.end(), {"", ""});
  return lines;
}

// Under table A a count of 64 is 64 / 32; under table B, 64 / 64.
std::vector<std::string> underA(const std::string &time, const std::string &clock) {
  return uniformBlock("0005 15", time, clock, "     2.000", "RejcntsT13");
}
std::vector<std::string> underB(const std::string &time, const std::string &clock) {
  return uniformBlock("0300 26", time, clock, "     1.000", "RejcntsT12");
}

// Table A, begun the day before, gives way to table B at 00:01:36, which is
// in force until late in the day, long after the tables fetched for the
// rates: the records from 00:01:36 on are named and scaled by B.
TEST(HighRateTools, LevelOneOneRatesFromATableChangeOnTakeTheNewTable) {
  l1test::TempStore store;
  std::vector<l1test::RecordBytes> march5;
  for (uint32_t k = 0; k < 10; ++k) march5.push_back(countsOf64(D + 32 * k, 2000 + k));
  store.writeDayFile('v', 1998, 3, 5, "hp", march5);
  store.writeDayFile('v', 1998, 3, 4, "ct", {tableA(l1test::kMarch4th1998 + 43200, D + 95)});
  store.writeDayFile('v', 1998, 3, 5, "ct", {tableB(D + 96, D + 86000)});

  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{"980305", "000110", "980305", "000240"},
       concat({underA("05-Mar-1998 00:01:04", "0000002002"), underB("05-Mar-1998 00:01:36", "0000002003"),
                   underB("05-Mar-1998 00:02:08", "0000002004")})},
      {{"980305", "000000", "980305", "001000"},
       concat({underA("05-Mar-1998 00:00:00", "0000002000"), underA("05-Mar-1998 00:00:32", "0000002001"),
                   underA("05-Mar-1998 00:01:04", "0000002002"), underB("05-Mar-1998 00:01:36", "0000002003"),
                   underB("05-Mar-1998 00:02:08", "0000002004"), underB("05-Mar-1998 00:02:40", "0000002005"),
                   underB("05-Mar-1998 00:03:12", "0000002006"), underB("05-Mar-1998 00:03:44", "0000002007"),
                   underB("05-Mar-1998 00:04:16", "0000002008"), underB("05-Mar-1998 00:04:48", "0000002009")})},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args[1] + " to " + c.args[3]);
    const l1test::RunResult result = l1test::runTool(L11VAMHIRATE_TOOL, c.args, store);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(splitLines(result.out), c.expected);
  }
}

// From the epoch: the only command table begins on 2 January, after the
// first rate records, and names them all.  The start day's command-table
// file is missing; each of the two fetches reports it.
TEST(HighRateTools, LevelOneOneFromTheEpochTakesTheLaterOnlyTable) {
  l1test::TempStore store;
  const uint32_t january2nd = 86400;
  store.writeDayFile('v', 1996, 1, 1, "hp", {countsOf64(january2nd - 64, 1), countsOf64(january2nd - 32, 2)});
  store.writeDayFile('v', 1996, 1, 2, "hp", {countsOf64(january2nd, 3), countsOf64(january2nd + 32, 4)});
  store.writeDayFile('v', 1996, 1, 2, "ct", {tableB(january2nd + 10, january2nd + 80000)});

  const l1test::RunResult result = l1test::runTool(L11VAMHIRATE_TOOL, {"960101", "000000", "960102", "000200"}, store);
  EXPECT_EQ(result.status, 0);
  const std::string missing = "WARNING: File " + store.dayFilePath('v', 1996, 1, 1, "ct") +
                              " does not exist.\nNo data that day? Checking previous days events.\n\n";
  EXPECT_EQ(result.err, missing + missing);
  EXPECT_EQ(splitLines(result.out),
            concat({underB("01-Jan-1996 23:58:56", "0000000001"), underB("01-Jan-1996 23:59:28", "0000000002"),
                        underB("02-Jan-1996 00:00:00", "0000000003"), underB("02-Jan-1996 00:00:32", "0000000004")}));
}

TEST(HighRateTools, LevelOneVamBlockShowsTheDecodedCounts) {
  l1test::TempStore store;
  writeVamStore(store, false);
  const l1test::RunResult result = l1test::runTool(L1VAMHIRATE_TOOL, kOneRecord, store);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> expected{
      "VAM High Priority Rates",
      "05-Mar-1998 00:00:32.250000       S/C Clock: 0000001234 ",
      "",
      "Quality           Rate",
      "  10     0.     4095.0",
      "  11     1.        0.0",
      "  12     2.       32.0",
      "  13     3.      256.0",
      "  14     4.       64.0",
      "  15     5.     1000.0",
      "  16     6.     4096.5",
      "  17     7.  1048575.5",
      "  18     8. 33562624.0",
      "  19     9. 3758096384.0",  // longer than its segment: printed whole
      "  1a    10.        0.0",
      "  1b    11.        0.0",
      "  1c    12.        0.0",
      "  1d    13.        0.0",
      "  1e    14.        0.0",
      "  1f    15.        0.0",
      "  20    16.        0.0",
      "  21    17.        0.0",
      "",
      "",
  };
  EXPECT_EQ(splitLines(result.out), expected);
}

TEST(HighRateTools, LevelOneBolmBlockShowsTheRawCounts) {
  l1test::TempStore store;
  store.writeDayFile('b', 1998, 3, 5, "hp",
                     {hirates::bolmHighRate(D, 776, 0, 1, 1, 0, 0),
                      hirates::bolmHighRate(D + 16, 777, 100, 1234567, 42, 0x05, 0xff),
                      hirates::bolmHighRate(D + 32, 778, 0, 12345678, 0, 0, 0),
                      hirates::bolmHighRate(D + 48, 779, 0, 3, 3, 0, 0)});
  // The stop lies within the period of the record at D + 48, which is dropped.
  const l1test::RunResult result = l1test::runTool(L1BOLMHIRATE_TOOL, {"980305", "16", "980305", "50"}, store);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> expected{
      "BOLM High Priority Rates",
      "05-Mar-1998 00:00:16.000100       S/C Clock: 0000000777 ",
      "",
      "Quality         Rate",
      "  05     0.  1234567 ",
      "  ff     1.       42 ",
      "",
      "",
      "BOLM High Priority Rates",
      "05-Mar-1998 00:00:32.000000       S/C Clock: 0000000778 ",
      "",
      "Quality         Rate",
      "  00     0.  12345678 ",  // eight digits: one column past the template line
      "  00     1.        0 ",
      "",
      "",
  };
  EXPECT_EQ(splitLines(result.out), expected);
}

TEST(HighRateTools, EmptyRangePrintsNothing) {
  l1test::TempStore store;
  writeVamStore(store, true);
  store.writeDayFile('b', 1998, 3, 5, "hp", {hirates::bolmHighRate(D, 776, 0, 1, 1, 0, 0)});
  for (const char *tool : {L11VAMHIRATE_TOOL, L1VAMHIRATE_TOOL, L1BOLMHIRATE_TOOL}) {
    SCOPED_TRACE(tool);
    const l1test::RunResult result = l1test::runTool(tool, {"980305", "120000", "980305", "130000"}, store);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
  }
}

// Rate records but no command table anywhere near them: nothing is printed;
// the store reports the days it looked for.
TEST(HighRateTools, NoCommandTablePrintsNothing) {
  l1test::TempStore store;
  writeVamStore(store, false);
  const l1test::RunResult result = l1test::runTool(L11VAMHIRATE_TOOL, kOneRecord, store);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("lev1.vam.1998.03.05.ct does not exist."), std::string::npos) << result.err;
}

}  // namespace
