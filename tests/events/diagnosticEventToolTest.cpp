// The two diagnostic-event tools end to end: stored records of both
// instruments print with their title, raw block and unpacked event exactly
// as the layouts give, and the event in force at the start comes from the
// previous day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/events/diagnosticRecords.hpp"
#include "tests/support/dayStore.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::concat;

using namespace eventtest;

// The raw block expected for each VAM record built by these helpers: telescope A and B flags side
// by side, then 32 rows pairing entries n and n + 32 for four matrix columns, with values printed
// signed (-1, -5). The five-digit t6 value 65535 takes one of the blanks before 20/52, so that row
// keeps its width.
const std::vector<std::string> kVamRaw = {
    "Telescope A:                               Telescope B:",
    "",
    " t1: 1     m1: 1         hiz: 1             t1: 1     m1: 0         hiz: 0 ",
    " t2: 0    m1h: 0   maybe_hiz: 0             t2: 1    m1h: 1   maybe_hiz: 1 ",
    " t3: 1     m2: 1          z2: 0             t3: 1     m2: 0          z2: 1 ",
    " t4: 0    m2h: 0    maybe_z2: 0             t4: 1    m2h: 1    maybe_z2: 1 ",
    " t5: 0    m12: 1    maybe_z1: 1             t5: 1    m12: 0    maybe_z1: 0 ",
    " t6: 0   adc2: 1     time_m1: 03            t6: 1   adc2: 0     time_m1: 00 ",
    " t7: 0   adc3: 0     time_m2: 12            t7: 1   adc3: 1     time_m2: 00 ",
    " t8: 0    mor: 0     time_t1: 07            t8: 1    mor: 1     time_t1: 15 ",
    "          hor: 0                                     hor: 1 ",
    "",
    "                                m1-  m1-    m1+  m1+    m2-  m2-    m2+  m2+",
    "    cycle count: 200    00/32   100   -1      0    0      0    0      0    0",
    "          phase: 17     01/33     0    0      0    0      0    0      0    0",
    "                        02/34     0    0      0    0      0    0      0    0",
    "        telescope: 1    03/35     0    0      0    0      0    0      0    0",
    "            class: 2    04/36     0    0      0    0      0    0      0    0",
    "       coin_valid: 1    05/37     0    0      0    0      0    0      0    0",
    "         rej_fast: 0    06/38     0    0      0    0      0    0      0    0",
    "        stim_anti: 0    07/39     0    0      0    0      0    0      0    0",
    "        stim_coin: 1    08/40     0    0      0    0      0    0      0    0",
    "      stim_offset: 0    09/41     0    0      0    0      0    0      0    0",
    "           hazard: 1    10/42     0    0   2048    0      0    0      0    0",
    "  hydrogen_enable: 0    11/43     0    0      0    0      0    0      0    0",
    "    helium_enable: 1    12/44     0    0      0    0      0    0      0    0",
    " stop_acknowledge: 1    13/45     0    0      0    0      0    0      0    0",
    "                        14/46     0    0      0    0      0    0      0    0",
    "            t1:    1    15/47     0    0      0    0      0    0      0    0",
    "            t2:   22    16/48     0    0      0    0      0    0      0    0",
    "            t3:  333    17/49     0    0      0    0      0    0      0    0",
    "            t4: 4444    18/50     0    0      0    0      0    0      0    0",
    "            t5:    0    19/51     0    0      0    0      0    0      0    0",
    "            t6: 65535   20/52     0    0      0    0      0    0      0    0",
    "            t7:    7    21/53     0    0      0    0      0    0      0    0",
    "            t8:    8    22/54     0    0      0    0      0    0      0    0",
    "                        23/55     0    0      0    0      0    0      0    0",
    "                        24/56     0    0      0    0      0    0      0    0",
    "                        25/57     0    0      0    0      0    0      0    0",
    "                        26/58     0    0      0    0      0    0      0    0",
    "                        27/59     0    0      0    0      0    0      0    0",
    "                        28/60     0    0      0    0      0    0      0    0",
    "                        29/61     0    0      0    0      0    0      0    0",
    "                        30/62     0    0      0    0      0    0      0    0",
    "                        31/63     0    0      0    0      0    0   4095   -5",
};
// The unpacked event expected for kVamCompressed. Slots with no data read -1, and only the set
// ones (77 on row 03/35, 1234 on row 08/40) show values. EventNo and EventOffset print as 0.
// Status/Range prints status then range for each telescope, and the hex Stim Mask 1f2e is printed
// in four digits.
const std::vector<std::string> kVamEvent = {
    "VAM Normal Event - 05-Mar-1998 10:00:00.250000",
    "",
    "                                m1-  m1-    m1+  m1+    m2-  m2-    m2+  m2+",
    " EventNo.: 0000000000   00/32    -1   -1     -1   -1     -1   -1     -1   -1",
    " EventOffset: 000       01/33    -1   -1     -1   -1     -1   -1     -1   -1",
    "                        02/34    -1   -1     -1   -1     -1   -1     -1   -1",
    "        BufferId: 100   03/35    77   -1     -1   -1     -1   -1     -1   -1",
    " Stimulated Flag: 1     04/36    -1   -1     -1   -1     -1   -1     -1   -1",
    "      Maybe Flag: 1     05/37    -1   -1     -1   -1     -1   -1     -1   -1",
    "     Hazard Flag: 1     06/38    -1   -1     -1   -1     -1   -1     -1   -1",
    "  Peak Time Flag: 1     07/39    -1   -1     -1   -1     -1   -1     -1   -1",
    "                        08/40    -1   -1     -1   -1     -1 1234     -1   -1",
    "    Status/Range A: 2/0 09/41    -1   -1     -1   -1     -1   -1     -1   -1",
    "    Status/Range B: 1/2 10/42    -1   -1     -1   -1     -1   -1     -1   -1",
    "          Time Tag: 3   11/43    -1   -1     -1   -1     -1   -1     -1   -1",
    "             Phase: 09  12/44    -1   -1     -1   -1     -1   -1     -1   -1",
    "   NumMatrixStrips: 02  13/45    -1   -1     -1   -1     -1   -1     -1   -1",
    " OtherMatrixGroups: 5   14/46    -1   -1     -1   -1     -1   -1     -1   -1",
    "      Peak Time M1: 03  15/47    -1   -1     -1   -1     -1   -1     -1   -1",
    "      Peak time M2: 02  16/48    -1   -1     -1   -1     -1   -1     -1   -1",
    "      Peak Time T1: 01  17/49    -1   -1     -1   -1     -1   -1     -1   -1",
    "   M1GndSideOffset: 04  18/50    -1   -1     -1   -1     -1   -1     -1   -1",
    "    M1HvSideOffset: 05  19/51    -1   -1     -1   -1     -1   -1     -1   -1",
    "   M2GndSideOffset: 06  20/52    -1   -1     -1   -1     -1   -1     -1   -1",
    "    M2HvSideOffset: 07  21/53    -1   -1     -1   -1     -1   -1     -1   -1",
    "                        22/54    -1   -1     -1   -1     -1   -1     -1   -1",
    " t1a:   -1  t1b:  250   23/55    -1   -1     -1   -1     -1   -1     -1   -1",
    " t1a:   -1  t1b:  250   24/56    -1   -1     -1   -1     -1   -1     -1   -1",
    " t2a:   -1  t2b: 2500   25/57    -1   -1     -1   -1     -1   -1     -1   -1",
    " t3a:   -1  t3b:   -1   26/58    -1   -1     -1   -1     -1   -1     -1   -1",
    " t4a:   -1  t4b:   -1   27/59    -1   -1     -1   -1     -1   -1     -1   -1",
    " t5a:   -1  t5b:   -1   28/60    -1   -1     -1   -1     -1   -1     -1   -1",
    " t6a:   -1  t6b:   -1   29/61    -1   -1     -1   -1     -1   -1     -1   -1",
    " t7a:   -1  t7b:   -1   30/62    -1   -1     -1   -1     -1   -1     -1   -1",
    " t8a:   -1  t8b:   -1   31/63    -1   -1     -1   -1     -1   -1     -1   -1",
    "",
    "     Stim Mask: 1f2e     MatrixGndSide: 033    vref: 009   gain_f1: 001 ",
    "  Cal Sequence: 12345    AMatrixHvSide: 044   vref1: 011   gain_f2: 001 ",
    "                         BMatrixHvSide: 055   vref2: 022 ",
};
// The event expected when the compressed event is not unpacked. Every field is 0 and the time
// prints as 01-Jan-1996 00:00:00.000000, whereas an unpacked event shows -1 in its empty slots.
const std::vector<std::string> kVamZeroEvent = {
    "VAM Normal Event - 01-Jan-1996 00:00:00.000000",
    "",
    "                                m1-  m1-    m1+  m1+    m2-  m2-    m2+  m2+",
    " EventNo.: 0000000000   00/32     0    0      0    0      0    0      0    0",
    " EventOffset: 000       01/33     0    0      0    0      0    0      0    0",
    "                        02/34     0    0      0    0      0    0      0    0",
    "        BufferId: 000   03/35     0    0      0    0      0    0      0    0",
    " Stimulated Flag: 0     04/36     0    0      0    0      0    0      0    0",
    "      Maybe Flag: 0     05/37     0    0      0    0      0    0      0    0",
    "     Hazard Flag: 0     06/38     0    0      0    0      0    0      0    0",
    "  Peak Time Flag: 0     07/39     0    0      0    0      0    0      0    0",
    "                        08/40     0    0      0    0      0    0      0    0",
    "    Status/Range A: 0/0 09/41     0    0      0    0      0    0      0    0",
    "    Status/Range B: 0/0 10/42     0    0      0    0      0    0      0    0",
    "          Time Tag: 0   11/43     0    0      0    0      0    0      0    0",
    "             Phase: 00  12/44     0    0      0    0      0    0      0    0",
    "   NumMatrixStrips: 00  13/45     0    0      0    0      0    0      0    0",
    " OtherMatrixGroups: 0   14/46     0    0      0    0      0    0      0    0",
    "      Peak Time M1: 00  15/47     0    0      0    0      0    0      0    0",
    "      Peak time M2: 00  16/48     0    0      0    0      0    0      0    0",
    "      Peak Time T1: 00  17/49     0    0      0    0      0    0      0    0",
    "   M1GndSideOffset: 00  18/50     0    0      0    0      0    0      0    0",
    "    M1HvSideOffset: 00  19/51     0    0      0    0      0    0      0    0",
    "   M2GndSideOffset: 00  20/52     0    0      0    0      0    0      0    0",
    "    M2HvSideOffset: 00  21/53     0    0      0    0      0    0      0    0",
    "                        22/54     0    0      0    0      0    0      0    0",
    " t1a:    0  t1b:    0   23/55     0    0      0    0      0    0      0    0",
    " t1a:    0  t1b:    0   24/56     0    0      0    0      0    0      0    0",
    " t2a:    0  t2b:    0   25/57     0    0      0    0      0    0      0    0",
    " t3a:    0  t3b:    0   26/58     0    0      0    0      0    0      0    0",
    " t4a:    0  t4b:    0   27/59     0    0      0    0      0    0      0    0",
    " t5a:    0  t5b:    0   28/60     0    0      0    0      0    0      0    0",
    " t6a:    0  t6b:    0   29/61     0    0      0    0      0    0      0    0",
    " t7a:    0  t7b:    0   30/62     0    0      0    0      0    0      0    0",
    " t8a:    0  t8b:    0   31/63     0    0      0    0      0    0      0    0",
    "",
    "     Stim Mask: 0000     MatrixGndSide: 000    vref: 000   gain_f1: 000 ",
    "  Cal Sequence: 00000    AMatrixHvSide: 000   vref1: 000   gain_f2: 000 ",
    "                         BMatrixHvSide: 000   vref2: 000 ",
};
// The raw block expected for each BOLM record: header flags on the left, then for each telescope
// the center entries and guards g2 to g7, each with a one-bit flag, followed by the z, adc2 and
// min_range bits. raw.cycle_count reads 5.
const std::vector<std::string> kBolmRaw = {
    "                     AB Telescope:                   CD Telescope:  ",
    " stim_puls_tag: 1      e1: 1000 1    g2: 1010 0        e1:    0 0    g2:   70 1 ",
    "  stim_off_tag: 0      e1: 1001 0    g3: 1011 0        e1:    7 1    g3:   77 0 ",
    "        hazard: 1      e2: 1002 0    g4: 1012 0        e2:   14 0    g4:   84 0 ",
    "          ghor: 0      e3: 1003 0    g5: 1013 0        e3:   21 0    g5:   91 0 ",
    "           mor: 1      e4: 1004 0    g6: 1014 0        e4:   28 0    g6:   98 0 ",
    "           hor: 0      e5: 1005 0    g7: 1015 1        e5:   35 0    g7:  105 0 ",
    "    plox_trig0: 0      e6: 1006 0                      e6:   42 0  ",
    "    plox_trig1: 1      e7: 1007 0         z1: 1        e7:   49 0         z1: 0 ",
    "         hy_en: 0      e8: 1008 0         z2: 0        e8:   56 0         z2: 1 ",
    "         he_en: 1      e9: 1009 0     z_gt_2: 1        e9:   63 0     z_gt_2: 0 ",
    "                                        adc2: 1                         adc2: 0 ",
    "raw.cycle_count:   5               min_range: 0                    min_range: 1 ",
};
// The event expected for kBolmCompressed. Its 31 blob slots print four to a row (7 × 4 + 3), and
// unused slots show -1 -1 0. The primary telescope's range 3 fills four center entries and the
// secondary's range 2 fills three, one more than the range each time. Guards read -1 unless set,
// and pulsers and tags print in hex (a, a5a5).
const std::vector<std::string> kBolmEvent = {
    "BOLM Normal Event - 05-Mar-1998 10:00:00.200000         Event No:          0  0 ",
    "PLOX:",
    "    x   y    int         x   y    int          x   y    int         x   y    int",
    "  148 200    128        -1  -1      0         -1  -1      0        -1  -1      0",
    "   48 511 196608        -1  -1      0         -1  -1      0        -1  -1      0",
    "   -1  -1      0        -1  -1      0         -1  -1      0        -1  -1      0",
    "   -1  -1      0        -1  -1      0         -1  -1      0        -1  -1      0",
    "   -1  -1      0        -1  -1      0         -1  -1      0        -1  -1      0",
    "   -1  -1      0        -1  -1      0         -1  -1      0        -1  -1      0",
    "   -1  -1      0        -1  -1      0         -1  -1      0        -1  -1      0",
    "   -1  -1      0        -1  -1      0         -1  -1      0",
    "",
    "   nblobs:  2       Primary Telescope:            Secondary Telescope:  ",
    "     npix:     65      e1:  273    g2:   -1          e1:    1    g2:  256 ",
    "   camera: 1           e1:  546    g3:  171          e1:    2    g3:   -1 ",
    "   buffer: 42          e2:  819    g4:   -1          e2:    3    g4:   -1 ",
    "      age:  7          e3: 1092    g5:   -1          e3:   -1    g5:   -1 ",
    " activity: 2           e4:   -1    g6:   -1          e4:   -1    g6:   -1 ",
    "    prime: 1           e5:   -1    g7: 4095          e5:   -1    g7:   -1 ",
    "     stim: 1           e6:   -1                      e6:   -1  ",
    "   hazard: 0           e7:   -1    range: 3          e7:   -1    range: 2 ",
    "  2nd Tel: 1           e8:   -1    no. guards: 2     e8:   -1    no. guards: 1 ",
    " guard or: 1           e9:   -1    tags: a5a5        e9:   -1    tags: 0f0f ",
    "   guards: 1 ",
    " cent err: 0 ",
    "",
    "Stimulated Data:",
    "   center high gain:  0      center DAC level: 100      center pulsers:  a ",
    "    guard high gain:  1       guard DAC level: 200       guard pulsers:  5 ",
    "                               PLOX LED pulse:  33 ",
};
// The same layout with every field zero, for a compressed event that is not unpacked: even the
// blob slots and the date show zero values.
const std::vector<std::string> kBolmZeroEvent = {
    "BOLM Normal Event - 01-Jan-1996 00:00:00.000000         Event No:          0  0 ",
    "PLOX:",
    "    x   y    int         x   y    int          x   y    int         x   y    int",
    "    0   0      0         0   0      0          0   0      0         0   0      0",
    "    0   0      0         0   0      0          0   0      0         0   0      0",
    "    0   0      0         0   0      0          0   0      0         0   0      0",
    "    0   0      0         0   0      0          0   0      0         0   0      0",
    "    0   0      0         0   0      0          0   0      0         0   0      0",
    "    0   0      0         0   0      0          0   0      0         0   0      0",
    "    0   0      0         0   0      0          0   0      0         0   0      0",
    "    0   0      0         0   0      0          0   0      0",
    "",
    "   nblobs:  0       Primary Telescope:            Secondary Telescope:  ",
    "     npix:      0      e1:    0    g2:    0          e1:    0    g2:    0 ",
    "   camera: 0           e1:    0    g3:    0          e1:    0    g3:    0 ",
    "   buffer:  0          e2:    0    g4:    0          e2:    0    g4:    0 ",
    "      age:  0          e3:    0    g5:    0          e3:    0    g5:    0 ",
    " activity: 0           e4:    0    g6:    0          e4:    0    g6:    0 ",
    "    prime: 0           e5:    0    g7:    0          e5:    0    g7:    0 ",
    "     stim: 0           e6:    0                      e6:    0  ",
    "   hazard: 0           e7:    0    range: 0          e7:    0    range: 0 ",
    "  2nd Tel: 0           e8:    0    no. guards: 0     e8:    0    no. guards: 0 ",
    " guard or: 0           e9:    0    tags: 0000        e9:    0    tags: 0000 ",
    "   guards: 0 ",
    " cent err: 0 ",
    "",
    "Stimulated Data:",
    "   center high gain:  0      center DAC level:   0      center pulsers:  0 ",
    "    guard high gain:  0       guard DAC level:   0       guard pulsers:  0 ",
    "                               PLOX LED pulse:   0 ",
};

