// The three housekeeping tools end to end: stored (big-endian) day files in,
// printed records out, through the real tool binaries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/hskp/hskpSamples.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::splitLines;

// The records of hskpSamples.hpp as the tools print them.
const std::vector<std::string> kVamLines{
    "VAM Housekeeping - 05-Mar-1998 12:00:00.250000    S/C Clock: 0123456789 ",
    "",
    "Temperature(ADC):          Voltage(ADC):      PostDC(ADC):",
    "   Motherboard:  500 00       +4V:  410 01       T1A:  598 00    T1B:  643 00 ",
    "  Analog Board:  510 00       +5V:  384 00       T2A:  628 00    T2B:  642 00 ",
    " PostReg Board:  520 00       +7V:  333 00       T3A:  566 00    T3B:  575 00 ",
    "   Logic Board:  530 00       -7V:  692 00       T4A:  599 00    T4B:  607 00 ",
    "    LVPS Board:  540 00      +13V:  181 00       T5A:  592 00    T5B:  601 10 ",
    "    HVPS Board:  550 00      -13V:  844 00       T6A:  602 00    T6B:  609 00 ",
    "     M1A Board:  560 00      +19V:   26 00       T7A:  606 00    T7B:  613 00 ",
    "     M2B Board:  570 00                          T8A:  735 00    T8B:  739 00 ",
    "    T12A Board:  580 00 ",
    "    T34A Board:  590 00    Current(ADC):      Status:",
    "    T56A Board:  600 00       A:  461 00         Telemetry Side: 1 00 ",
    "    T78A Board:  610 00       B:  470 00         Refresh Enable: 0 00 ",
    "    T12B Board:  620 00                             Heater Auto: 1 00 ",
    "    T34B Board:  630 00                            Heater Level: 07 04 ",
    "    T56B Board:  640 00                            Cycle Number: 00004711 02 ",
    "    T78B Board:  650 ab                     Command Table Index:   17 80 ",
};

// The BOLM example as the Level 1 tool prints it: raw codes, each followed by its quality byte as
// two hex digits, and a status line under the header that the VAM layout lacks. The PostDC columns
// read postDc[0] to [15] on the left and [16] to [31] on the right, so G2AB 245 is postDc[10] with
// quality 01. The DAC columns read dac[0] to dac[6] and dac[7] to dac[13], so E9AB and E9CD come
// last.
const std::vector<std::string> kBolmLines{
    "BOLM Housekeeping - 05-Mar-1998 12:04:16.500000    S/C Clock: 0987654321 ",
    " Status TmSide: 1 00      Status Refresh: 0 08     Command Table Index:  42 01 ",
    "",
    "Temperature(ADC):             Voltage(ADC):     PostDC(ADC):",
    " Motherboard Elect:  200 00       +5V:  384 00     E1A:  500 00    E1C:  501 00 ",
    "   Motherboard Det:  205 00       +6V:  202 00     E1B:  500 00    E1D:  502 00 ",
    "     Motherboard C:  210 00       -6V:  820 00    E2AB:  445 00   E2CD:  446 00 ",
    "      Analog Board:  215 00     +7.3V:  323 00    E3AB:  279 00   E3CD:  282 00 ",
    "     PostReg Board:  220 00     -7.3V:  700 00    E4AB:  277 00   E4CD:  275 00 ",
    "       Logic Board:  225 00      +12V:   76 00    E5AB:  273 00   E5CD:  277 00 ",
    "         E12 Elect:  230 00      -12V:  948 00    E6AB:  276 00   E6CD:  278 00 ",
    "           E12 Det:  235 00    +13.4V:  171 00    E7AB:  278 00   E7CD:  275 00 ",
    "         E34 Elect:  240 00    -13.4V:  854 00    E8AB:  276 00   E8CD:  277 00 ",
    "           E34 Det:  245 00      +15V:  127 00    E9AB:  289 00   E9CD:  227 00 ",
    "         E56 Elect:  250 00      +19V:   25 00    G2AB:  245 01   G2CD:  309 00 ",
    "           E56 Det:  255 00      MCP1:  300 00    G3AB:  219 00   G3CD:  211 00 ",
    "        E789 Elect:  260 00      MCP2:  310 00    G4AB:  207 00   G4CD:  263 00 ",
    "          E789 Det:  265 00                       G5AB:  274 00   G5CD:  216 00 ",
    "              LVPS:  270 00  Current(ADC):        G6AB:  219 00   G6CD:  211 00 ",
    "              HVPS:  275 00    HVPS 1:  450 00    G7AB:  269 00   G7CD:  277 00 ",
    "  Fiber Plane Top0:  280 00    HVPS 2:  455 00 ",
    "  Fiber Plane Top1:  285 00    HVPS 3:  460 00  DAC:",
    "   Fiber Plane Mid:  290 00    HVPS 4:  465 00    G2AB:    3 80   G2CD:    2 00 ",
    "   Fiber Plane Bot:  295 00  PloxPS A:  480 00    G3AB:    1 00   G3CD:    1 00 ",
    " Image Int. 1 Side:  300 00  PloxPS B:  485 02    G4AB:    1 00   G4CD:    0 00 ",
    " Image Int. 1 Rear:  305 00                       G5AB:    0 00   G5CD:    1 00 ",
    "    Camera 1 Elect:  310 00   Heater:             G6AB:    1 00   G6CD:    1 00 ",
    "            HVPS 1:  315 ab     CCD A:  10 00     G7AB:    0 00   G7CD:    0 00 ",
    " Image Int. 2 Side:  320 00     CCD B:  20 00     E9AB:    2 00   E9CD:    3 00 ",
    " Image Int. 2 Rear:  325 00      BOLM:  30 04 ",
    "    Camera 2 Elect:  330 00 ",
    "            HVPS 2:  335 00 ",
};

