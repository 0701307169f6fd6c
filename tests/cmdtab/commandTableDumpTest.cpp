// Printed text of the two command-table layouts, and the places of the
// companion bytes in the records.
#include <gtest/gtest.h>

#include <cstddef>

#include "cmdtab/dumpRoutines.h"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::expectLines;
using l1test::printedLines;
using l1test::rep;
using l1test::sp;

// Companion k of a table lies at 1206 + k (first instrument) or 870 + k
// (second instrument).
static_assert(offsetof(L1VamCommandTable, companion.hkbltim) == 1209);
// By the rule above, hiprcmd's companions begin at companion 33 (1239 - 1206).
static_assert(offsetof(L1VamCommandTable, companion.hiprcmd) == 1239);
static_assert(offsetof(L1VamCommandTable, companion.eidmap) == 1752);
static_assert(offsetof(L1VamCommandTable, companion.badstrp) + 15 == 2280);
// lsarr's companions begin at companion 35 (905 - 870).
static_assert(offsetof(L1BolmCommandTable, companion.lsarr) == 905);
static_assert(offsetof(L1BolmCommandTable, companion.bcenbox) == 975);
static_assert(offsetof(L1BolmCommandTable, companion.cnoc1) == 1273);
static_assert(offsetof(L1BolmCommandTable, companion.eidmap) + 255 == 1545);

// A zeroed table in which only the chosen elements are set, most of them to the widest or negative
// values their fields take, each with its own companion. The expected lines then show which
// companion byte prints beside which element, and every element left alone prints as "0 00".
L1VamCommandTable vamTable() {
  L1VamCommandTable t{};
  t.startClock = 123456789;
  // The largest 32-bit clock fills all ten digits, while the start clock 123456789 shows the zero
  // padding to ten.
  t.stopClock = 4294967295u;
  t.startTime = 126230400;  // 31-Dec-1999 23:59:59
  t.startMicroseconds = 42;
  t.stopTime = 126230401;  // 01-Jan-2000 00:00:00
  t.stopMicroseconds = 999999;
  t.echoCount = 65535;
  t.hyflg = 65535;
  t.companion.hyflg = 0xff;
  // coinmsk prints as "$" and four hex digits, so 0x00ab keeps its leading zeros.
  t.coinmsk = 0x00ab;
  t.companion.coinmsk = 0x0f;
  // scycflg prints signed: -1 appears as "-1", right-aligned in its six-character field.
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
  // Keys count lines from 1, so 154 is the last line. Each single segment is 20 characters: a
  // nine-character label, a six-character value, a blank, the two-digit companion and two blanks.
  // For example " coinmsk: $00ab 0f" followed by two blanks, then " scycflg:".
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
  // -10000 needs seven characters in a six-character field, so its companion moves one place right
  // and uses up one of the two blanks before mtarget.
  t.stbfon = -10000;
  // Seven microsecond digits use up one of the four blanks before "S/C Clock", leaving three.
  t.startMicroseconds = 1000000;
  // The clock segment starts with a blank ten places after the dot, so it covers the tenth digit
  // and 4294967295 shows as 429496729.
  t.stopMicroseconds = 4294967295u;
  const auto lines = printedLines([&] { dumpL1VamCommandTable(t); });
  ASSERT_EQ(lines.size(), 154u);
  expectLines(lines, {
      {1, "VAM Command Table - 31-Dec-1999 23:59:59.1000000   S/C Clock: 0123456789 "},
      {2, sp(20) + "01-Jan-2000 00:00:00.429496729 S/C Clock: 4294967295 "},
      {6, "  stbfon: -10000 00  mtarget:     0 00   audgflg:     0 00    hytlim:     0 00 "},
  });
}

