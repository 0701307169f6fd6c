// Stored (big-endian) images of the high-priority rate records and of the
// first instrument's command table, for fixture stores.
#pragma once

#include <array>
#include <cstdint>

#include "tests/support/dayStore.hpp"

namespace hirates {

// L1VamHighPriorityRate: 18 compressed counts and their quality bytes.
inline l1test::RecordBytes vamHighRate(uint32_t timeStamp, uint32_t scClock, uint32_t microseconds,
                                       const std::array<uint16_t, 18> &rate = {},
                                       const std::array<uint8_t, 18> &quality = {}) {
  l1test::RecordBytes r(68);
  r.put32(0, scClock).put32(4, timeStamp).put32(8, microseconds);
  for (std::size_t i = 0; i < 18; ++i) r.put16(12 + 2 * i, rate[i]).put8(48 + i, quality[i]);
  return r;
}

// L1BolmHighPriorityRate: two raw counts and their quality bytes.
inline l1test::RecordBytes bolmHighRate(uint32_t timeStamp, uint32_t scClock, uint32_t microseconds,
                                        uint32_t rate0, uint32_t rate1, uint8_t quality0, uint8_t quality1) {
  l1test::RecordBytes r(24);
  r.put32(0, scClock).put32(4, timeStamp).put32(8, microseconds);
  r.put32(12, rate0).put32(16, rate1).put8(20, quality0).put8(21, quality1);
  return r;
}

// L1VamCommandTable with its 18 rate-definition words (hiprcmd 2i and
// 2i + 1), the coincidence mask and their companion bytes; every other
// element 0.
struct VamTable {
  uint32_t startTime;
  uint32_t stopTime;
  uint16_t coinmsk = 0;
  uint8_t coinmskCompanion = 0;
  std::array<uint32_t, 18> definition{};
  std::array<uint8_t, 36> hiprcmdCompanion{};
};

inline l1test::RecordBytes vamCommandTable(const VamTable &t) {
  l1test::RecordBytes r(2284);
  r.put32(0, t.startTime + 5).put32(4, t.stopTime + 5).put32(8, t.startTime).put32(16, t.stopTime);
  r.put16(26, t.coinmsk).put8(1206, t.coinmskCompanion);
  for (std::size_t i = 0; i < 18; ++i) {
    r.put16(84 + 4 * i, static_cast<uint16_t>(t.definition[i] >> 16));
    r.put16(86 + 4 * i, static_cast<uint16_t>(t.definition[i] & 0xFFFF));
  }
  for (std::size_t n = 0; n < 36; ++n) r.put8(1239 + n, t.hiprcmdCompanion[n]);
  return r;
}

}  // namespace hirates