// The Level 1.1 form of exampleBolm: values with two decimals, no status line and no heater lines.
// G2AB's leakage current carries 81, the 01 of postDc[10] together with the 80 of dac[0], while
// the G2AB DAC line shows only its own 80.
const std::vector<std::string> kBolmLevel11Lines{
    "BOLM Housekeeping - 05-Mar-1998 12:04:16.500000    S/C Clock: 0987654321 ",
    "",
    "Temperature(DegC):               Voltage(V):         Leakage Current(microA):",
    " Motherboard Elect: 15.28 00        +5V:  5.00 00      E1A: -1.10 00     E1C: -0.91 00  ",
    "   Motherboard Det: 16.14 00        +6V:  6.02 00      E1B: -0.53 00     E1D: -0.09 00  ",
    "     Motherboard C: 17.08 00        -6V: -6.00 00     E2AB:  0.12 00    E2CD:  0.38 00  ",
    "      Analog Board: 17.97 00      +7.3V:  7.32 00     E3AB:  1.09 00    E3CD:  2.29 00  ",
    "     PostReg Board: 18.85 00      -7.3V: -7.31 00     E4AB:  1.50 00    E4CD: -1.62 00  ",
    "       Logic Board: 19.74 00       +12V: 11.99 00     E5AB: -2.03 00    E5CD: -0.97 00  ",
    "         E12 Elect: 20.64 00       -12V:-12.00 00     E6AB: -1.26 00    E6CD:  0.25 00  ",
    "           E12 Det: 21.53 00     +13.4V: 13.40 00     E7AB: -0.36 00    E7CD:  0.73 00  ",
    "         E34 Elect: 22.42 00     -13.4V:-13.41 00     E8AB:  0.96 00    E8CD:  1.76 00  ",
    "           E34 Det: 23.31 00       +15V: 15.02 00     E9AB:  0.06 00    E9CD: -0.08 00  ",
    "         E56 Elect: 24.21 00       +19V: 19.02 00     G2AB: -0.09 81    G2CD: -0.03 00  ",
    "           E56 Det: 25.11 00   MCP1(kV):  2.05 00     G3AB: -0.03 00    G3CD:  0.00 00  ",
    "        E789 Elect: 26.02 00   MCP2(kV):  1.96 00     G4AB:  0.01 00    G4CD:  0.04 00  ",
    "          E789 Det: 26.93 00                          G5AB:  0.03 00    G5CD:  0.09 00  ",
    "              LVPS: 27.85 00   Current(Scaled V):     G6AB:  0.07 00    G6CD: -0.08 00  ",
    "              HVPS: 28.78 00     HVPS 1:  0.60 00     G7AB: -0.07 00    G7CD: -0.06 00  ",
    "  Fiber Plane Top0: 29.71 00     HVPS 2:  0.55 00  ",
    "  Fiber Plane Top1: 30.65 00     HVPS 3:  0.50 00   DAC(V):",
    "   Fiber Plane Mid: 31.60 00     HVPS 4:  0.45 00     G2AB:  0.32 80    G2CD:  0.21 00  ",
    "   Fiber Plane Bot: 32.56 00                          G3AB:  0.11 00    G3CD:  0.11 00  ",
    " Image Int. 1 Side: 33.53 00   Current(microA):       G4AB:  0.11 00    G4CD:  0.00 00  ",
    " Image Int. 1 Rear: 34.51 00   PloxPS A:  0.15 00     G5AB:  0.00 00    G5CD:  0.11 00  ",
    "    Camera 1 Elect: 35.51 00   PloxPS B:  0.13 02     G6AB:  0.11 00    G6CD:  0.11 00  ",
    "            HVPS 1: 36.53 ab                          G7AB:  0.00 00    G7CD:  0.00 00  ",
    " Image Int. 2 Side: 37.55 00                          E9AB:  0.21 00    E9CD:  0.32 00  ",
    " Image Int. 2 Rear: 38.59 00                    ",
    "    Camera 2 Elect: 39.65 00                    ",
    "            HVPS 2: 40.73 00                    ",
};

