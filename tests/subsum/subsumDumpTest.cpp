// Printed text of the subset and summary layouts, on records filled in
// directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "subsum/subsumDumps.h"
#include "tests/support/dates.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::expectLines;
using l1test::printedLines;
using l1test::sp;

// Noon of 5 March 1998: 68601601 + 12 × 3600 = 68644801 seconds, which the dumps print as the date
// and 12:00:00 of kTime; the fraction .250000 comes from the microseconds set in fillHead.
constexpr uint32_t kNoon = l1test::kMarch5th1998 + 12 * l1test::kHour;
const std::string kTime = "05-Mar-1998 12:00:00.250000";
// The clock prints in ten digits with leading zeros, so scClock 123456789 appears as 0123456789.
const std::string kClock = " S/C Clock: 0123456789 ";
// MJF[0] prints as is and MJF[1] in two digits with a leading zero, so the bytes 3 and 7 give "3
// 07".
const std::string kMjf = " MJF: 3 07 ";
// Every converted field prints this value as "nan", right-aligned like any other value.
const float kNaN = std::bit_cast<float>(uint32_t{0x7FC00000});

// Header words, MJF and Quality shared by every record below; codes of 200,
// 9 (or 3), 0, 254 and 255.
template <typename Record>
void fillHead(Record &r) {
  r.scClock = 123456789;
  r.timeStamp = kNoon;
  r.microseconds = 250000;
  // spareByte appears in none of the expected lines, so every dump must leave it out.
  r.spareByte = 0xAA;
  r.MJF[0] = 3;
  r.MJF[1] = 7;
  // Quality prints as two lowercase hexadecimal digits, here "5a".
  r.Quality = 0x5A;
}

// Level 1 records hold the raw codes, which print right-aligned in three columns, so 0 prints as "
// 0" and 254 as "254".
template <typename Record>
void fillCodes(Record &r) {
  fillHead(r);
  r.MainBusVoltage = 200;
  r.InternalTemperature1 = 0;
  r.InternalTemperature2 = 254;
  r.InterfaceTemperature = 255;
}

// The same values converted: 30.108 V, 0.053478 A (code 9) or 0.016806 A
// (code 3), 100 and -59.3723 degrees Celsius, and the NaN of code 255.
template <typename Record>
void fillValues(Record &r) {
  fillHead(r);
  r.MainBusVoltage = 30.108f;
  r.InternalTemperature1 = 100.0f;
  // The float nearest -59.3723; with three decimals it prints as -59.372.
  r.InternalTemperature2 = -59.37229919433594f;
  r.InterfaceTemperature = kNaN;
}

// Fills every element of a fixed array with first, first + 1, ... modulo 256, so the VAM data
// bytes read 00 up to f8.
template <std::size_t N>
void fillData(uint8_t (&data)[N], uint8_t first) {
  for (std::size_t i = 0; i < N; ++i) data[i] = static_cast<uint8_t>(first + i);
}

// " " and the two hexadecimal digits of each byte from first on, count bytes
// of the sequence first, first + 1, ...
std::string hexRun(unsigned first, unsigned count) {
  std::string s = " ";
  char digits[3];
  for (unsigned i = 0; i < count; ++i) {
    // "%2.2x" gives two lowercase digits and the mask keeps one byte, so a run past 255 wraps to
    // 00; digits holds the two digits and the terminator. Example: hexRun(16, 4) is " 10111213".
    std::snprintf(digits, sizeof digits, "%2.2x", (first + i) & 0xFF);
    s += digits;
  }
  return s;
}

// Full data line of eight groups of four bytes from byte first on, data[i] = i.
std::string fullDataLine(unsigned first) {
  std::string s = "   ";
  // Each group brings its own leading space and group 4 gets two more, giving four blanks before
  // the first group and three between the halves.
  for (unsigned g = 0; g < 8; ++g) s += (g == 4 ? "  " : "") + hexRun(first + 4 * g, 4);
  return s;
}

