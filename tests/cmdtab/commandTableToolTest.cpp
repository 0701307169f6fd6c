// The two command-table tools end to end: one stored (big-endian) table
// whose validity holds the whole range prints with its values decoded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cmdtab/printedLines.hpp"
#include "tests/support/dayStore.hpp"

namespace {

using cmdtabtest::rep;
using cmdtabtest::sp;

constexpr uint32_t kTenOClock = 68637601;  // 05-Mar-1998 10:00:00
constexpr uint32_t kElevenOClock = 68641201;

struct ToolCase {
  const char *path;
  char instrument;
  l1test::RecordBytes table;
  std::size_t lines;  // printed by the dump routine
  std::vector<cmdtabtest::ExpectedLine> expected;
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
    const std::vector<std::string> lines = cmdtabtest::splitLines(result.out);
    ASSERT_EQ(lines.size(), c.lines + 2);
    EXPECT_EQ(lines[c.lines], "");
    EXPECT_EQ(lines[c.lines + 1], "");
    cmdtabtest::expectLines(lines, c.expected);
  }
}

}  // namespace