// bolmBeyondTables converted, stamped 12:08:32, 256 s after exampleBolm. Each changed code prints
// nan: temperature[0] at Motherboard Elect, monitor[0] at +5V, postDc[0] at E1A, dac[0] at the
// G2AB DAC and dac[6] at the E9AB DAC. G2AB's leakage current is nan as well, although postDc[10]
// is unchanged. E9AB's leakage current moves from 0.06 to -4.60 instead of turning nan. Every
// other line equals kBolmLevel11Lines.
const std::vector<std::string> kBeyondTablesLevel11Lines{
    "BOLM Housekeeping - 05-Mar-1998 12:08:32.500000    S/C Clock: 0987654321 ",
    "",
    "Temperature(DegC):               Voltage(V):         Leakage Current(microA):",
    " Motherboard Elect:   nan 00        +5V:   nan 00      E1A:   nan 00     E1C: -0.91 00  ",
    "   Motherboard Det: 16.14 00        +6V:  6.02 00      E1B: -0.53 00     E1D: -0.09 00  ",
    "     Motherboard C: 17.08 00        -6V: -6.00 00     E2AB:  0.12 00    E2CD:  0.38 00  ",
    "      Analog Board: 17.97 00      +7.3V:  7.32 00     E3AB:  1.09 00    E3CD:  2.29 00  ",
    "     PostReg Board: 18.85 00      -7.3V: -7.31 00     E4AB:  1.50 00    E4CD: -1.62 00  ",
    "       Logic Board: 19.74 00       +12V: 11.99 00     E5AB: -2.03 00    E5CD: -0.97 00  ",
    "         E12 Elect: 20.64 00       -12V:-12.00 00     E6AB: -1.26 00    E6CD:  0.25 00  ",
    "           E12 Det: 21.53 00     +13.4V: 13.40 00     E7AB: -0.36 00    E7CD:  0.73 00  ",
    "         E34 Elect: 22.42 00     -13.4V:-13.41 00     E8AB:  0.96 00    E8CD:  1.76 00  ",
    "           E34 Det: 23.31 00       +15V: 15.02 00     E9AB: -4.60 00    E9CD: -0.08 00  ",
    "         E56 Elect: 24.21 00       +19V: 19.02 00     G2AB:   nan 81    G2CD: -0.03 00  ",
    "           E56 Det: 25.11 00   MCP1(kV):  2.05 00     G3AB: -0.03 00    G3CD:  0.00 00  ",
    "        E789 Elect: 26.02 00   MCP2(kV):  1.96 00     G4AB:  0.01 00    G4CD:  0.04 00  ",
    "          E789 Det: 26.93 00                          G5AB:  0.03 00    G5CD:  0.09 00  ",
    "              LVPS: 27.85 00   Current(Scaled V):     G6AB:  0.07 00    G6CD: -0.08 00  ",
    "              HVPS: 28.78 00     HVPS 1:  0.60 00     G7AB: -0.07 00    G7CD: -0.06 00  ",
    "  Fiber Plane Top0: 29.71 00     HVPS 2:  0.55 00  ",
    "  Fiber Plane Top1: 30.65 00     HVPS 3:  0.50 00   DAC(V):",
    "   Fiber Plane Mid: 31.60 00     HVPS 4:  0.45 00     G2AB:   nan 80    G2CD:  0.21 00  ",
    "   Fiber Plane Bot: 32.56 00                          G3AB:  0.11 00    G3CD:  0.11 00  ",
    " Image Int. 1 Side: 33.53 00   Current(microA):       G4AB:  0.11 00    G4CD:  0.00 00  ",
    " Image Int. 1 Rear: 34.51 00   PloxPS A:  0.15 00     G5AB:  0.00 00    G5CD:  0.11 00  ",
    "    Camera 1 Elect: 35.51 00   PloxPS B:  0.13 02     G6AB:  0.11 00    G6CD:  0.11 00  ",
    "            HVPS 1: 36.53 ab                          G7AB:  0.00 00    G7CD:  0.00 00  ",
    " Image Int. 2 Side: 37.55 00                          E9AB:   nan 00    E9CD:  0.32 00  ",
    " Image Int. 2 Rear: 38.59 00                    ",
    "    Camera 2 Elect: 39.65 00                    ",
    "            HVPS 2: 40.73 00                    ",
};