// Requires status 0 and exactly err on stderr. The line count is asserted before the lines are
// compared, so a short or long output fails once, and mismatches name a 1-based line number.
void expectOutput(const l1test::RunResult &result, const std::vector<std::string> &expected, const std::string &err = "") {
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, err);
  const std::vector<std::string> lines = l1test::splitLines(result.out);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// Each record prints as a title with the record's start and stop times, the raw block, the word
// Diagnostic, the event and two empty lines.
TEST(DiagnosticEventTools, VamEventsPrintTitleRawBlockAndUnpackedEvent) {
  l1test::TempStore store;
  // Only an empty directory exists for the previous day, and the expected stderr stays empty, so
  // the look back for an event in force at 09:00 raises no warning here.
  store.makeDayDirectory('v', 1998, 3, 4);
  // The second event carries no compressed event (length 0, Maybe Flag set).
  store.writeDayFile('v', 1998, 3, 5, "de",
                     {vamDiagnosticEvent(kTenOClock, kTenOClock + 5, kVamCompressed),
                      vamDiagnosticEvent(kHalfPastTen, kHalfPastTen + 1, {0x80, 0x05, 0x00, 0x00, 0x00})});
  // The arguments are start date, start time, stop date and stop time, as YYMMDD and HHMMSS; 09:00
  // to 11:00 covers both records.
  const l1test::RunResult result = l1test::runTool(VAM_DIAGEVT_TOOL, {"980305", "090000", "980305", "110000"}, store);
  expectOutput(result, concat({{"VAM Diagnostic Event:  05-Mar-1998 10:00:00 to 05-Mar-1998 10:00:05"}, kVamRaw,
                             {"Diagnostic"}, kVamEvent, {"", ""},
                             {"VAM Diagnostic Event:  05-Mar-1998 10:30:00 to 05-Mar-1998 10:30:01"}, kVamRaw,
                             {"Diagnostic"}, kVamZeroEvent, {"", ""}}));
}