// Every single element in its place with its own companion: the signed
// elements negative, the unsigned ones above 32767.
TEST(VamCommandTableDump, EverySingleElementInItsPlace) {
  L1VamCommandTable t{};
  t.coinmsk = 0x8001; t.companion.coinmsk = 0xc1;
  // Negative values such as -2 print signed, and values above 32767 such as 40003 print unsigned,
  // so each element's signedness shows in its text.
  t.stbfon = -2; t.companion.stbfon = 0xc2;
  t.leakint = 40003; t.companion.leakint = 0xc3;
  t.oadjflg = -4; t.companion.oadjflg = 0xc4;
  t.vrefflg = -5; t.companion.vrefflg = 0xc5;
  t.scycflg = -6; t.companion.scycflg = 0xc6;
  t.mtarget = 40007; t.companion.mtarget = 0xc7;
  t.mscale = 40008; t.companion.mscale = 0xc8;
  t.aulkflg = 40009; t.companion.aulkflg = 0xc9;
  t.ttpflg = -10; t.companion.ttpflg = 0xca;
  t.rnglim = 40011; t.companion.rnglim = 0xcb;
  t.audgflg = -12; t.companion.audgflg = 0xcc;
  t.audglim = 40013; t.companion.audglim = 0xcd;
  t.samplim = 40014; t.companion.samplim = 0xce;
  t.heflg = 40015; t.companion.heflg = 0xcf;
  t.hyflg = 40016; t.companion.hyflg = 0xd0;
  t.hetlim = 40017; t.companion.hetlim = 0xd1;
  t.hytlim = 40018; t.companion.hytlim = 0xd2;
  t.stmask = 0xfffe; t.companion.stmask = 0xd3;
  t.stimeid = 40020; t.companion.stimeid = 0xd4;
  t.nbadstp = 40021; t.companion.nbadstp = 0xd5;
  const auto lines = printedLines([&] { dumpL1VamCommandTable(t); });
  ASSERT_EQ(lines.size(), 154u);
  expectLines(lines, {
      {4, sp(62) + " hyflg: 40016 d0 "},
      {5, " coinmsk: $8001 c1   scycflg:    -6 c6    rnglim: 40011 cb    hetlim: 40017 d1 "},
      {6, "  stbfon:    -2 c2   mtarget: 40007 c7   audgflg:   -12 cc    hytlim: 40018 d2 "},
      {7, " leakint: 40003 c3    mscale: 40008 c8   audglim: 40013 cd    stmask: $fffe d3 "},
      {8, " oadjflg:    -4 c4   aulkflg: 40009 c9   samplim: 40014 ce   stimeid: 40020 d4 "},
      {9, " vrefflg:    -5 c5    ttpflg:   -10 ca     heflg: 40015 cf   nbadstp: 40021 d5 "},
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
  // lsarr prints signed: -1 appears as "-1" beside its companion ff.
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

// Every single element in its place with its own companion, all of them
// above 32767 (stbfon and audgflg are unsigned here).
TEST(BolmCommandTableDump, EverySingleElementInItsPlace) {
  L1BolmCommandTable t{};
  t.phadisc = 50001; t.companion.phadisc = 0x81;
  t.audgflg = 50002; t.companion.audgflg = 0x82;
  t.audglim = 50003; t.companion.audglim = 0x83;
  t.valcflg = 50004; t.companion.valcflg = 0x84;
  t.samplim = 50005; t.companion.samplim = 0x85;
  t.heflg = 50006; t.companion.heflg = 0x86;
  t.hyflg = 50007; t.companion.hyflg = 0x87;
  t.preoflg = 50008; t.companion.preoflg = 0x88;
  t.hetlim = 50009; t.companion.hetlim = 0x89;
  t.hytlim = 50010; t.companion.hytlim = 0x8a;
  t.rcmd = 50011; t.companion.rcmd = 0x8b;
  t.qctime = 50012; t.companion.qctime = 0x8c;
  t.ledtime = 50013; t.companion.ledtime = 0x8d;
  t.sfmisc = 50014; t.companion.sfmisc = 0x8e;
  t.camsel = 50015; t.companion.camsel = 0x8f;
  t.iilima = 50016; t.companion.iilima = 0x90;
  t.iilimb = 50017; t.companion.iilimb = 0x91;
  t.laymax = 50018; t.companion.laymax = 0x92;
  t.remmax = 50019; t.companion.remmax = 0x93;
  t.twotelen = 50020; t.companion.twotelen = 0x94;
  t.gphaen = 50021; t.companion.gphaen = 0x95;
  t.stbfon = 50022; t.companion.stbfon = 0x96;
  t.ncenbox = 50023; t.companion.ncenbox = 0x97;
  t.iilim = 50024; t.companion.iilim = 0x98;
  t.iignct = 50025; t.companion.iignct = 0x99;
  t.iignrf = 50026; t.companion.iignrf = 0x9a;
  t.plxdisc = 50027; t.companion.plxdisc = 0x9b;
  t.plxrig0 = 50028; t.companion.plxrig0 = 0x9c;
  t.plxrig1 = 50029; t.companion.plxrig1 = 0x9d;
  t.cdscoff = 50030; t.companion.cdscoff = 0x9e;
  t.tdscoff = 50031; t.companion.tdscoff = 0x9f;
  t.ihiprr0 = 50032; t.companion.ihiprr0 = 0xa0;
  t.ihiprr1 = 50033; t.companion.ihiprr1 = 0xa1;
  t.stimeid = 50034; t.companion.stimeid = 0xa2;
  const auto lines = printedLines([&] { dumpL1BolmCommandTable(t); });
  ASSERT_EQ(lines.size(), 104u);
  expectLines(lines, {
      {4, sp(42) + " iilimb: 50017 91    iignrf: 50026 9a "},
      {5, " phadisc: 50001 81    hetlim: 50009 89     laymax: 50018 92   plxdisc: 50027 9b "},
      {6, " audgflg: 50002 82    hytlim: 50010 8a     remmax: 50019 93   plxrig0: 50028 9c "},
      {7, " audglim: 50003 83      rcmd: 50011 8b   twotelen: 50020 94   plxrig1: 50029 9d "},
      {8, " valcflg: 50004 84    qctime: 50012 8c     gphaen: 50021 95   cdscoff: 50030 9e "},
      {9, " samplim: 50005 85   ledtime: 50013 8d     stbfon: 50022 96   tdscoff: 50031 9f "},
      {10, "   heflg: 50006 86    sfmisc: 50014 8e    ncenbox: 50023 97   ihiprr0: 50032 a0 "},
      {11, "   hyflg: 50007 87    camsel: 50015 8f      iilim: 50024 98   ihiprr1: 50033 a1 "},
      {12, " preoflg: 50008 88    iilima: 50016 90     iignct: 50025 99   stimeid: 50034 a2 "},
  });
}

}  // namespace