// The lines of the records, each followed by the two empty lines of "\n\n".
std::vector<std::string> printed(const std::vector<std::vector<std::string>> &records) {
  // Records are concatenated in the order given, so callers must list them in the order the tools
  // print them.
  std::vector<std::string> lines;
  for (const auto &record : records) {
    lines.insert(lines.end(), record.begin(), record.end());
    lines.insert(lines.end(), {"", ""});
  }
  return lines;
}

// Writes both day files of 5 March 1998. The VAM file has one record at 12:00:00, in slot 168
// (43200 / 256 = 168.75). The BOLM file has records at 12:04:16 and 12:08:32, in slots 169 and
// 170. All other slots hold place-holders.
void writeStore(const l1test::TempStore &store) {
  hskptest::writeVamDay(store, {hskptest::exampleVam()});
  hskptest::writeBolmDay(store, {hskptest::exampleBolm(), hskptest::bolmBeyondTables()});
}

// Start date, start time, stop date and stop time, as YYMMDD and HHMMSS. Noon to 13:00 on 5 March
// 1998 takes in the VAM record and both BOLM records.
const std::vector<std::string> kNoonToOne{"980305", "120000", "980305", "130000"};

TEST(HskpTools, VamHousekeepingAsStored) {
  l1test::TempStore store;
  writeStore(store);
  // The VAM tool reads only the VAM day file: the BOLM records written beside it must not appear
  // in its output.
  const l1test::RunResult result = l1test::runTool(L1VAMHSK_TOOL, kNoonToOne, store);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(splitLines(result.out), printed({kVamLines}));
}

// Codes beyond the conversion tables print as stored.
TEST(HskpTools, BolmHousekeepingAsStored) {
  l1test::TempStore store;
  writeStore(store);
  // The stop at 12:05:00 takes in exampleBolm at 12:04:16 and leaves out bolmBeyondTables at
  // 12:08:32, so exactly one record prints.
  const l1test::RunResult result = l1test::runTool(L1BOLMHSK_TOOL, {"980305", "120000", "980305", "120500"}, store);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> lines = splitLines(result.out);
  EXPECT_EQ(lines, printed({kBolmLines}));
}

