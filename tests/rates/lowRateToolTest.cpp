// The six Vam low-priority rate tools end to end: stored (big-endian) day
// files in, printed blocks out, through the real tool binaries.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::RecordBytes;

using l1test::sp;
using l1test::splitLines;

// Byte offsets of the stored record.
constexpr std::size_t kRecordSize = 1420;
constexpr std::size_t kScClock = 0;
constexpr std::size_t kTimeStamp = 4;
constexpr std::size_t kMicroseconds = 8;
constexpr std::size_t kRejectCount = 12;  // + 2r
constexpr std::size_t kValidCount = 110;  // + 2r
constexpr std::size_t kBufCount = 208;    // + 2k, buffer 32 + k
constexpr std::size_t kClasacc = 400;     // + 2c
constexpr std::size_t kClastot = 408;     // + 2c
constexpr std::size_t kLivetim = 416;
constexpr std::size_t kClassCount = 438;  // + 8k + 2c
constexpr std::size_t kQuality = 1206;    // + value number

constexpr uint32_t kPeriod = 256;
using l1test::kJuly1st1997;
using l1test::kMarch4th1998;
using l1test::kMarch5th1998;

RecordBytes rateRecord(uint32_t timeStamp, uint32_t scClock, uint32_t microseconds) {
  RecordBytes r(kRecordSize);
  r.put32(kScClock, scClock).put32(kTimeStamp, timeStamp).put32(kMicroseconds, microseconds);
  return r;
}

// A day file in slot order: record k stamped dayStart + 256k, clock firstClock + k.
std::vector<RecordBytes> slotRecords(uint32_t dayStart, uint32_t firstClock, uint32_t count) {
  std::vector<RecordBytes> records;
  for (uint32_t k = 0; k < count; ++k) records.push_back(rateRecord(dayStart + k * kPeriod, firstClock + k, 0));
  return records;
}

// 4 March 1998 with all 338 slots of the day (the last at 23:57:52) and
// 5 March 1998 with the slots from 00:00:00 to 00:12:48.
void writeTwoDays(const l1test::TempStore &store) {
  store.writeDayFile('v', 1998, 3, 4, "lp", slotRecords(kMarch4th1998, 4000, 338));
  store.writeDayFile('v', 1998, 3, 5, "lp", slotRecords(kMarch5th1998, 5000, 4));
}

struct Tool {
  const char *path;
  std::vector<std::size_t> blocks;  // lines of each block; joined blocks have one empty line between them
};

const Tool kL1Rate{L1VAMLORATE_TOOL, {40, 41}};
const Tool kL1Buf{L1VAMLOBUF_TOOL, {41}};
const Tool kL1Single{L1VAMLOSINGLE_TOOL, {40}};
const Tool kL11Rate{L11VAMLORATE_TOOL, {57, 99}};
const Tool kL11Buf{L11VAMLOBUF_TOOL, {99}};
const Tool kL11Single{L11VAMLOSINGLE_TOOL, {57}};
const std::vector<Tool> kTools{kL1Rate, kL1Buf, kL1Single, kL11Rate, kL11Buf, kL11Single};

// Lines one record takes: its blocks, the empty lines joining them, and the
// two empty lines of "\n\n".
std::size_t recordLines(const Tool &tool) {
  std::size_t n = 0;
  for (std::size_t lines : tool.blocks) n += lines;
  return n + (tool.blocks.size() - 1) + 2;
}

// ------------------------------------------------------------ records and blocks