// The first record's title shows 10:00:00 to 10:00:05, the first part's times. Its event time
// .200000 and its kBolmCompressed content come from the second part, so smallBolmEvent(9) never
// shows.
TEST(DiagnosticEventTools, BolmEventsPrintOneRecordPerRunOfParts) {
  l1test::TempStore store;
  store.makeDayDirectory('b', 1998, 3, 4);
  // A run of two parts: title from the first, raw block and event from the
  // second.  Then an event whose compressed event is not unpacked.
  store.writeDayFile('b', 1998, 3, 5, "de",
                     {bolmDiagnosticPart(kTenOClock, 100000, kTenOClock + 5, 1, 1, smallBolmEvent(9)),
                      bolmDiagnosticPart(kTenOClock, 200000, kTenOClock + 7, 2, 2, kBolmCompressed),
                      bolmDiagnosticPart(kHalfPastTen, 0, kHalfPastTen + 1, 3, 3, kBolmCompressed, 1)});
  const l1test::RunResult result = l1test::runTool(BOLM_DIAGEVT_TOOL, {"980305", "090000", "980305", "110000"}, store);
  expectOutput(result, concat({{"BOLM Diagnostic Event:  05-Mar-1998 10:00:00 to 05-Mar-1998 10:00:05"}, kBolmRaw,
                             {"Diagnostic"}, kBolmEvent, {"", ""},
                             {"BOLM Diagnostic Event:  05-Mar-1998 10:30:00 to 05-Mar-1998 10:30:01"}, kBolmRaw,
                             {"Diagnostic"}, kBolmZeroEvent, {"", ""}}));
}