// The first instrument's eight data lines with data[i] = i.
std::vector<std::string> vamDataLines() {
  std::vector<std::string> lines;
  // Seven full lines cover bytes 0 to 223.
  for (unsigned k = 0; k < 7; ++k) lines.push_back(fullDataLine(32 * k));
  std::string last = "   ";
  for (unsigned g = 0; g < 6; ++g) last += (g == 4 ? "  " : "") + hexRun(224 + 4 * g, 4);
  // The eighth line has six groups, bytes 224 to 247, then byte 248 alone padded with six blanks
  // to a group's nine columns; no eighth group follows, so 249 bytes print in all.
  lines.push_back(last + " f8      ");
  return lines;
}

// Pins the helpers to literal text, since the layout tests below compare dumps with vamDataLines.
TEST(SubsumDump, VamDataLinesPrintEveryByteOnce) {
  const std::vector<std::string> data = vamDataLines();
  EXPECT_EQ(data[0], "    00010203 04050607 08090a0b 0c0d0e0f   10111213 14151617 18191a1b 1c1d1e1f");
  EXPECT_EQ(data[7], "    e0e1e2e3 e4e5e6e7 e8e9eaeb ecedeeef   f0f1f2f3 f4f5f6f7 f8      ");
}

TEST(SubsumDump, VamSubsetFullLayouts) {
  L1VamSubset l1{};
  fillCodes(l1);
  // fillCodes leaves the current to each test; 9 prints as "  9".
  l1.VamCurrent = 9;
  l1.VamCoverTelltale = 0x0F;
  fillData(l1.data, 0);
  const std::vector<std::string> data = vamDataLines();

  auto lines = printedLines([&] { dumpL1VamSubset(l1); });
  // Six header lines, the sixth blank, then eight data lines.
  ASSERT_EQ(lines.size(), 14u);
  expectLines(lines, {
      {1, "VAM Subset " + kTime + sp(3) + kClock + sp(4) + kMjf},
      {2, sp(64) + " Quality: 5a "},
      {3, sp(2) + " MainBusVoltage: 200 " + sp(7) + " InternalTemperature1:   0 "},
      {4, sp(6) + " VamCurrent:   9 " + sp(7) + " InternalTemperature2: 254 "},
      {5, " VamCoverTelltale: 0f " + sp(8) + " InterfaceTemperature: 255 "},
      {6, ""},
  });
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(lines[6 + k], data[k]) << "data line " << k;

  L1_1VamSubset l11{};
  fillValues(l11);
  // At three decimals in seven columns this prints as "  0.053".
  l11.VamCurrent = 0.053478f;
  l11.VamCoverTelltale = 0x0F;
  fillData(l11.data, 0);
  // Only the value fields change at Level 1.1, to seven columns with three decimals and a unit, so
  // the data lines equal the Level 1 ones.
  lines = printedLines([&] { dumpL1_1VamSubset(l11); });
  ASSERT_EQ(lines.size(), 14u);
  expectLines(lines, {
      {1, "VAM Subset " + kTime + sp(3) + kClock + sp(4) + kMjf},
      {2, sp(64) + " Quality: 5a "},
      {3, sp(2) + " MainBusVoltage: 30.108 V" + sp(3) + " InternalTemperature1:100.000 DegC"},
      {4, sp(6) + " VamCurrent:  0.053 A" + sp(3) + " InternalTemperature2:-59.372 DegC"},
      {5, " VamCoverTelltale: 0f " + sp(8) + " InterfaceTemperature:    nan DegC"},
      {6, ""},
  });
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(lines[6 + k], data[k]) << "data line " << k;
}