// From 23:55:00 the working start is 23:50:45, so the day's last two records
// come first; the stop at 00:05:00 lies within the period of the record at
// 00:04:16, which is dropped, and the one at 00:00:00 is the last.
TEST(LowRateTools, EachRecordPrintsItsBlocksThenTwoEmptyLinesAcrossMidnight) {
  l1test::TempStore store;
  writeTwoDays(store);
  const std::vector<std::string> titles{
      "VAM Low Priority Rates - 04-Mar-1998 23:53:36.000000    S/C Clock: 0000004336 ",
      "VAM Low Priority Rates - 04-Mar-1998 23:57:52.000000    S/C Clock: 0000004337 ",
      "VAM Low Priority Rates - 05-Mar-1998 00:00:00.000000    S/C Clock: 0000005000 ",
  };
  for (const Tool &tool : kTools) {
    SCOPED_TRACE(tool.path);
    const l1test::RunResult result = l1test::runTool(tool.path, {"980304", "235500", "980305", "500"}, store);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = splitLines(result.out);
    ASSERT_EQ(lines.size(), titles.size() * recordLines(tool));
    for (std::size_t i = 0; i < titles.size(); ++i) {
      std::size_t at = i * recordLines(tool);
      for (std::size_t b = 0; b < tool.blocks.size(); ++b) {
        EXPECT_EQ(lines[at], titles[i]) << "record " << i << " block " << b;
        at += tool.blocks[b];
        EXPECT_NE(lines[at - 1], "") << "last line of record " << i << " block " << b;
        if (b + 1 < tool.blocks.size()) {
          EXPECT_EQ(lines[at], "") << "record " << i << " join";
          ++at;
        }
      }
      EXPECT_EQ(lines[at], "") << "record " << i;
      EXPECT_EQ(lines[at + 1], "") << "record " << i;
    }
  }
}

// ------------------------------------------------------------ printed lines

// A line of one tool's output.
struct ToolLine {
  const Tool *tool;
  l1test::ExpectedLine line;
};

struct LineCase {
  const char *what;
  std::function<void(RecordBytes &)> fill;
  std::vector<ToolLine> expected;
};

const std::string kTitle = "VAM Low Priority Rates - 01-Jul-1997 00:00:00.250000    S/C Clock: 0000012345 ";
const std::string kL1ZeroGridLine32 = "  32 00   0  0  0  0  0     64 00   0  0  0  0  0     96 00   0  0  0  0  0 ";