// The second record holds codes beyond the tables: its values print as nan
// and the tool goes on.
TEST(HskpTools, BolmHousekeepingInEngineeringUnits) {
  l1test::TempStore store;
  writeStore(store);
  // The Level 1.1 tool prints both BOLM records in time order. The nan values of the second still
  // leave exit status 0 and nothing on stderr.
  const l1test::RunResult result = l1test::runTool(L11BOLMHSK_TOOL, kNoonToOne, store);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(splitLines(result.out), printed({kBolmLevel11Lines, kBeyondTablesLevel11Lines}));
}

// Housekeeping of 1 and 2 January 1996: records stamped 0, 256 and 512, then
// the first two of 2 January.  The record stamped 0 ends an array: it is
// never selected.
void writeFirstDaysOf1996(const l1test::TempStore &store) {
  using l1test::kJanuary2nd1996;
  // Each record is exampleVam with only its time stamp changed, so the printed records differ only
  // in their header times.
  const auto stamped = [](uint32_t timeStamp) {
    hskptest::VamValues v = hskptest::exampleVam();
    v.timeStamp = timeStamp;
    return hskptest::storedVam(v);
  };
  // The slots are given directly: stamps 0, 256 and 512 fill slots 0, 1 and 2 of 1 January, with
  // no place-holders after them.
  store.writeDayFile('v', 1996, 1, 1, "hsk", {stamped(0), stamped(256), stamped(512)});
  // The 2 January file holds two records, at the first second of that day and 256 s later.
  store.writeDayFile('v', 1996, 1, 2, "hsk", {stamped(kJanuary2nd1996), stamped(kJanuary2nd1996 + 256)});
}

// What a range from the epoch to 2 January 00:10:00 prints of that store.
std::vector<std::string> linesOfTheFirstDaysOf1996() {
  std::vector<std::vector<std::string>> records;
  for (const char *time : {"01-Jan-1996 00:04:16", "01-Jan-1996 00:08:32", "02-Jan-1996 00:00:00", "02-Jan-1996 00:04:16"}) {
    records.push_back(kVamLines);
    // Only the header line is replaced. The .250000 microseconds and the clock 0123456789 stay
    // those of exampleVam. The four times are stamps 256 and 512 and the two stamps of 2 January;
    // stamp 0 never appears.
    records.back()[0] = "VAM Housekeeping - " + std::string(time) + ".250000    S/C Clock: 0123456789 ";
  }
  return printed(records);
}

// Ranges from the first seconds of 1996: the working start (the start less
// 255 seconds, never before the epoch) is the epoch, and every stamped
// record of 1 and 2 January prints.  The stop lies past the last record's
// 256 seconds.
TEST(HskpTools, RangesFromTheEpochPrintEveryStampedRecord) {
  // A start of 000415 is 255 s, which less 255 is the epoch itself. A start of 000100 is 60 s,
  // whose working start would fall 195 s before the epoch and is held at it.
  l1test::TempStore store;
  writeFirstDaysOf1996(store);
  // From the epoch, from within the first 255 seconds, and from the last
  // start whose working start is the epoch.
  for (const char *start : {"000000", "000100", "000415"}) {
    // The stop, 02-Jan-1996 00:10:00, is 600 s into that day. This is past 512 s, where the 256
    // seconds of the record stamped 256 s into the day end.
    const l1test::RunResult result = l1test::runTool(L1VAMHSK_TOOL, {"960101", start, "960102", "001000"}, store);
    // Streaming the start into each expectation names the case that failed.
    EXPECT_EQ(result.status, 0) << start;
    EXPECT_EQ(result.err, "") << start;
    EXPECT_EQ(splitLines(result.out), linesOfTheFirstDaysOf1996()) << start;
  }
}

