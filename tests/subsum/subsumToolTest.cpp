// The sixteen subset and summary tools end to end: stored (big-endian) day
// files in, printed records out, through the real tool binaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/subsum/subsumFixture.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using namespace subsumtest;
using l1test::sp;
using l1test::splitLines;

// One day file of each kind with a record stamped at each of the times.
// Record k: clock 1000 + k, microseconds 500000 + k, MJF k and 7, Quality
// 0x10 + k, codes 254, 9 (first instrument) or 3 (second), 0, 4 and 255,
// cover telltale 0xc3; the data or hskp bytes run 16k, 16k + 1, ...
void writeDay(const l1test::TempStore &store, int year, int month, int day, const std::vector<uint32_t> &stamps) {
  std::vector<l1test::RecordBytes> vamSubsets, bolmSubsets, vamSummaries, bolmSummaries;
  for (std::size_t i = 0; i < stamps.size(); ++i) {
    const auto k = static_cast<uint8_t>(i);
    Head head{1000u + k, stamps[i], 500000u + k, 0x33, k, 7, static_cast<uint8_t>(0x10 + k), {254, 9, 0, 4, 255}};
    vamSubsets.push_back(record(kVamSubsetSize, head, kVamData, 16 * k).put8(kVamTelltale, 0xC3));
    vamSummaries.push_back(record(kVamSummarySize, head, kVamData, 16 * k).put8(kVamTelltale, 0xC3));
    head.codes[1] = 3;
    bolmSubsets.push_back(record(kBolmSubsetSize, head, kBolmData, 16 * k));
    bolmSummaries.push_back(record(kBolmSummarySize, head, kBolmData, 16 * k));
  }
  store.writeDayFile('v', year, month, day, "sub", vamSubsets);
  store.writeDayFile('v', year, month, day, "sum", vamSummaries);
  store.writeDayFile('b', year, month, day, "sub", bolmSubsets);
  store.writeDayFile('b', year, month, day, "sum", bolmSummaries);
}

// Three records of each kind at 00:00:00, 00:00:01 and 00:00:02 of 5 March
// 1998.
void writeFixture(const l1test::TempStore &store) {
  writeDay(store, 1998, 3, 5, {kMarch5th1998, kMarch5th1998 + 1, kMarch5th1998 + 2});
}

const std::string kTime = "05-Mar-1998 00:00:00.500000";
const std::string kClock = " S/C Clock: 0000001000 ";
const std::string kMjf = " MJF: 0 07 ";  // MJF bytes 0 and 7
const std::string kTimeAndClock = kTime + sp(3) + kClock;

struct Tool {
  const char *name;
  const char *path;
  std::string firstLine;  // of the first record
  std::size_t linesPerRecord;
  bool blankLines;  // "\n\n" after each record
};

const std::vector<Tool> kTools = {
    {"l1vamsubset", L1VAMSUBSET, "VAM Subset " + kTimeAndClock + sp(4) + kMjf, 14, true},
    {"l11vamsubset", L11VAMSUBSET, "VAM Subset " + kTimeAndClock + sp(4) + kMjf, 14, true},
    {"l1vamsubtlm", L1VAMSUBTLM, kTimeAndClock + sp(2) + kMjf, 9, false},
    {"l11vamsubtlm", L11VAMSUBTLM, kTimeAndClock + sp(2) + kMjf, 9, false},
    {"l1vamsubhsk", L1VAMSUBHSK, kTimeAndClock + "   Hskp: 00010203 0405  ", 1, false},
    {"l11vamsubhsk", L11VAMSUBHSK, kTimeAndClock + "   Hskp: 00010203 0405  ", 1, false},
    {"l1bolmsubhsk", L1BOLMSUBHSK, kTimeAndClock + "   Hskp: 040506 ", 1, false},
    {"l11bolmsubhsk", L11BOLMSUBHSK, kTimeAndClock + "   Hskp: 040506 ", 1, false},
    {"l1vamsummary", L1VAMSUMMARY, "VAM Summary " + kTimeAndClock + sp(4) + kMjf, 6, true},
    {"l11vamsummary", L11VAMSUMMARY, "VAM Summary " + kTimeAndClock + sp(4) + kMjf, 6, true},
    {"l1vamsumhsk", L1VAMSUMHSK, kTimeAndClock + "   Hskp: 00010203 0405  ", 1, false},
    {"l11vamsumhsk", L11VAMSUMHSK, kTimeAndClock + "   Hskp: 00010203 0405  ", 1, false},
    {"l1bolmsummary", L1BOLMSUMMARY, "BOLM Summary " + kTime + sp(2) + kClock + sp(4) + kMjf, 6, true},
    {"l11bolmsummary", L11BOLMSUMMARY, "BOLM Summary " + kTimeAndClock + sp(3) + kMjf, 6, true},
    {"l1bolmsumhsk", L1BOLMSUMHSK, kTimeAndClock + "   Hskp: 000102 ", 1, false},
    {"l11bolmsumhsk", L11BOLMSUMHSK, kTimeAndClock + "   Hskp: 000102 ", 1, false},
};

std::vector<std::string> run(const Tool &tool, const l1test::TempStore &store, const std::string &from,
                             const std::string &to) {
  const l1test::RunResult result = l1test::runTool(tool.path, {"980305", from, "980305", to}, store);
  EXPECT_EQ(result.status, 0) << tool.name;
  EXPECT_EQ(result.err, "") << tool.name;
  return splitLines(result.out);
}