// A single-part event A, then an event B in three parts whose raw blocks
// and events differ: the first part ends at 10:30:20, the others at
// 10:30:21.  B, still in force at the stop, is left out whole when A comes
// before it, and printed whole when it is alone: title from its first part,
// raw block and event from its last.
TEST(DiagnosticEventTools, BolmEventInForceAtTheStopIsTakenWhole) {
  l1test::TempStore store;
  store.makeDayDirectory('b', 1998, 3, 4);
  // b1 and b2 open event B at 10:30:00 with stops 20 and 21 seconds later. The fourth record, a
  // further part of B stopping at +21, carries kBolmCompressed and the time .300000.
  l1test::RecordBytes b1 = bolmDiagnosticPart(kHalfPastTen, 100000, kHalfPastTen + 20, 2, 2, smallBolmEvent(1));
  l1test::RecordBytes b2 = bolmDiagnosticPart(kHalfPastTen, 200000, kHalfPastTen + 21, 3, 3, smallBolmEvent(2));
  // The cycle counts make the raw blocks of b1 and b2 differ from the last part's. Since B's
  // expected raw block is kBolmRaw with cycle count 5, the printed block has to be the last
  // part's.
  b1.put16(30, 0x001A);  // cycle count 1
  b2.put16(30, 0x002A);  // cycle count 2
  store.writeDayFile('b', 1998, 3, 5, "de",
                     {bolmDiagnosticPart(kTenOClock, 200000, kTenOClock + 5, 1, 1, kBolmCompressed), b1, b2,
                      bolmDiagnosticPart(kHalfPastTen, 300000, kHalfPastTen + 21, 4, 4, kBolmCompressed)});
  std::vector<std::string> eventB = kBolmEvent;
  // B's event is the last part's: the same content as kBolmEvent, with only the time .300000
  // differing.
  eventB[0] = "BOLM Normal Event - 05-Mar-1998 10:30:00.300000         Event No:          0  0 ";
  const std::vector<std::string> a =
      concat({{"BOLM Diagnostic Event:  05-Mar-1998 10:00:00 to 05-Mar-1998 10:00:05"}, kBolmRaw, {"Diagnostic"},
            kBolmEvent, {"", ""}});
  // B's title stops at 10:30:20, the stop of its first part, not the 10:30:21 of the later parts.
  const std::vector<std::string> b =
      concat({{"BOLM Diagnostic Event:  05-Mar-1998 10:30:00 to 05-Mar-1998 10:30:20"}, kBolmRaw, {"Diagnostic"},
            eventB, {"", ""}});
  struct Case {
    const char *name;
    std::vector<std::string> args;
    std::vector<std::string> expected;
  };
  // A stop of 10:30:10 falls inside B, which runs until 10:30:20. With A in the range, B is left
  // out; starting at 10:20 leaves B alone and prints it whole; stopping at 11:00 prints A and then
  // B.
  const Case cases[] = {
      {"stop within B", {"980305", "090000", "980305", "103010"}, a},
      {"only B, in force at the stop", {"980305", "102000", "980305", "103010"}, b},
      {"stop after B", {"980305", "090000", "980305", "110000"}, concat({a, b})},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    expectOutput(l1test::runTool(BOLM_DIAGEVT_TOOL, c.args, store), c.expected);
  }
}

