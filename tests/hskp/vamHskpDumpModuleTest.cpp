// The first instrument's Level 1.1 housekeeping print routine as an object
// module, on records filled in directly.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "hskp/dumpL1_1VamHskp.h"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::expectLines;
using l1test::printedLines;

// The float whose bits nanBits.hpp names kNaNBits; each temperature of the example holds it and
// prints as nan.
const float kNaN = std::bit_cast<float>(UINT32_C(0x7FC00000));

// The Level 1.1 form of the tests' example record (hskpSamples.hpp): its
// temperatures from the NaN stand-in.
L1_1VamHskp exampleLevel11() {
  // Value-initialised, so every field and quality byte not set below stays zero.
  L1_1VamHskp r{};
  r.scClock = 123456789;
  r.timeStamp = 68644801;  // 05-Mar-1998 12:00:00
  r.microseconds = 250000;
  r.cycleNumber = 4711;
  // These are the converted values the grouper test expects from exampleVam. Most print with two
  // decimals (4.01123905 as 4.01); the currents A and B print with three (0.502).
  const float monitorValue[9] = {4.01123905f, 5.0286746f,   7.02441359f,  -7.0240221f, 13.0080566f,
                                 -13.0076637f, 19.0284901f, 0.502242804f, 0.414480746f};
  // Elements 0 to 7 fill T1A to T8A and elements 8 to 15 fill T1B to T8B. Element 12, -2.289,
  // therefore prints at T5B as -2.29 with quality 10.
  const float leakageCurrent[16] = {0.347765476f,  0.278212547f,  0.418871969f,  0.425266027f,
                                    0.327006042f,  0.0f,          -0.919941485f, -0.081362702f,
                                    -0.208659619f, -0.278212547f, -0.698120236f, -1.27579677f,
                                    -2.28904629f,  -4.89095545f,  -8.27943897f,  -0.406813502f};
  for (int k = 0; k < 9; ++k) r.monitorValue[k] = monitorValue[k];
  for (int k = 0; k < 16; ++k) r.temperatureDegC[k] = kNaN;
  for (int k = 0; k < 16; ++k) r.leakageCurrent[k] = leakageCurrent[k];
  r.commandTableIndex = 17;
  r.telemetrySide = 1;
  r.refreshEnable = 0;
  r.heaterAuto = 1;
  r.heaterLevel = 7;
  r.quality.cycleNumber = 0x02;
  r.quality.monitorValue[0] = 0x01;
  r.quality.temperatureDegC[15] = 0xab;
  r.quality.leakageCurrent[12] = 0x10;
  r.quality.commandTableIndex = 0x80;
  r.quality.heaterLevel = 0x04;
  return r;
}

TEST(VamLevel11HskpDump, TheNineteenLinesOfTheLayout) {
  const L1_1VamHskp record = exampleLevel11();
  const auto lines = printedLines([&] { dumpL1_1VamHskp(record); });
  // ASSERT rather than EXPECT, so expectLines never reads a line that was not printed.
  ASSERT_EQ(lines.size(), 19u);
  expectLines(lines, {
      {1, "VAM Housekeeping - 05-Mar-1998 12:00:00.250000    S/C Clock: 0123456789 "},
      {2, ""},
      {3, "Temperature(DegC):          Voltage(V):         Leakage Current(microA):"},
      {4, "   Motherboard:   nan 00      +4V:   4.01 01     T1A:  0.35 00    T1B: -0.21 00 "},
      {5, "  Analog Board:   nan 00      +5V:   5.03 00     T2A:  0.28 00    T2B: -0.28 00 "},
      {6, " PostReg Board:   nan 00      +7V:   7.02 00     T3A:  0.42 00    T3B: -0.70 00 "},
      {7, "   Logic Board:   nan 00      -7V:  -7.02 00     T4A:  0.43 00    T4B: -1.28 00 "},
      {8, "    LVPS Board:   nan 00     +13V:  13.01 00     T5A:  0.33 00    T5B: -2.29 10 "},
      {9, "    HVPS Board:   nan 00     -13V: -13.01 00     T6A:  0.00 00    T6B: -4.89 00 "},
      {10, "     M1A Board:   nan 00     +19V:  19.03 00     T7A: -0.92 00    T7B: -8.28 00 "},
      {11, "     M2B Board:   nan 00                         T8A: -0.08 00    T8B: -0.41 00 "},
      {12, "    T12A Board:   nan 00 "},
      {13, "    T34A Board:   nan 00   Current(Scaled V):   Status:"},
      {14, "    T56A Board:   nan 00      A: 0.502 00          Telemetry Side: 1 00 "},
      {15, "    T78A Board:   nan 00      B: 0.414 00          Refresh Enable: 0 00 "},
      {16, "    T12B Board:   nan 00                              Heater Auto: 1 00 "},
      {17, "    T34B Board:   nan 00                             Heater Level: 07 04 "},
      {18, "    T56B Board:   nan 00                             Cycle Number: 00004711 02 "},
      {19, "    T78B Board:   nan ab                      Command Table Index:   17 80 "},
  });
}

// With a calibration linked in the temperatures are numbers; the all-zero
// record shows every segment's zero form.
TEST(VamLevel11HskpDump, AllZeroRecord) {
  // Time stamp 0 prints as 01-Jan-1996 00:00:00. Zero floats print as 0.00, the currents as 0.000,
  // the heater level as 00 and the cycle number as eight zeros. Lines not listed are not checked.
  const L1_1VamHskp record{};
  const auto lines = printedLines([&] { dumpL1_1VamHskp(record); });
  ASSERT_EQ(lines.size(), 19u);
  expectLines(lines, {
      {1, "VAM Housekeeping - 01-Jan-1996 00:00:00.000000    S/C Clock: 0000000000 "},
      {4, "   Motherboard:  0.00 00      +4V:   0.00 00     T1A:  0.00 00    T1B:  0.00 00 "},
      {8, "    LVPS Board:  0.00 00     +13V:   0.00 00     T5A:  0.00 00    T5B:  0.00 00 "},
      {14, "    T56A Board:  0.00 00      A: 0.000 00          Telemetry Side: 0 00 "},
      {17, "    T34B Board:  0.00 00                             Heater Level: 00 00 "},
      {18, "    T56B Board:  0.00 00                             Cycle Number: 00000000 00 "},
      {19, "    T78B Board:  0.00 00                      Command Table Index:    0 00 "},
  });
}

}  // namespace
