// The two command-table tools end to end: one stored (big-endian) table
// whose validity holds the whole range prints with its values decoded, and
// the choice of tables over a range (the table in force at the start, a
// missing start day, the table still in force at the stop).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/printedLines.hpp"
#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"

namespace {

using l1test::rep;
using l1test::sp;

constexpr uint32_t kTenOClock = 68637601;  // 05-Mar-1998 10:00:00
constexpr uint32_t kElevenOClock = 68641201;

struct ToolCase {
  const char *path;
  char instrument;
  l1test::RecordBytes table;
  std::size_t lines;  // printed by the dump routine
  std::vector<l1test::ExpectedLine> expected;
};

l1test::RecordBytes tableHeader(std::size_t size) {
  l1test::RecordBytes r(size);
  r.put32(0, 1234567890).put32(8, kTenOClock).put32(12, 500000).put32(16, kElevenOClock).put16(24, 2);
  return r;
}

std::vector<ToolCase> toolCases() {
  l1test::RecordBytes vam = tableHeader(2284);
  vam.put16(26, 0x1234).put8(1206, 0x5a)      // coinmsk
      .put16(28, 0xffff).put8(1207, 0x01)     // stbfon, signed
      .put8(32, 1).put8(33, 2).put8(1210, 0x0b)  // hkbltim, bytes kept in order
      .put16(84, 0xabcd).put8(1239, 0xcd)     // hiprcmd[0]
      .put16(1204, 65535).put8(2280, 0x80);   // badstrp[15], the last companion
  l1test::RecordBytes bolm = tableHeader(1548);
  bolm.put8(26, 0xab).put8(870, 0x01)         // ecmd[0]
      .put16(90, 0xffff).put8(905, 0xff)      // lsarr[0], signed
      .put16(178, 0xbeef).put8(950, 0x10)     // rngmsk[1]
      .put8(869, 200).put8(1545, 0xff);       // eidmap[255], the last companion
  return {
      {VAM_CMDTAB_TOOL, 'v', vam, 154,
       {{1, "VAM Command Table - 05-Mar-1998 10:00:00.500000    S/C Clock: 1234567890 "},
        {2, sp(20) + "05-Mar-1998 11:00:00.000000    S/C Clock: 0000000000 "},
        {3, " No. echoes:     2 "},
        {5, " coinmsk: $1234 5a   scycflg:     0 00    rnglim:     0 00    hetlim:     0 00 "},
        {6, "  stbfon:    -1 01   mtarget:     0 00   audgflg:     0 00    hytlim:     0 00 "},
        {11, "hkbltim:     1 00     2 0b"},
        {17, "hiprcmd:  abcd cd" + rep("  0000 00", 7)},
        {154, sp(8) + rep("     0 00", 7) + " 65535 80"}}},
      {BOLM_CMDTAB_TOOL, 'b', bolm, 104,
       {{1, "BOLM Command Table - 05-Mar-1998 10:00:00.500000    S/C Clock: 1234567890 "},
        {14, "   ecmd:    ab 01" + rep("    00 00", 5) + " (hex)"},
        {17, "  lsarr:    -1 ff" + rep("     0 00", 7)},
        {24, " rngmsk:  0000 00  beef 10 (hex)"},
        {104, sp(8) + rep("     0 00", 7) + "   200 ff"}}},
  };
}

TEST(CommandTableTools, PrintTheTableInForceFollowedByTwoLineEnds) {
  for (const ToolCase &c : toolCases()) {
    SCOPED_TRACE(c.path);
    l1test::TempStore store;
    store.writeDayFile(c.instrument, 1998, 3, 5, "ct", {c.table});
    const l1test::RunResult result =
        l1test::runTool(c.path, {"980305", "100000", "980305", "103000"}, store);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = l1test::splitLines(result.out);
    ASSERT_EQ(lines.size(), c.lines + 2);
    EXPECT_EQ(lines[c.lines], "");
    EXPECT_EQ(lines[c.lines + 1], "");
    l1test::expectLines(lines, c.expected);
  }
}

// Selection of tables over a range: every scenario runs on both tools and
// is checked by the two time lines of each printed table.

using l1test::kHour;
using l1test::kMarch4th1998;
using l1test::kMarch5th1998;

struct Table {
  uint32_t start;
  uint32_t stop;
  const char *startText;
  const char *stopText;
};

const Table kMarch4Day{kMarch4th1998 + 8 * kHour, kMarch4th1998 + 20 * kHour, "04-Mar-1998 08:00:00", "04-Mar-1998 20:00:00"};
const Table kOvernight{kMarch4th1998 + 20 * kHour, kMarch5th1998 + 6 * kHour, "04-Mar-1998 20:00:00", "05-Mar-1998 06:00:00"};
const Table kSmallHours{kMarch5th1998 + 1 * kHour, kMarch5th1998 + 6 * kHour, "05-Mar-1998 01:00:00", "05-Mar-1998 06:00:00"};
const Table kMorning{kMarch5th1998 + 6 * kHour, kMarch5th1998 + 12 * kHour, "05-Mar-1998 06:00:00", "05-Mar-1998 12:00:00"};
const Table kAfternoon{kMarch5th1998 + 12 * kHour, kMarch5th1998 + 18 * kHour, "05-Mar-1998 12:00:00", "05-Mar-1998 18:00:00"};

using l1test::kJanuary1st1996;
using l1test::kJanuary2nd1996;

const Table kNewYearsDay{kJanuary1st1996 + 6 * kHour, kJanuary1st1996 + 20 * kHour, "01-Jan-1996 06:00:00", "01-Jan-1996 20:00:00"};
const Table kNewYearsNight{kJanuary1st1996 + 20 * kHour, kJanuary2nd1996 + 6 * kHour, "01-Jan-1996 20:00:00", "02-Jan-1996 06:00:00"};
const Table kJanuary2Day{kJanuary2nd1996 + 6 * kHour, kJanuary2nd1996 + 20 * kHour, "02-Jan-1996 06:00:00", "02-Jan-1996 20:00:00"};

struct DayFile {
  int day;  // of the scenario's month
  std::vector<Table> tables;
};

struct Warning {
  enum Kind { Directory, File } kind;  // a missing day directory or start-day file
  int day;
};

struct Scenario {
  const char *name;
  std::vector<DayFile> files;
  std::vector<int> emptyDirectories;  // days with a directory but no file
  std::vector<std::string> args;
  std::vector<Table> printed;
  std::vector<Warning> warnings;
  int year = 1998;  // of the days of files, directories and warnings
  int month = 3;
};

std::vector<Scenario> scenarios() {
  const std::vector<DayFile> threeOnMarch5 = {{4, {kMarch4Day}}, {5, {kSmallHours, kMorning, kAfternoon}}};
  return {
      {"table of the previous day in force at the start",
       {{4, {kMarch4Day, kOvernight}}, {5, {kMorning, kAfternoon}}}, {},
       {"980305", "020000", "980305", "190000"}, {kOvernight, kMorning, kAfternoon}, {}},
      // The previous day's table ended before the start: the start itself
      // begins the retrieval.  Also the whole day with short arguments.
      {"whole day", threeOnMarch5, {},
       {"980305", "0", "980305", "235959"}, {kSmallHours, kMorning, kAfternoon}, {}},
      {"start day's file missing", {{4, {kMarch4Day, kOvernight}}}, {5},
       {"980305", "020000", "980305", "050000"}, {kOvernight}, {{Warning::File, 5}}},
      // Each path built for March 5 warns: the lookup, the count, the read.
      {"start day's directory missing", {{4, {kMarch4Day, kOvernight}}}, {},
       {"980305", "020000", "980305", "050000"}, {kOvernight},
       {{Warning::Directory, 5}, {Warning::File, 5}, {Warning::Directory, 5}, {Warning::Directory, 5}}},
      {"start and stop inside one table", threeOnMarch5, {},
       {"980305", "070000", "980305", "080000"}, {kMorning}, {}},
      {"last table in force at the stop left out", threeOnMarch5, {},
       {"980305", "020000", "980305", "130000"}, {kSmallHours, kMorning}, {}},
      {"stop at the last table's stop time", threeOnMarch5, {},
       {"980305", "020000", "980305", "180000"}, {kSmallHours, kMorning}, {}},
      {"stop one second after the last table's stop time", threeOnMarch5, {},
       {"980305", "020000", "980305", "180001"}, {kSmallHours, kMorning, kAfternoon}, {}},
      {"range after the last table's stop", threeOnMarch5, {},
       {"980305", "190000", "980305", "200000"}, {}, {}},
      // The lookup of the table in force goes back to March 4, whose
      // directory is missing; the one table of March 5 begins after the stop.
      {"range before the first table", {{5, {kMorning}}}, {},
       {"980305", "0", "980305", "030000"}, {}, {{Warning::Directory, 4}}},
      // From the epoch: no table can be in force at 0 (a time word of 0 ends
      // an array), every table from there on prints, and no day before
      // the first is looked into.
      {"from the epoch", {{1, {kNewYearsDay, kNewYearsNight}}, {2, {kJanuary2Day}}}, {},
       {"960101", "000000", "960102", "210000"}, {kNewYearsDay, kNewYearsNight, kJanuary2Day}, {}, 1996, 1},
      {"from the epoch, first day's file missing", {{2, {kJanuary2Day}}}, {1},
       {"960101", "000000", "960102", "210000"}, {kJanuary2Day}, {{Warning::File, 1}}, 1996, 1},
  };
}

struct Tool {
  const char *path;
  char instrument;
  std::size_t size;
  std::size_t lines;      // printed by the dump routine
  const char *title;      // before the start time on line 1
  int stopIndent;         // blanks before the stop time on line 2
};

const Tool kTools[] = {
    {VAM_CMDTAB_TOOL, 'v', 2284, 154, "VAM Command Table - ", 20},
    {BOLM_CMDTAB_TOOL, 'b', 1548, 104, "BOLM Command Table - ", 21},
};

// Lines 1 and 2 of every printed table, after checking that the output is
// whole tables each followed by two empty lines.
std::vector<std::string> timeLinesOfPrintedTables(const std::string &out, std::size_t tableLines) {
  const std::vector<std::string> lines = l1test::splitLines(out);
  const std::size_t block = tableLines + 2;
  EXPECT_EQ(lines.size() % block, 0u) << lines.size() << " lines";
  std::vector<std::string> timeLines;
  for (std::size_t b = 0; b + block <= lines.size(); b += block) {
    timeLines.push_back(lines[b]);
    timeLines.push_back(lines[b + 1]);
    EXPECT_EQ(lines[b + tableLines], "");
    EXPECT_EQ(lines[b + tableLines + 1], "");
  }
  return timeLines;
}

std::string expectedErr(const Scenario &s, const Tool &tool, const l1test::DayStore &store) {
  std::string err;
  for (const Warning &w : s.warnings) {
    if (w.kind == Warning::Directory)
      err += "WARNING: Directory " + store.dayDirectory(tool.instrument, s.year, s.month, w.day) + " does not exist.\n\n";
    else
      err += "WARNING: File " + store.dayFilePath(tool.instrument, s.year, s.month, w.day, "ct") +
             " does not exist.\nNo data that day? Checking previous days events.\n\n";
  }
  return err;
}

TEST(CommandTableTools, PrintTheTablesInForceOverTheRange) {
  const std::string clock = ".000000    S/C Clock: 0000000000 ";
  for (const Tool &tool : kTools) {
    for (const Scenario &s : scenarios()) {
      SCOPED_TRACE(std::string(tool.path) + ": " + s.name);
      l1test::TempStore store;
      for (const DayFile &f : s.files) {
        std::vector<l1test::RecordBytes> records;
        for (const Table &t : f.tables)
          records.push_back(l1test::RecordBytes(tool.size).put32(8, t.start).put32(16, t.stop));
        store.writeDayFile(tool.instrument, s.year, s.month, f.day, "ct", records);
      }
      for (int day : s.emptyDirectories) store.makeDayDirectory(tool.instrument, s.year, s.month, day);

      const l1test::RunResult result = l1test::runTool(tool.path, s.args, store);
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(result.err, expectedErr(s, tool, store));
      std::vector<std::string> expected;
      for (const Table &t : s.printed) {
        expected.push_back(tool.title + std::string(t.startText) + clock);
        expected.push_back(sp(tool.stopIndent) + t.stopText + clock);
      }
      EXPECT_EQ(timeLinesOfPrintedTables(result.out, tool.lines), expected);
    }
  }
}

}  // namespace
