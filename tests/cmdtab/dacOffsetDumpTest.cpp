// Printed text of the DAC-offset record, through the object module alone.
#include <gtest/gtest.h>

#include <cstddef>

#include "cmdtab/dumpL1VamDacOffset1.h"
#include "tests/support/dates.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::expectLines;
using l1test::printedLines;
using l1test::rep;

// Companion bytes start right after offsetM2b, and the two offset arrays lie 128 bytes apart. The
// tests below index companion as 128 × column + entry, with column 0 for fineM1a up to 5 for
// offsetM2b; for example, fineM2a[5] pairs with companion[128 + 5 = 133].
static_assert(offsetof(L1VamDacOffset1, offsetM1b) == 1036);
static_assert(offsetof(L1VamDacOffset1, offsetM2b) == 1164);
static_assert(offsetof(L1VamDacOffset1, companion) == 1292);

// One empty cell, nine characters wide: a blank, the value right-aligned in three places, a blank,
// the companion as two hex digits, then two blanks.
const std::string kZero = "   0 00  ";

TEST(VamDacOffsetDump, AllZeroRecord) {
  // A zero timeStamp and clock still print in full, with the date as 01-Jan-1996 00:00:00.000000.
  const L1VamDacOffset1 dacs{};
  const auto lines = printedLines([&] { dumpL1VamDacOffset1(dacs); });
  ASSERT_EQ(lines.size(), 134u);
  // Only the first and last row of each block are listed; the rows between follow the same
  // pattern.
  expectLines(lines, {
      {1, "VAM DACs - 01-Jan-1996 00:00:00.000000  S/C Clock: 0000000000  "},
      {2, ""},
      {3, "       --------Fine Matrix DAC--------         ---Offset----"},
      {4, "       m1a-     m2a-     m1b-     m2b-         m1b-     m2b-"},
      {5, " 00 " + rep(kZero, 4) + "    " + rep(kZero, 2)},
      {68, " 63 " + rep(kZero, 4) + "    " + rep(kZero, 2)},
      {69, ""},
      {70, "       m1a+     m2a+     m1b+     m2b+         m1b+     m2b+"},
      {71, " 00 " + rep(kZero, 4) + "    " + rep(kZero, 2)},
      {134, " 63 " + rep(kZero, 4) + "    " + rep(kZero, 2)},
  });
}

TEST(VamDacOffsetDump, ValuesWithTheirCompanions) {
  L1VamDacOffset1 dacs{};
  // This is the largest 32-bit value, so the clock fills all ten digits of its field.
  dacs.scClock = 4294967295u;
  dacs.timeStamp = l1test::kJuly1st1997;
  dacs.microseconds = 123456;
  dacs.fineM1a[0] = 65535;  // wider than three digits: the next segment follows directly
  dacs.companion[0] = 0xff;
  dacs.fineM2a[0] = 999;
  dacs.companion[128] = 0xab;
  dacs.offsetM2b[63] = 255;
  dacs.companion[703] = 0x0e;
  dacs.offsetM1b[64] = 1;
  dacs.companion[576] = 0x10;
  dacs.fineM1b[74] = 1000;
  dacs.companion[330] = 0x01;
  dacs.fineM2b[127] = 65535;  // its trailing blanks run over the template's four
  dacs.companion[511] = 0xff;
  const auto lines = printedLines([&] { dumpL1VamDacOffset1(dacs); });
  ASSERT_EQ(lines.size(), 134u);
  expectLines(lines, {
      {1, "VAM DACs - 01-Jul-1997 00:00:00.123456  S/C Clock: 4294967295  "},
      {5, " 00  65535 ff 999 ab  " + rep(kZero, 2) + "    " + rep(kZero, 2)},
      {68, " 63 " + rep(kZero, 4) + "    " + kZero + " 255 0e  "},
      {71, " 00 " + rep(kZero, 4) + "    " + "   1 10  " + kZero},
      {81, " 10 " + rep(kZero, 2) + " 1000 01 " + kZero + "    " + rep(kZero, 2)},
      {134, " 63 " + rep(kZero, 3) + " 65535 ff    " + rep(kZero, 2)},
  });
}

// Row 5 of both blocks: each of the twelve columns shows its own array entry
// (5 in the minus block, 69 in the plus block) and its own companion byte.
TEST(VamDacOffsetDump, EveryColumnWithItsCompanion) {
  // Entry 5 of each column in the minus block; the companions sit at 128 × column + 5, that is 5,
  // 133, 261, 389, 517 and 645.
  L1VamDacOffset1 dacs{};
  dacs.fineM1a[5] = 101; dacs.companion[5] = 0x11;
  dacs.fineM2a[5] = 102; dacs.companion[133] = 0x12;
  dacs.fineM1b[5] = 103; dacs.companion[261] = 0x13;
  dacs.fineM2b[5] = 104; dacs.companion[389] = 0x14;
  dacs.offsetM1b[5] = 105; dacs.companion[517] = 0x15;
  dacs.offsetM2b[5] = 106; dacs.companion[645] = 0x16;
  dacs.fineM1a[69] = 201; dacs.companion[69] = 0x21;
  dacs.fineM2a[69] = 202; dacs.companion[197] = 0x22;
  dacs.fineM1b[69] = 203; dacs.companion[325] = 0x23;
  dacs.fineM2b[69] = 204; dacs.companion[453] = 0x24;
  dacs.offsetM1b[69] = 205; dacs.companion[581] = 0x25;
  dacs.offsetM2b[69] = 206; dacs.companion[709] = 0x26;
  const auto lines = printedLines([&] { dumpL1VamDacOffset1(dacs); });
  ASSERT_EQ(lines.size(), 134u);
  expectLines(lines, {
      {10, " 05  101 11   102 12   103 13   104 14       105 15   106 16  "},
      {76, " 05  201 21   202 22   203 23   204 24       205 25   206 26  "},
  });
}

}  // namespace