std::vector<LineCase> lineCases() {
  const std::string l11ZeroBuffer = "   0.000   0.000     0.000   0.000   0.000   0.000      00 00  00 00 00 00  ";
  const std::string l11Buffer32 = "  32   1.500   0.250     0.125   0.000   0.000   0.125      81 01  01 00 00 01  ";
  return {
      {"title, all values zero",
       [](RecordBytes &) {},
       {{&kL1Rate, {1, kTitle}},
        {&kL1Rate, {42, kTitle}},
        {&kL1Buf, {1, kTitle}},
        {&kL1Single, {1, kTitle}},
        {&kL11Rate, {1, kTitle}},
        {&kL11Rate, {59, kTitle}},
        {&kL11Buf, {1, kTitle}},
        {&kL11Single, {1, kTitle}},
        {&kL1Single, {3, "livetim:        0.0 00" + sp(5) + "ntagint:        0.0 00" + sp(6) + "nbadid:        0.0 00  "}},
        {&kL1Single, {9, "MaybeHiza:    0.0 00" + sp(20) + "MaybeHizb:    0.0 00  "}},
        {&kL1Rate, {9, "MaybeHiza:    0.0 00" + sp(20) + "MaybeHizb:    0.0 00  "}},
        {&kL1Buf, {10, kL1ZeroGridLine32}},
        {&kL1Buf, {41, "  63 00   0  0  0  0  0     95 00   0  0  0  0  0    127 00   0  0  0  0  0 "}},
        {&kL1Rate, {51, kL1ZeroGridLine32}},
        {&kL11Single, {3, "     livetim:   0.00 00" + sp(5) + "ntagint:     0.00 00" + sp(6) + "nbadid:     0.00 00  "}},
        {&kL11Single, {9, " MaybeHiza:  0.000 00" + sp(20) + "MaybeHizb:  0.000 00  "}},
        {&kL11Single, {23, "     hazard:   0.00 00" + sp(35) + "RejFast:   0.00 00  "}},
        {&kL11Single, {43, " MaybeHiza:  0.000 00" + sp(20) + "MaybeHizb:  0.000 00  "}},
        {&kL11Buf, {4, "  32" + l11ZeroBuffer}},
        {&kL11Buf, {99, " 127" + l11ZeroBuffer}},
        {&kL11Rate, {62, "  32" + l11ZeroBuffer}}}},
      // 0x1000 decodes to 4096.5 and 0x0FFF to 4095.0; a buffer count prints
      // as stored, and its fourth digit is overwritten by the class group.
      {"0x1000 decoded and as stored",
       [](RecordBytes &r) {
         r.put16(kRejectCount + 2 * 0, 0x1000);   // m1a
         r.put16(kValidCount + 2 * 20, 0x0FFF);  // m1b
         r.put16(kBufCount + 2 * 0, 0x1000);     // buffer 32
       },
       {{&kL1Single, {10, " MaybeZ2a:    0.0 00   m1a:  4096.5 00   MaybeZ2b:    0.0 00   m1b:     0.0 00  "}},
        {&kL1Single, {27, " MaybeZ2a:    0.0 00   m1a:     0.0 00   MaybeZ2b:    0.0 00   m1b:  4095.0 00  "}},
        {&kL1Rate, {10, " MaybeZ2a:    0.0 00   m1a:  4096.5 00   MaybeZ2b:    0.0 00   m1b:     0.0 00  "}},
        {&kL1Buf, {10, "  32 00 409  0  0  0  0     64 00   0  0  0  0  0     96 00   0  0  0  0  0 "}},
        {&kL1Rate, {51, "  32 00 409  0  0  0  0     64 00   0  0  0  0  0     96 00   0  0  0  0  0 "}}}},
      // Buffer 32 (type 5, live time livetim): livetim 1000 units of 8 us is
      // 0.008 s; classes 0 and 3 have the ratio 1/1000 and one count each, so
      // each class rate is 0.125, the event rate 0.25 and the buffer rate
      // 12 / 2 * 0.25 = 1.5.  The buffer quality is its own 0x80 with the event
      // quality 0x01 ORed in.
      {"buffer 32 derived",
       [](RecordBytes &r) {
         r.put16(kLivetim, 1000);
         r.put16(kClastot + 2 * 0, 1).put8(kQuality + 198, 0x01);
         r.put16(kClastot + 2 * 3, 1).put8(kQuality + 201, 0x01);
         r.put16(kClasacc + 2 * 0, 1000).put16(kClasacc + 2 * 3, 1000);
         r.put16(kClassCount + 2 * 0, 1).put16(kClassCount + 2 * 3, 1);
         r.put16(kBufCount + 2 * 0, 12).put8(kQuality + 98, 0x80);
       },
       {{&kL11Buf, {4, l11Buffer32}},
        {&kL11Rate, {62, l11Buffer32}},
        {&kL1Buf, {4, " clastot[0]:     1.0 01 " + sp(9) + " clasacc[0]:  1000.0 00 "}},
        {&kL1Buf, {7, " clastot[3]:     1.0 01 " + sp(9) + " clasacc[3]:  1000.0 00 "}},
        {&kL1Buf, {10, "  32 80  12  1  0  0  1     64 00   0  0  0  0  0     96 00   0  0  0  0  0 "}}}},
      // 0x773A: e = 14, m = 1850, N = 7797 << 12 = 31936512 (the half is lost
      // in single precision); as a live time 31936512 * 8e-06 = 255.492096 s.
      {"large livetim",
       [](RecordBytes &r) { r.put16(kLivetim, 0x773A).put8(kQuality + 202, 0x3c); },
       {{&kL1Single, {3, "livetim: 31936512.0 3c" + sp(5) + "ntagint:        0.0 00" + sp(6) + "nbadid:        0.0 00  "}},
        {&kL11Single, {3, "     livetim: 255.49 3c" + sp(5) + "ntagint:     0.00 00" + sp(6) + "nbadid:     0.00 00  "}}}},
  };
}

// One record in slot 0 of 1 July 1997; from 00:00:00 the working start lies
// on 30 June, whose day directory holds no file.
TEST(LowRateTools, PrintStoredValuesInTheirLines) {
  for (const LineCase &c : lineCases()) {
    SCOPED_TRACE(c.what);
    l1test::TempStore store;
    RecordBytes record = rateRecord(kJuly1st1997, 12345, 250000);
    c.fill(record);
    store.makeDayDirectory('v', 1997, 6, 30);
    store.writeDayFile('v', 1997, 7, 1, "lp", {record});
    std::map<const Tool *, std::vector<std::string>> printed;
    for (const ToolLine &e : c.expected) {
      SCOPED_TRACE(e.tool->path);
      if (printed.count(e.tool) == 0) {
        const l1test::RunResult result = l1test::runTool(e.tool->path, {"970701", "0", "970701", "100"}, store);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        printed[e.tool] = splitLines(result.out);
        EXPECT_EQ(printed[e.tool].size(), recordLines(*e.tool));
      }
      l1test::expectLines(printed[e.tool], {e.line});
    }
  }
}

