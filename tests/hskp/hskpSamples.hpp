// Housekeeping records for the tests: their values, their stored
// (big-endian) bytes at the documented offsets, and the same records filled
// in directly in host order.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "store/records/L1BolmHskp.h"
#include "store/records/L1VamHskp.h"
#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"

namespace hskptest {

using l1test::kMarch5th1998;
inline constexpr uint32_t kNoonMarch5th = kMarch5th1998 + 12 * l1test::kHour;

struct VamValues {
  uint32_t scClock = 0, timeStamp = 0, microseconds = 0, cycleNumber = 0;
  uint16_t commandTableIndex = 0;
  uint16_t monitor[9] = {}, temperature[16] = {}, postDc[16] = {};
  uint8_t status[4] = {};  // telemetrySide, refreshEnable, heaterAuto, heaterLevel
  uint8_t quality[47] = {};  // quality[k] belongs to value k in record order
};

struct BolmValues {
  uint32_t scClock = 0, timeStamp = 0, microseconds = 0;
  uint16_t commandTableIndex = 0;
  uint16_t monitor[19] = {}, temperature[28] = {}, postDc[32] = {};
  uint8_t dac[14] = {}, heater[3] = {};
  uint8_t status[2] = {};  // statusTmSide, statusRefresh
  uint8_t quality[99] = {};
};

// 05-Mar-1998 12:00:00.250000: plausible codes, a few quality bytes set.
inline VamValues exampleVam() {
  VamValues v;
  v.scClock = 123456789;
  v.timeStamp = kNoonMarch5th;
  v.microseconds = 250000;
  v.cycleNumber = 4711;
  v.commandTableIndex = 17;
  const uint16_t monitor[9] = {410, 384, 333, 692, 181, 844, 26, 461, 470};
  const uint16_t zeroCode[16] = {603, 632, 569, 601, 593, 602, 605, 733, 640, 638, 570, 601, 594, 601, 604, 729};
  for (int k = 0; k < 9; ++k) v.monitor[k] = monitor[k];
  for (int k = 0; k < 16; ++k) v.temperature[k] = static_cast<uint16_t>(500 + 10 * k);
  for (int k = 0; k < 16; ++k) v.postDc[k] = static_cast<uint16_t>(zeroCode[k] - 5 + k);
  v.status[0] = 1;
  v.status[1] = 0;
  v.status[2] = 1;
  v.status[3] = 7;
  v.quality[0] = 0x02;   // cycleNumber
  v.quality[1] = 0x80;   // commandTableIndex
  v.quality[2] = 0x01;   // monitor[0], +4V
  v.quality[26] = 0xab;  // temperature[15], T78B Board
  v.quality[39] = 0x10;  // postDc[12], T5B
  v.quality[46] = 0x04;  // heaterLevel
  return v;
}

// 05-Mar-1998 12:04:16.500000: plausible codes and DAC settings, a few
// quality bytes set (postDc[10] 0x01 and dac[0] 0x80 meet in G2AB).
inline BolmValues exampleBolm() {
  BolmValues v;
  v.scClock = 987654321;
  v.timeStamp = kNoonMarch5th + 256;
  v.microseconds = 500000;
  v.commandTableIndex = 42;
  const uint16_t monitor[19] = {384, 202, 820, 323, 700, 76, 948, 171, 854, 127,
                                25,  300, 310, 450, 455, 460, 465, 480, 485};
  const uint16_t postDc[32] = {500, 500, 445, 279, 277, 273, 276, 278, 276, 289, 245, 219, 207, 274, 219, 269,
                               501, 502, 446, 282, 275, 277, 278, 275, 277, 227, 309, 211, 263, 216, 211, 277};
  const uint8_t dac[14] = {3, 1, 1, 0, 1, 0, 2, 2, 1, 0, 1, 1, 0, 3};
  for (int k = 0; k < 19; ++k) v.monitor[k] = monitor[k];
  for (int k = 0; k < 28; ++k) v.temperature[k] = static_cast<uint16_t>(200 + 5 * k);
  for (int k = 0; k < 32; ++k) v.postDc[k] = postDc[k];
  for (int k = 0; k < 14; ++k) v.dac[k] = dac[k];
  v.heater[0] = 10;
  v.heater[1] = 20;
  v.heater[2] = 30;
  v.status[0] = 1;
  v.status[1] = 0;
  v.quality[0] = 0x01;   // commandTableIndex
  v.quality[19] = 0x02;  // monitor[18], PloxPS B
  v.quality[43] = 0xab;  // temperature[23], HVPS 1
  v.quality[58] = 0x01;  // postDc[10], G2AB
  v.quality[80] = 0x80;  // dac[0], G2AB
  v.quality[96] = 0x04;  // heater[2], BOLM
  v.quality[98] = 0x08;  // statusRefresh
  return v;
}

// exampleBolm 256 s later with codes beyond the tables: monitor[0] 1024,
// temperature[0] 65535, postDc[0] 2000, dac[0] 200 and dac[6] 255.
inline BolmValues bolmBeyondTables() {
  BolmValues v = exampleBolm();
  v.timeStamp += 256;
  v.monitor[0] = 1024;
  v.temperature[0] = 65535;
  v.postDc[0] = 2000;
  v.dac[0] = 200;
  v.dac[6] = 255;
  return v;
}

// Stored bytes, 152 bytes, at the offsets of the record layout.
inline l1test::RecordBytes storedVam(const VamValues &v) {
  l1test::RecordBytes r(152);
  r.put32(0, v.scClock).put32(4, v.timeStamp).put32(8, v.microseconds).put32(12, v.cycleNumber);
  r.put16(16, v.commandTableIndex);
  for (int k = 0; k < 9; ++k) r.put16(18 + 2 * k, v.monitor[k]);
  for (int k = 0; k < 16; ++k) r.put16(36 + 2 * k, v.temperature[k]);
  for (int k = 0; k < 16; ++k) r.put16(68 + 2 * k, v.postDc[k]);
  for (int k = 0; k < 4; ++k) r.put8(100 + k, v.status[k]);
  for (int k = 0; k < 47; ++k) r.put8(104 + k, v.quality[k]);
  r.put8(151, 0xEE);  // the pad byte is never read
  return r;
}

// Stored bytes, 292 bytes.
inline l1test::RecordBytes storedBolm(const BolmValues &v) {
  l1test::RecordBytes r(292);
  r.put32(0, v.scClock).put32(4, v.timeStamp).put32(8, v.microseconds);
  r.put16(12, v.commandTableIndex);
  for (int k = 0; k < 19; ++k) r.put16(14 + 2 * k, v.monitor[k]);
  for (int k = 0; k < 28; ++k) r.put16(52 + 2 * k, v.temperature[k]);
  for (int k = 0; k < 32; ++k) r.put16(108 + 2 * k, v.postDc[k]);
  for (int k = 0; k < 14; ++k) r.put8(172 + k, v.dac[k]);
  for (int k = 0; k < 3; ++k) r.put8(186 + k, v.heater[k]);
  r.put8(189, v.status[0]).put8(190, v.status[1]);
  for (int k = 0; k < 99; ++k) r.put8(191 + k, v.quality[k]);
  r.put8(290, 0xEE).put8(291, 0xEE);  // pad
  return r;
}

// The same records in host order, field by field.
inline L1VamHskp hostVam(const VamValues &v) {
  L1VamHskp r{};
  r.scClock = v.scClock;
  r.timeStamp = v.timeStamp;
  r.microseconds = v.microseconds;
  r.cycleNumber = v.cycleNumber;
  r.commandTableIndex = v.commandTableIndex;
  for (int k = 0; k < 9; ++k) r.monitor[k] = v.monitor[k];
  for (int k = 0; k < 16; ++k) r.temperature[k] = v.temperature[k];
  for (int k = 0; k < 16; ++k) r.postDc[k] = v.postDc[k];
  r.telemetrySide = v.status[0];
  r.refreshEnable = v.status[1];
  r.heaterAuto = v.status[2];
  r.heaterLevel = v.status[3];
  L1VamHskpQuality &q = r.quality;
  q.cycleNumber = v.quality[0];
  q.commandTableIndex = v.quality[1];
  for (int k = 0; k < 9; ++k) q.monitor[k] = v.quality[2 + k];
  for (int k = 0; k < 16; ++k) q.temperature[k] = v.quality[11 + k];
  for (int k = 0; k < 16; ++k) q.postDc[k] = v.quality[27 + k];
  q.telemetrySide = v.quality[43];
  q.refreshEnable = v.quality[44];
  q.heaterAuto = v.quality[45];
  q.heaterLevel = v.quality[46];
  return r;
}

inline L1BolmHskp hostBolm(const BolmValues &v) {
  L1BolmHskp r{};
  r.scClock = v.scClock;
  r.timeStamp = v.timeStamp;
  r.microseconds = v.microseconds;
  r.commandTableIndex = v.commandTableIndex;
  for (int k = 0; k < 19; ++k) r.monitor[k] = v.monitor[k];
  for (int k = 0; k < 28; ++k) r.temperature[k] = v.temperature[k];
  for (int k = 0; k < 32; ++k) r.postDc[k] = v.postDc[k];
  for (int k = 0; k < 14; ++k) r.dac[k] = v.dac[k];
  for (int k = 0; k < 3; ++k) r.heater[k] = v.heater[k];
  r.statusTmSide = v.status[0];
  r.statusRefresh = v.status[1];
  L1BolmHskpQuality &q = r.quality;
  q.commandTableIndex = v.quality[0];
  for (int k = 0; k < 19; ++k) q.monitor[k] = v.quality[1 + k];
  for (int k = 0; k < 28; ++k) q.temperature[k] = v.quality[20 + k];
  for (int k = 0; k < 32; ++k) q.postDc[k] = v.quality[48 + k];
  for (int k = 0; k < 14; ++k) q.dac[k] = v.quality[80 + k];
  for (int k = 0; k < 3; ++k) q.heater[k] = v.quality[94 + k];
  q.statusTmSide = v.quality[97];
  q.statusRefresh = v.quality[98];
  return r;
}

// A day file of 5 March 1998 as the store expects it: one record per
// 256-second slot of the day, each given record in the slot its time stamp
// falls in, place-holder records in all other slots.
inline std::vector<l1test::RecordBytes> march5thSlots(std::size_t size,
                                                      const std::vector<std::pair<uint32_t, l1test::RecordBytes>> &records) {
  std::vector<l1test::RecordBytes> day(86400 / 256 + 1, l1test::placeHolder(size));
  for (const auto &[timeStamp, bytes] : records) day.at((timeStamp - kMarch5th1998) / 256) = bytes;
  return day;
}

inline void writeVamDay(const l1test::DayStore &store, const std::vector<VamValues> &records) {
  std::vector<std::pair<uint32_t, l1test::RecordBytes>> stored;
  for (const VamValues &v : records) stored.emplace_back(v.timeStamp, storedVam(v));
  store.writeDayFile('v', 1998, 3, 5, "hsk", march5thSlots(152, stored));
}

inline void writeBolmDay(const l1test::DayStore &store, const std::vector<BolmValues> &records) {
  std::vector<std::pair<uint32_t, l1test::RecordBytes>> stored;
  for (const BolmValues &v : records) stored.emplace_back(v.timeStamp, storedBolm(v));
  store.writeDayFile('b', 1998, 3, 5, "hsk", march5thSlots(292, stored));
}

}  // namespace hskptest