TEST(SubsumDump, VamSubsetTelemetryAndOneLineLayouts) {
  L1VamSubset l1{};
  fillCodes(l1);
  fillData(l1.data, 0);
  L1_1VamSubset l11{};
  fillValues(l11);
  fillData(l11.data, 0);
  // Telemetry layouts drop the title and put two blanks, not four, before the MJF; both levels
  // give the same nine lines since no converted value is printed.
  std::vector<std::string> expected = {kTime + sp(3) + kClock + sp(2) + kMjf};
  for (const std::string &line : vamDataLines()) expected.push_back(line);
  EXPECT_EQ(printedLines([&] { dumpL1VamSubsetTelemetry(l1); }), expected);
  EXPECT_EQ(printedLines([&] { dumpL1_1VamSubsetTelemetry(l11); }), expected);

  // data[0] to data[3], then data[4] and data[5] and two blanks.
  const std::vector<std::string> hskp = {kTime + sp(3) + kClock + "   Hskp: 00010203 0405  "};
  // The one-line layout ends after the Hskp bytes, with no MJF and no Quality.
  EXPECT_EQ(printedLines([&] { dumpL1VamSubsetHskp(l1); }), hskp);
  EXPECT_EQ(printedLines([&] { dumpL1_1VamSubsetHskp(l11); }), hskp);
}

TEST(SubsumDump, BolmSubsetOneLineLayoutEndsInABlank) {
  L1BolmSubset l1{};
  fillCodes(l1);
  // Starting at 0xC0 makes data[4] to data[6] read c4 c5 c6, so the line shows which bytes were
  // picked.
  fillData(l1.data, 0xC0);
  L1_1BolmSubset l11{};
  fillValues(l11);
  fillData(l11.data, 0xC0);
  // data[4] to data[6]; the segment's last column stays blank.
  const std::vector<std::string> expected = {kTime + sp(3) + kClock + "   Hskp: c4c5c6 "};
  EXPECT_EQ(printedLines([&] { dumpL1BolmSubsetHskp(l1); }), expected);
  EXPECT_EQ(printedLines([&] { dumpL1_1BolmSubsetHskp(l11); }), expected);
}

TEST(SubsumDump, VamSummaryLayouts) {
  L1VamSummary l1{};
  fillCodes(l1);
  l1.VamCurrent = 9;
  l1.VamCoverTelltale = 0xF0;
  // These six bytes make up the whole data array of the summary and all of them go on the Hskp
  // line.
  const uint8_t data[6] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB};
  std::copy(data, data + 6, l1.data);
  // 21 columns of Hskp text plus 44 blanks put " Quality" after column 65.
  const std::string hskpLine = "Hskp: 01234567 89ab  " + sp(44) + " Quality: 5a ";
  EXPECT_EQ(printedLines([&] { dumpL1VamSummary(l1); }),
            (std::vector<std::string>{
                "VAM Summary " + kTime + sp(3) + kClock + sp(4) + kMjf,
                hskpLine,
                "",
                sp(2) + " MainBusVoltage: 200 " + sp(7) + " InternalTemperature1:   0 ",
                sp(6) + " VamCurrent:   9 " + sp(7) + " InternalTemperature2: 254 ",
                " VamCoverTelltale: f0 " + sp(8) + " InterfaceTemperature: 255 ",
            }));

  L1_1VamSummary l11{};
  fillValues(l11);
  l11.VamCurrent = 0.053478f;
  l11.VamCoverTelltale = 0xF0;
  std::copy(data, data + 6, l11.data);
  EXPECT_EQ(printedLines([&] { dumpL1_1VamSummary(l11); }),
            (std::vector<std::string>{
                "VAM Summary " + kTime + sp(3) + kClock + sp(4) + kMjf,
                hskpLine,
                "",
                sp(2) + " MainBusVoltage: 30.108 V" + sp(3) + " InternalTemperature1:100.000 DegC",
                sp(6) + " VamCurrent:  0.053 A" + sp(3) + " InternalTemperature2:-59.372 DegC",
                " VamCoverTelltale: f0 " + sp(8) + " InterfaceTemperature:    nan DegC",
            }));

  const std::vector<std::string> oneLine = {kTime + sp(3) + kClock + "   Hskp: 01234567 89ab  "};
  EXPECT_EQ(printedLines([&] { dumpL1VamSummaryHskp(l1); }), oneLine);
  EXPECT_EQ(printedLines([&] { dumpL1_1VamSummaryHskp(l11); }), oneLine);
}