TEST(SubsumTools, EveryToolPrintsItsRecords) {
  l1test::TempStore store;
  writeFixture(store);
  for (const Tool &tool : kTools) {
    SCOPED_TRACE(tool.name);
    const std::vector<std::string> lines = run(tool, store, "000000", "000010");
    const std::size_t block = tool.linesPerRecord + (tool.blankLines ? 2 : 0);
    ASSERT_EQ(lines.size(), 3 * block);
    EXPECT_EQ(lines[0], tool.firstLine);
    for (std::size_t k = 0; k < 3; ++k) {
      const std::string time = "00:00:0" + std::to_string(k) + ".50000" + std::to_string(k);
      EXPECT_NE(lines[k * block].find(time), std::string::npos) << "record " << k;
      if (tool.blankLines) {
        EXPECT_EQ(lines[k * block + tool.linesPerRecord], "") << "record " << k;
        EXPECT_EQ(lines[k * block + tool.linesPerRecord + 1], "") << "record " << k;
      }
    }
  }
}

// A range from the epoch prints every stamped record of 1 and 2 January.
// The first record of 1 January is stamped 0, which ends an array: it is
// never selected.  Each record is known by its time (microseconds 500000 + k
// for record k of its day); the stop lies past the last record.
TEST(SubsumTools, ARangeFromTheEpochPrintsEveryStampedRecord) {
  using l1test::kJanuary2nd1996;
  l1test::TempStore store;
  writeDay(store, 1996, 1, 1, {0, 1, 2});
  writeDay(store, 1996, 1, 2, {kJanuary2nd1996, kJanuary2nd1996 + 1});
  const std::string times[] = {"01-Jan-1996 00:00:01.500001", "01-Jan-1996 00:00:02.500002",
                               "02-Jan-1996 00:00:00.500000", "02-Jan-1996 00:00:01.500001"};
  for (const Tool &tool : kTools) {
    SCOPED_TRACE(tool.name);
    const l1test::RunResult result = l1test::runTool(tool.path, {"960101", "000000", "960102", "000010"}, store);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = splitLines(result.out);
    const std::size_t block = tool.linesPerRecord + (tool.blankLines ? 2 : 0);
    ASSERT_EQ(lines.size(), 4 * block);
    for (std::size_t r = 0; r < 4; ++r) EXPECT_NE(lines[r * block].find(times[r]), std::string::npos) << "record " << r;
    // Record 0 of 2 January is the fixture's first record at another time.
    std::string first = tool.firstLine;
    EXPECT_EQ(lines[2 * block], first.replace(first.find(kTime), kTime.size(), times[2]));
  }
}

TEST(SubsumTools, AnEmptyRangePrintsNothing) {
  l1test::TempStore store;
  writeFixture(store);
  for (const Tool &tool : kTools) EXPECT_TRUE(run(tool, store, "010000", "020000").empty()) << tool.name;
}

// The stored codes 254, 9 or 3, 0, 4 and 255 converted on the way: 38.237 V,
// 0.053478 or 0.016806 A, 100, 97.4902 degrees Celsius and the NaN.
TEST(SubsumTools, Level1_1ToolsPrintConvertedValues) {
  l1test::TempStore store;
  writeFixture(store);
  const std::vector<std::string> subset = run(kTools[1], store, "000000", "000001");
  ASSERT_EQ(subset.size(), 16u);
  l1test::expectLines(subset, {
      {2, sp(64) + " Quality: 10 "},
      {3, sp(2) + " MainBusVoltage: 38.237 V" + sp(3) + " InternalTemperature1:100.000 DegC"},
      {4, sp(6) + " VamCurrent:  0.053 A" + sp(3) + " InternalTemperature2: 97.490 DegC"},
      {5, " VamCoverTelltale: c3 " + sp(8) + " InterfaceTemperature:    nan DegC"},
      {6, ""},
      {7, "    00010203 04050607 08090a0b 0c0d0e0f   10111213 14151617 18191a1b 1c1d1e1f"},
      {14, "    e0e1e2e3 e4e5e6e7 e8e9eaeb ecedeeef   f0f1f2f3 f4f5f6f7 f8      "},
      {15, ""},
      {16, ""},
  });

  EXPECT_EQ(run(kTools[13], store, "000000", "000001"),
            (std::vector<std::string>{
                kTools[13].firstLine,
                "Hskp: 000102  " + sp(51) + " Quality: 10 ",
                "",
                sp(2) + " MainBusVoltage: 38.237 V" + sp(3) + " InternalTemperature1:100.000 DegC",
                sp(5) + " BolmCurrent:  0.017 A" + sp(3) + " InternalTemperature2: 97.490 DegC",
                sp(30) + " InterfaceTemperature:    nan DegC",
                "",
                "",
            }));

  // The Level 1 summary prints the same record's codes as stored.
  EXPECT_EQ(run(kTools[8], store, "000000", "000001"),
            (std::vector<std::string>{
                kTools[8].firstLine,
                "Hskp: 00010203 0405  " + sp(44) + " Quality: 10 ",
                "",
                sp(2) + " MainBusVoltage: 254 " + sp(7) + " InternalTemperature1:   0 ",
                sp(6) + " VamCurrent:   9 " + sp(7) + " InternalTemperature2:   4 ",
                " VamCoverTelltale: c3 " + sp(8) + " InterfaceTemperature: 255 ",
                "",
                "",
            }));
}

}  // namespace
