// Stored subset and summary records for the tests: byte offsets of the
// common head and a writer of whole records.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"

namespace subsumtest {

// Retrieval takes record k of a 1-second kind's day file for second k of the
// day, so the records of a fixture start at midnight.
using l1test::kMarch5th1998;

// Sizes and the offset where each kind's tail starts.
constexpr std::size_t kVamSubsetSize = 272;
constexpr std::size_t kBolmSubsetSize = 80;
constexpr std::size_t kVamSummarySize = 28;
constexpr std::size_t kBolmSummarySize = 24;
constexpr std::size_t kCodes = 16;           // the five housekeeping codes, 16 to 20
constexpr std::size_t kVamTelltale = 21;
constexpr std::size_t kVamData = 22;         // data[0] of the first instrument's records
constexpr std::size_t kBolmData = 21;        // data[0] or hskp[0] of the second's

struct Head {
  uint32_t scClock;
  uint32_t timeStamp;
  uint32_t microseconds;
  uint8_t spareByte;
  uint8_t mjf0;
  uint8_t mjf1;
  uint8_t quality;
  uint8_t codes[5];  // MainBusVoltage, current, InternalTemperature1, InternalTemperature2, InterfaceTemperature
};

// A record of size bytes with this head; the tail bytes from tailAt on are
// firstTailByte, firstTailByte + 1, ... (modulo 256) up to the record's end
// (pad bytes included).
inline l1test::RecordBytes record(std::size_t size, const Head &h, std::size_t tailAt, uint8_t firstTailByte) {
  l1test::RecordBytes r(size);
  r.put32(0, h.scClock).put32(4, h.timeStamp).put32(8, h.microseconds);
  r.put8(12, h.spareByte).put8(13, h.mjf0).put8(14, h.mjf1).put8(15, h.quality);
  for (std::size_t i = 0; i < 5; ++i) r.put8(kCodes + i, h.codes[i]);
  for (std::size_t at = tailAt; at < size; ++at) r.put8(at, static_cast<uint8_t>(firstTailByte + (at - tailAt)));
  return r;
}

}  // namespace subsumtest