// The event in force at the start, from the previous day's file: with the
// start day's file present, with it missing, and after that event ended.
TEST(DiagnosticEventTools, EventInForceFromThePreviousDay) {
  // For each tool: its path, the instrument letter for the day directories, the lines per printed
  // record, the title prefix, and a factory for a record running from start to stop. The line
  // counts are 88 for VAM (1 + 45 raw + 1 + 39 event + 2) and 47 for BOLM (1 + 13 + 1 + 30 + 2).
  struct Tool {
    const char *path;
    char instrument;
    std::size_t lines;  // of one printed record, the two empty lines included
    const char *title;
    l1test::RecordBytes (*record)(uint32_t start, uint32_t stop);
  };
  const Tool tools[] = {
      {VAM_DIAGEVT_TOOL, 'v', 88, "VAM Diagnostic Event:  ",
       [](uint32_t start, uint32_t stop) { return vamDiagnosticEvent(start, stop, kVamCompressed); }},
      {BOLM_DIAGEVT_TOOL, 'b', 47, "BOLM Diagnostic Event:  ",
       [](uint32_t start, uint32_t stop) { return bolmDiagnosticPart(start, 0, stop, 1, 1, kBolmCompressed); }},
  };
  // The overnight record runs from kMarch5 − 2 to kMarch5 + 30, two seconds before to thirty
  // seconds after midnight, as its title shows.
  const std::string overnight = "04-Mar-1998 23:59:58 to 05-Mar-1998 00:00:30";
  const std::string morning = "05-Mar-1998 10:00:00 to 05-Mar-1998 10:00:05";
  struct Scenario {
    const char *name;
    bool startDayFile;
    const char *startTime;
    std::vector<std::string> titles;
  };
  // A start of 00:00:10 lies inside the overnight record, so that record prints first. Starting
  // exactly at its stop, 00:00:30, still takes it, but one second later does not. Without the
  // start day's file, the morning record is absent and only the overnight one is printed.
  const Scenario scenarios[] = {
      {"start day's file present", true, "000010", {overnight, morning}},
      {"start day's file missing", false, "000010", {overnight}},
      {"start at the overnight event's stop", true, "000030", {overnight, morning}},
      {"start after the overnight event", true, "000031", {morning}},
  };
  for (const Tool &tool : tools) {
    for (const Scenario &s : scenarios) {
      SCOPED_TRACE(std::string(tool.path) + ": " + s.name);
      l1test::TempStore store;
      // 4 March's file holds a record from 01:00:00 to 01:00:05, which ends before every start and
      // never prints, plus the overnight one.
      store.writeDayFile(tool.instrument, 1998, 3, 4, "de",
                         {tool.record(kMarch4 + 3600, kMarch4 + 3605), tool.record(kMarch5 - 2, kMarch5 + 30)});
      if (s.startDayFile)
        store.writeDayFile(tool.instrument, 1998, 3, 5, "de", {tool.record(kTenOClock, kTenOClock + 5)});
      else
        store.makeDayDirectory(tool.instrument, 1998, 3, 5);
      const l1test::RunResult result = l1test::runTool(tool.path, {"980305", s.startTime, "980305", "120000"}, store);
      EXPECT_EQ(result.status, 0);
      const std::string err =
          s.startDayFile ? ""
                         : "WARNING: File " + store.dayFilePath(tool.instrument, 1998, 3, 5, "de") +
                               " does not exist.\nNo data that day? Checking previous days events.\n\n";
      EXPECT_EQ(result.err, err);
      const std::vector<std::string> lines = l1test::splitLines(result.out);
      // Only each record's title line is compared; the record count follows from the total number
      // of lines.
      ASSERT_EQ(lines.size(), s.titles.size() * tool.lines);
      for (std::size_t i = 0; i < s.titles.size(); ++i)
        EXPECT_EQ(lines[i * tool.lines], tool.title + s.titles[i]);
    }
  }
}

TEST(DiagnosticEventTools, RangeWithoutEventsPrintsNothing) {
  // Both day directories exist with no files. The tool must exit with status 0 and print nothing;
  // stderr is not compared here.
  for (const auto &[path, instrument] : {std::pair{VAM_DIAGEVT_TOOL, 'v'}, std::pair{BOLM_DIAGEVT_TOOL, 'b'}}) {
    l1test::TempStore store;
    store.makeDayDirectory(instrument, 1998, 3, 4);
    store.makeDayDirectory(instrument, 1998, 3, 5);
    const l1test::RunResult result = l1test::runTool(path, {"980305", "090000", "980305", "110000"}, store);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