// ------------------------------------------------------------ empty ranges

struct EmptyCase {
  const char *what;
  std::function<void(const l1test::TempStore &)> setUp;
  std::vector<std::string> args;
  bool warnsMissingDirectory;  // of 5 March 1998, once
};

TEST(LowRateTools, RangesWithoutRecordsPrintNothing) {
  const std::vector<EmptyCase> cases{
      {"day directory without a file",
       [](const l1test::TempStore &s) { s.makeDayDirectory('v', 1998, 3, 5); },
       {"980305", "100000", "980305", "110000"},
       false},
      {"missing day directory", [](const l1test::TempStore &) {}, {"980305", "100000", "980305", "110000"}, true},
      {"after the day file's last record", writeTwoDays, {"980305", "20000", "980305", "30000"}, false},
      {"stop before start on one day", writeTwoDays, {"980305", "1000", "980305", "500"}, false},
      {"stop on the day before the start", writeTwoDays, {"980305", "1000", "980304", "235900"}, false},
  };
  for (const EmptyCase &c : cases) {
    SCOPED_TRACE(c.what);
    l1test::TempStore store;
    c.setUp(store);
    const std::string warning =
        c.warnsMissingDirectory ? "WARNING: Directory " + store.base('v') + "/1998.03/1998.03.05 does not exist.\n\n" : "";
    for (const Tool &tool : kTools) {
      SCOPED_TRACE(tool.path);
      const l1test::RunResult result = l1test::runTool(tool.path, c.args, store);
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, warning);
    }
  }
}

// Over two days each day's path is built twice (counting, then reading), and
// each build of the missing day warns.
TEST(LowRateTools, MissingDayDirectoryWarnsForEachPathBuilt) {
  l1test::TempStore store;
  store.writeDayFile('v', 1998, 3, 5, "lp", slotRecords(kMarch5th1998, 5000, 4));
  const l1test::RunResult result = l1test::runTool(L11VAMLOSINGLE_TOOL, {"980304", "235500", "980305", "500"}, store);
  const std::string warning = "WARNING: Directory " + store.base('v') + "/1998.03/1998.03.04 does not exist.\n\n";
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, warning + warning);
  const std::vector<std::string> lines = splitLines(result.out);
  ASSERT_EQ(lines.size(), recordLines(kL11Single));
  EXPECT_EQ(lines[0], "VAM Low Priority Rates - 05-Mar-1998 00:00:00.000000    S/C Clock: 0000005000 ");
}

// ------------------------------------------------------------ arguments

struct ArgumentCase {
  std::vector<std::string> args;
  std::string lineStart;  // the stderr line starts with it, when not empty
  std::string named;      // the stderr line contains it
};

TEST(LowRateTools, BadArgumentsEndWithOneLineAndStatus2) {
  const std::vector<ArgumentCase> cases{
      {{}, "usage: ", ""},
      {{"980305", "100000", "980305"}, "usage: ", ""},
      {{"410101", "0", "980305", "0"}, "", "410101"},
      {{"981301", "0", "980305", "0"}, "", "981301"},
      {{"980305", "0", "981301", "0"}, "", "981301"},
  };
  l1test::TempStore store;
  writeTwoDays(store);
  for (const ArgumentCase &c : cases) {
    for (const Tool &tool : kTools) {
      SCOPED_TRACE(std::string(tool.path) + " with " + std::to_string(c.args.size()) + " arguments " +
                   (c.args.empty() ? "" : c.args[0]));
      const l1test::RunResult result = l1test::runTool(tool.path, c.args, store);
      EXPECT_EQ(result.status, 2);
      EXPECT_EQ(result.out, "");
      ASSERT_GE(result.err.size(), 2u);
      EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
      EXPECT_EQ(result.err.compare(0, c.lineStart.size(), c.lineStart), 0) << result.err;
      EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
  }
}

}  // namespace
