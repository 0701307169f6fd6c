// Printed text of the two command-table layouts, and the places of the
// companion bytes in the records.
#include <gtest/gtest.h>

#include <cstddef>

#include "cmdtab/dumpRoutines.h"
#include "tests/cmdtab/printedLines.hpp"

namespace {

using cmdtabtest::expectLines;
using cmdtabtest::printedLines;
using cmdtabtest::rep;
using cmdtabtest::sp;

// Companion k of a table lies at 1206 + k (first instrument) or 870 + k
// (second instrument).
static_assert(offsetof(L1VamCommandTable, companion.hkbltim) == 1209);
static_assert(offsetof(L1VamCommandTable, companion.hiprcmd) == 1239);
static_assert(offsetof(L1VamCommandTable, companion.eidmap) == 1752);
static_assert(offsetof(L1VamCommandTable, companion.badstrp) + 15 == 2280);
static_assert(offsetof(L1BolmCommandTable, companion.lsarr) == 905);
static_assert(offsetof(L1BolmCommandTable, companion.bcenbox) == 975);
static_assert(offsetof(L1BolmCommandTable, companion.cnoc1) == 1273);
static_assert(offsetof(L1BolmCommandTable, companion.eidmap) + 255 == 1545);

L1VamCommandTable vamTable() {
  L1VamCommandTable t{};
  t.startClock = 123456789;
  t.stopClock = 4294967295u;
  t.startTime = 126230400;  // 31-Dec-1999 23:59:59
  t.startMicroseconds = 42;
  t.stopTime = 126230401;  // 01-Jan-2000 00:00:00
  t.stopMicroseconds = 999999;
  t.echoCount = 65535;
  t.hyflg = 65535;
  t.companion.hyflg = 0xff;
  t.coinmsk = 0x00ab;
  t.companion.coinmsk = 0x0f;
  t.scycflg = -1;
  t.rnglim = 7;
  t.companion.rnglim = 0x10;
  t.hetlim = 65535;
  t.companion.hetlim = 0x01;
  t.stmask = 0xbeef;
  t.companion.stmask = 0xa0;
  t.hkbltim[0] = 255;
  t.companion.hkbltim[0] = 0x0c;
  t.hkbltim[1] = 7;
  t.mbounds[0] = 65535;
  t.companion.mbounds[0] = 0xff;
  t.hiprcmd[0] = 0xffff;
  t.companion.hiprcmd[0] = 0xff;
  t.hiprcmd[1] = 0x00ab;
  t.companion.hiprcmd[1] = 0x0a;
  t.hiprcmd[8] = 0x1234;
  t.companion.hiprcmd[8] = 0x56;
  t.hiprcmd[35] = 0xfffe;
  t.companion.hiprcmd[35] = 0xab;
  t.dacval1[0] = 0xff;
  t.companion.dacval1[0] = 0x01;
  t.dacval1[5] = 0x0a;
  t.companion.dacval1[5] = 0xf0;
  t.badstrp[15] = 65535;
  t.companion.badstrp[15] = 0x80;
  return t;
}

TEST(VamCommandTableDump, PrintsTitleSinglesAndArrayBlocks) {
  const L1VamCommandTable t = vamTable();
  const auto lines = printedLines([&] { dumpL1VamCommandTable(t); });
  ASSERT_EQ(lines.size(), 154u);
  expectLines(lines, {
      {1, "VAM Command Table - 31-Dec-1999 23:59:59.000042    S/C Clock: 0123456789 "},
      {2, sp(20) + "01-Jan-2000 00:00:00.999999    S/C Clock: 4294967295 "},
      {3, " No. echoes: 65535 "},
      {4, sp(62) + " hyflg: 65535 ff "},
      {5, " coinmsk: $00ab 0f   scycflg:    -1 00    rnglim:     7 10    hetlim: 65535 01 "},
      {7, " leakint:     0 00    mscale:     0 00   audglim:     0 00    stmask: $beef a0 "},
      {9, " vrefflg:     0 00    ttpflg:     0 00     heflg:     0 00   nbadstp:     0 00 "},
      {10, ""},
      {11, "hkbltim:   255 0c     7 00"},
      {12, "mbounds: 65535 ff     0 00"},
      {17, "hiprcmd:  ffff ff  00ab 0a" + rep("  0000 00", 6)},
      {18, "  (hex)   1234 56" + rep("  0000 00", 7)},
      {21, sp(8) + rep("  0000 00", 3) + "  fffe ab"},
      {42, "dacval1:    ff 01" + rep("    00 00", 4) + "    0a f0 (hex)"},
      {65, sp(8) + rep("    00 00", 8)},
      {154, sp(8) + rep("     0 00", 7) + " 65535 80"},
  });
}

// Texts longer than their segments run over what follows them.
TEST(VamCommandTableDump, OverlongSignedValueAndMicroseconds) {
  L1VamCommandTable t = vamTable();
  t.stbfon = -10000;
  t.startMicroseconds = 1000000;
  t.stopMicroseconds = 4294967295u;
  const auto lines = printedLines([&] { dumpL1VamCommandTable(t); });
  ASSERT_EQ(lines.size(), 154u);
  expectLines(lines, {
      {1, "VAM Command Table - 31-Dec-1999 23:59:59.1000000   S/C Clock: 0123456789 "},
      {2, sp(20) + "01-Jan-2000 00:00:00.429496729 S/C Clock: 4294967295 "},
      {6, "  stbfon: -10000 00  mtarget:     0 00   audgflg:     0 00    hytlim:     0 00 "},
  });
}

L1BolmCommandTable bolmTable() {
  L1BolmCommandTable t{};
  t.startClock = 1;
  t.startTime = 0;  // 01-Jan-1996 00:00:00
  t.stopTime = 47260800;  // the leap second, 30-Jun-1997 24:00:00
  t.stopMicroseconds = 1000000;
  t.echoCount = 3;
  t.iilimb = 65535;
  t.companion.iilimb = 0xff;
  t.rcmd = 12;
  t.companion.rcmd = 0x0c;
  t.twotelen = 65535;
  t.companion.twotelen = 0x20;
  t.stimeid = 65535;
  t.companion.stimeid = 0xee;
  t.ecmd[0] = 0xab;
  t.companion.ecmd[0] = 0x01;
  t.lsarr[0] = -1;
  t.companion.lsarr[0] = 0xff;
  t.lsarr[1] = -10000;
  t.companion.lsarr[1] = 0x12;
  t.b_xoff[0] = 255;
  t.b_xoff[1] = 3;
  t.companion.b_xoff[1] = 0x0e;
  t.rngmsk[0] = 0xbeef;
  t.companion.rngmsk[0] = 0xff;
  t.rngmsk[1] = 1;
  t.companion.rngmsk[1] = 0x10;
  t.bparams[8] = 0x0f;
  t.companion.bparams[8] = 0xa0;
  t.cnoc1[6] = 65535;
  t.companion.cnoc1[6] = 0x07;
  t.eidmap[255] = 200;
  t.companion.eidmap[255] = 0xff;
  return t;
}

TEST(BolmCommandTableDump, PrintsTitleSinglesAndArrayBlocks) {
  const L1BolmCommandTable t = bolmTable();
  const auto lines = printedLines([&] { dumpL1BolmCommandTable(t); });
  ASSERT_EQ(lines.size(), 104u);
  expectLines(lines, {
      {1, "BOLM Command Table - 01-Jan-1996 00:00:00.000000    S/C Clock: 0000000001 "},
      // The seventh microsecond digit runs over the blanks after the segment.
      {2, sp(21) + "30-Jun-1997 24:00:00.1000000   S/C Clock: 0000000000 "},
      {3, " No. echoes:     3 "},
      {4, sp(42) + " iilimb: 65535 ff    iignrf:     0 00 "},
      {7, " audglim:     0 00      rcmd:    12 0c   twotelen: 65535 20   plxrig1:     0 00 "},
      {12, " preoflg:     0 00    iilima:     0 00     iignct:     0 00   stimeid: 65535 ee "},
      {13, ""},
      {14, "   ecmd:    ab 01" + rep("    00 00", 5) + " (hex)"},
      // -10000 is one character too wide: the next segment covers its
      // companion's last digit.
      {17, "  lsarr:    -1 ff -10000 1" + rep("     0 00", 6)},
      {23, " b_xoff:   255 00     3 0e"},
      {24, " rngmsk:  beef ff  0001 10 (hex)"},
      {26, "  (hex)     0f a0" + rep("    00 00", 7)},
      {71, "  cnoc1:" + rep("     0 00", 6) + " 65535 07"},
      {104, sp(8) + rep("     0 00", 7) + "   200 ff"},
  });
}

}  // namespace