TEST(SubsumDump, BolmSummaryLayouts) {
  L1BolmSummary l1{};
  fillCodes(l1);
  // BOLM has no cover telltale, so its last value line opens with 30 blanks where VAM prints the
  // 22 columns of " VamCoverTelltale: f0 " and 8 more.
  l1.BolmCurrent = 3;
  const uint8_t hskp[3] = {0xDE, 0xAD, 0x01};
  std::copy(hskp, hskp + 3, l1.hskp);
  // 14 columns plus 51 blanks also come to 65, so Quality lines up with the VAM summary.
  const std::string hskpLine = "Hskp: dead01  " + sp(51) + " Quality: 5a ";
  // The clock one column further right at Level 1.1; MJF in the same column.
  EXPECT_EQ(printedLines([&] { dumpL1BolmSummary(l1); }),
            (std::vector<std::string>{
                "BOLM Summary " + kTime + sp(2) + kClock + sp(4) + kMjf,
                hskpLine,
                "",
                sp(2) + " MainBusVoltage: 200 " + sp(7) + " InternalTemperature1:   0 ",
                sp(5) + " BolmCurrent:   3 " + sp(7) + " InternalTemperature2: 254 ",
                sp(30) + " InterfaceTemperature: 255 ",
            }));

  L1_1BolmSummary l11{};
  fillValues(l11);
  // Rounds to 0.017 at three decimals.
  l11.BolmCurrent = 0.016806f;
  std::copy(hskp, hskp + 3, l11.hskp);
  EXPECT_EQ(printedLines([&] { dumpL1_1BolmSummary(l11); }),
            (std::vector<std::string>{
                "BOLM Summary " + kTime + sp(3) + kClock + sp(3) + kMjf,
                hskpLine,
                "",
                sp(2) + " MainBusVoltage: 30.108 V" + sp(3) + " InternalTemperature1:100.000 DegC",
                sp(5) + " BolmCurrent:  0.017 A" + sp(3) + " InternalTemperature2:-59.372 DegC",
                sp(30) + " InterfaceTemperature:    nan DegC",
            }));

  // The one-line layout leaves its segment's last column blank.
  const std::vector<std::string> oneLine = {kTime + sp(3) + kClock + "   Hskp: dead01 "};
  // The same three bytes as the multi-line layouts, then one blank that closes the segment.
  EXPECT_EQ(printedLines([&] { dumpL1BolmSummaryHskp(l1); }), oneLine);
  EXPECT_EQ(printedLines([&] { dumpL1_1BolmSummaryHskp(l11); }), oneLine);
}

// Values wider than their segments: microseconds of a million or more run
// one column into the blanks after the time, MJF bytes above 9 and 99 past
// the end of the template line.
TEST(SubsumDump, WideValuesRunOverTheFollowingColumns) {
  L1VamSubset r{};
  fillCodes(r);
  // Seven digits of microseconds fill the first of the three blanks after the time.
  r.microseconds = 1234567;
  r.MJF[0] = 255;
  r.MJF[1] = 100;
  const auto lines = printedLines([&] { dumpL1VamSubsetTelemetry(r); });
  // The header line and eight data lines of zero bytes; only the header is checked.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "05-Mar-1998 12:00:00.1234567" + sp(2) + kClock + sp(2) + " MJF: 255 100 ");
}

// A Level 1.1 value holding the NaN prints right-aligned in seven columns, in
// any of the five fields.
TEST(SubsumDump, NaNInEveryField) {
  L1_1BolmSummary r{};
  fillHead(r);
  // Chained assignment gives all five float fields the NaN.
  r.MainBusVoltage = r.BolmCurrent = r.InternalTemperature1 = r.InternalTemperature2 = r.InterfaceTemperature = kNaN;
  const auto lines = printedLines([&] { dumpL1_1BolmSummary(r); });
  ASSERT_EQ(lines.size(), 6u);
  expectLines(lines, {
      {4, sp(2) + " MainBusVoltage:    nan V" + sp(3) + " InternalTemperature1:    nan DegC"},
      {5, sp(5) + " BolmCurrent:    nan A" + sp(3) + " InternalTemperature2:    nan DegC"},
      {6, sp(30) + " InterfaceTemperature:    nan DegC"},
  });
}

}  // namespace