// Day 00 of January 1996 is 31 December 1995 until its time, counted on,
// reaches 24:00:00, the first second of 1996: before that, a start or a stop
// is refused as a date outside the time base, as a date of 1995 or 2041 is.
TEST(HskpTools, StartsAndStopsBeforeTheFirstSecondOf1996AreRefused) {
  l1test::TempStore store;
  writeFirstDaysOf1996(store);
  const std::string tool = L1VAMHSK_TOOL;
  // The stderr text for a refused date: the tool path, which of the two dates, the date as given,
  // and the accepted range 960101 to 401231.
  const auto refused = [&](const char *which, const char *date) {
    return tool + ": " + which + " date " + date + " is not a date from 960101 to 401231\n";
  };
  struct Case {
    std::vector<std::string> args;
    std::string err;  // empty: accepted, printing the records of the first days of 1996
  };
  // Day 00 at 12:00:00 or 23:59:59 still falls on 31 December 1995, like 951231 itself, and 410101
  // is one day past 401231; all of these are refused. When both dates are refused, only the
  // start's message appears. A time of 24:00:00 on day 00 reaches the first second of 1996 and is
  // accepted, as is 23:59:60.
  const Case cases[] = {
      {{"960100", "120000", "960102", "001000"}, refused("start", "960100")},
      {{"960101", "000000", "960100", "120000"}, refused("stop", "960100")},
      {{"960100", "120000", "960100", "120000"}, refused("start", "960100")},
      {{"960100", "235959", "960102", "001000"}, refused("start", "960100")},
      {{"951231", "235959", "960102", "001000"}, refused("start", "951231")},
      {{"960101", "000000", "410101", "000000"}, refused("stop", "410101")},
      {{"960100", "240000", "960102", "001000"}, ""},
      {{"960100", "235960", "960102", "001000"}, ""},  // 23:59:60 counts on to 24:00:00
      {{"960101", "000000", "960102", "001000"}, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2] + " " + c.args[3]);
    const l1test::RunResult result = l1test::runTool(L1VAMHSK_TOOL, c.args, store);
    // A refused date exits with status 2; the oversized day file below ends with status 1.
    EXPECT_EQ(result.status, c.err.empty() ? 0 : 2);
    EXPECT_EQ(result.err, c.err);
    if (c.err.empty()) {
      EXPECT_EQ(splitLines(result.out), linesOfTheFirstDaysOf1996());
    } else {
      // A refused date ends the tool before it prints any record.
      EXPECT_EQ(result.out, "");
    }
  }
}

// A day file of whole records that take more than 4294967295 bytes (a
// sparse file: nothing is written) ends the tool before it prints.
TEST(HskpTools, ADayFileOfMoreRecordsThanTheStoreReadsEndsTheTool) {
  l1test::TempStore store;
  // The day file starts as the header alone. resize_file then extends it past the 32 bytes counted
  // for the header with bytes that are never written.
  store.writeRawDayFile('v', 1998, 3, 5, "hsk", l1test::dayFileHeader());
  const std::string path = store.dayFilePath('v', 1998, 3, 5, "hsk");
  // 152 × 28256364 = 4294967328 bytes of whole records, 33 more than 4294967295.
  std::filesystem::resize_file(path, 32 + 152ull * 28256364);
  const l1test::RunResult result = l1test::runTool(L1VAMHSK_TOOL, kNoonToOne, store);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  // The message names the day file path and is followed by "Exiting." and a blank line. It goes to
  // stderr with exit status 1, and stdout stays empty.
  EXPECT_EQ(result.err, path + " holds more records than the store reads\nExiting.\n\n");
}

TEST(HskpTools, ARangeWithoutRecordsPrintsNothing) {
  l1test::TempStore store;
  writeStore(store);
  for (const char *tool : {L1VAMHSK_TOOL, L1BOLMHSK_TOOL, L11BOLMHSK_TOOL}) {
    // 14:00 to 15:00 lies after the last record, at 12:08:32, so the range covers only
    // place-holder slots.
    const l1test::RunResult result = l1test::runTool(tool, {"980305", "140000", "980305", "150000"}, store);
    EXPECT_EQ(result.status, 0) << tool;
    // When no record is selected, not even the trailing "\n\n" is printed.
    EXPECT_EQ(result.out, "") << tool;
    EXPECT_EQ(result.err, "") << tool;
  }
}

}  // namespace
