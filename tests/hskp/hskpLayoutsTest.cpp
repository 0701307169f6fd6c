// The tools' three housekeeping print routines on records filled in
// directly.  The full text of plausible records is checked end to end in
// hskpToolTest.
#include <gtest/gtest.h>

#include <string>

#include "hskp/dumpRoutines.h"
#include "tests/hskp/hskpSamples.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::expectLines;
using l1test::printedLines;
using l1test::sp;

// A zero-initialised record prints the 1996 time base and zero for every value and quality byte.
// Only the listed lines are compared; the rest are covered by the line count.
TEST(HskpLayouts, VamLevel1AllZero) {
  const L1VamHskp record{};
  // printedLines captures what the routine prints, split into lines. expectLines compares lines by
  // 1-based number.
  const auto lines = printedLines([&] { dumpL1VamHskp(record); });
  ASSERT_EQ(lines.size(), 19u);
  expectLines(lines, {
      {1, "VAM Housekeeping - 01-Jan-1996 00:00:00.000000    S/C Clock: 0000000000 "},
      {2, ""},
      {3, "Temperature(ADC):          Voltage(ADC):      PostDC(ADC):"},
      {8, "    LVPS Board:    0 00      +13V:    0 00       T5A:    0 00    T5B:    0 00 "},
      {11, "     M2B Board:    0 00                          T8A:    0 00    T8B:    0 00 "},
      {12, "    T12A Board:    0 00 "},
      {13, "    T34A Board:    0 00    Current(ADC):      Status:"},
      {17, "    T34B Board:    0 00                            Heater Level: 00 00 "},
      {19, "    T78B Board:    0 00                     Command Table Index:    0 00 "},
  });
}

TEST(HskpLayouts, BolmLevel1AllZero) {
  const L1BolmHskp record{};
  const auto lines = printedLines([&] { dumpL1BolmHskp(record); });
  ASSERT_EQ(lines.size(), 32u);
  expectLines(lines, {
      {1, "BOLM Housekeeping - 01-Jan-1996 00:00:00.000000    S/C Clock: 0000000000 "},
      {2, " Status TmSide: 0 00      Status Refresh: 0 00     Command Table Index:   0 00 "},
      {3, ""},
      {4, "Temperature(ADC):             Voltage(ADC):     PostDC(ADC):"},
      {7, "     Motherboard C:    0 00       -6V:    0 00    E2AB:    0 00   E2CD:    0 00 "},
      {22, "  Fiber Plane Top1:    0 00    HVPS 3:    0 00  DAC:"},
      {32, "            HVPS 2:    0 00 "},
  });
}

TEST(HskpLayouts, BolmLevel11AllZeroKeepsTheTrailingBlanks) {
  const L1_1BolmHskp record{};
  // Level 1.1 values print as floats with two decimals, such as 0.00.
  const auto lines = printedLines([&] { dumpL1_1BolmHskp(record); });
  ASSERT_EQ(lines.size(), 31u);
  expectLines(lines, {
      {1, "BOLM Housekeeping - 01-Jan-1996 00:00:00.000000    S/C Clock: 0000000000 "},
      {2, ""},
      {3, "Temperature(DegC):               Voltage(V):         Leakage Current(microA):"},
      {6, "     Motherboard C:  0.00 00        -6V:  0.00 00     E2AB:  0.00 00    E2CD:  0.00 00  "},
      {18, "              LVPS:  0.00 00   Current(Scaled V):     G6AB:  0.00 00    G6CD:  0.00 00  "},
      {21, "  Fiber Plane Top1:  0.00 00     HVPS 3:  0.00 00   DAC(V):"},
      {29, " Image Int. 2 Rear:  0.00 00 " + sp(19)},
      {30, "    Camera 2 Elect:  0.00 00 " + sp(19)},
      {31, "            HVPS 2:  0.00 00 " + sp(19)},
  });
}

// A quality byte of 171 prints as two lower-case digits beside its value.
TEST(HskpLayouts, QualityBytesPrintAsTwoLowerCaseHexDigits) {
  L1VamHskp vam{};
  // 171 is 0xab.
  vam.quality.heaterAuto = 171;
  vam.quality.postDc[12] = 171;  // T5B, whose format ends without a blank
  // 1023 fills the four-character value width, so the quality digits follow after a single blank.
  vam.postDc[12] = 1023;
  const auto vamLines = printedLines([&] { dumpL1VamHskp(vam); });
  ASSERT_EQ(vamLines.size(), 19u);
  expectLines(vamLines, {
      {8, "    LVPS Board:    0 00      +13V:    0 00       T5A:    0 00    T5B: 1023 ab "},
      {16, "    T12B Board:    0 00                             Heater Auto: 0 ab "},
  });
  L1_1BolmHskp bolm{};
  bolm.quality.dacVoltage[13] = 171;
  bolm.dacVoltage[13] = 13.39453125f;
  const auto bolmLines = printedLines([&] { dumpL1_1BolmHskp(bolm); });
  // Setting quality and value fields does not change the number of lines printed.
  ASSERT_EQ(bolmLines.size(), 31u);
  expectLines(bolmLines, {
      {28, " Image Int. 2 Side:  0.00 00                          E9AB:  0.00 00    E9CD: 13.39 ab  "},
  });
}

}  // namespace
