// A second-instrument subset at both levels, filled in directly, and the
// lines its full and telemetry layouts print; shared by the four module
// test programs.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/dates.hpp"
#include "tests/support/printedLines.hpp"

namespace bolmsubset {

using l1test::sp;

// 05-Mar-1998 12:00:00.000001, clock 4294967295, MJF 0 and 99, Quality 0x00;
// codes 200, 3, 0, 254, 255 (values 30.108 V, 0.016806 A, 100 and -59.3723
// degrees Celsius, NaN); data[i] = 0xC0 + i.
template <typename Record>
void fillHead(Record &r) {
  r.scClock = 4294967295u;
  r.timeStamp = l1test::kMarch5th1998 + 12 * l1test::kHour;
  r.microseconds = 1;
  r.MJF[0] = 0;
  r.MJF[1] = 99;
  r.Quality = 0x00;
  for (int i = 0; i < 58; ++i) r.data[i] = static_cast<uint8_t>(0xC0 + i);
}

template <typename Record>
Record level1() {
  Record r{};
  fillHead(r);
  r.MainBusVoltage = 200;
  r.BolmCurrent = 3;
  r.InternalTemperature1 = 0;
  r.InternalTemperature2 = 254;
  r.InterfaceTemperature = 255;
  return r;
}

template <typename Record>
Record level1_1() {
  Record r{};
  fillHead(r);
  r.MainBusVoltage = 30.108f;
  r.BolmCurrent = 0.016806f;
  r.InternalTemperature1 = 100.0f;
  r.InternalTemperature2 = -59.37229919433594f;
  r.InterfaceTemperature = std::bit_cast<float>(uint32_t{0x7FC00000});
  return r;
}

const std::string kTime = "05-Mar-1998 12:00:00.000001";
const std::string kClock = " S/C Clock: 4294967295 ";
const std::string kMjf = " MJF: 0 99 ";
// 58 bytes: fourteen groups of four and a last group of data[56] and data[57].
const std::string kData1 = "    c0c1c2c3 c4c5c6c7 c8c9cacb cccdcecf   d0d1d2d3 d4d5d6d7 d8d9dadb dcdddedf";
const std::string kData2 = "    e0e1e2e3 e4e5e6e7 e8e9eaeb ecedeeef   f0f1f2f3 f4f5f6f7 f8f9    ";

inline std::vector<std::string> fullLevel1Lines() {
  return {"BOLM Subset " + kTime + sp(3) + kClock + sp(3) + kMjf,
          sp(64) + " Quality: 00 ",
          sp(2) + " MainBusVoltage: 200 " + sp(7) + " InternalTemperature1:   0 ",
          sp(5) + " BolmCurrent:   3 " + sp(7) + " InternalTemperature2: 254 ",
          sp(30) + " InterfaceTemperature: 255 ",
          "",
          kData1,
          kData2};
}

inline std::vector<std::string> fullLevel1_1Lines() {
  return {"BOLM Subset " + kTime + sp(3) + kClock + sp(3) + kMjf,
          sp(64) + " Quality: 00 ",
          sp(2) + " MainBusVoltage: 30.108 V" + sp(3) + " InternalTemperature1:100.000 DegC",
          sp(5) + " BolmCurrent:  0.017 A" + sp(3) + " InternalTemperature2:-59.372 DegC",
          sp(30) + " InterfaceTemperature:    nan DegC",
          "",
          kData1,
          kData2};
}

inline std::vector<std::string> telemetryLines() { return {kTime + sp(3) + kClock + sp(2) + kMjf, kData1, kData2}; }

}  // namespace bolmsubset
