// Event cycles built in memory (host order) from packed event bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "store/records/L1BolmEventCycle.h"
#include "store/records/L1VamEventCycle.h"

namespace eventtest {

using Bytes = std::vector<uint8_t>;

// bytes followed by the trailer: event-number offset and event offset.
inline Bytes withTrailer(Bytes bytes, uint16_t numberOffset = 0, uint8_t eventOffset = 0) {
  // The offset goes high byte first, so the default 0 gives 0x00 0x00 and 300 gives 0x01 0x2C,
  // followed by the one-byte event offset.
  bytes.push_back(static_cast<uint8_t>(numberOffset >> 8));
  bytes.push_back(static_cast<uint8_t>(numberOffset));
  bytes.push_back(eventOffset);
  return bytes;
}

// Joins packed events that each carry their own trailer, keeping the order given.
inline Bytes concat(const std::vector<Bytes> &parts) {
  Bytes all;
  for (const Bytes &p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Header fields come from the arguments; every other field and the unused tail of packedEvents
// stay zero from the memset.
template <typename Cycle>
std::unique_ptr<Cycle> cycle(const Bytes &packed, uint16_t eventCount, uint32_t eventNumberBase = 0,
                             uint32_t timeStamp = 68637601 /* 05-Mar-1998 10:00:00 */, uint32_t microseconds = 250000) {
  auto c = std::make_unique<Cycle>();
  std::memset(c.get(), 0, sizeof(Cycle));
  c->eventNumberBase = eventNumberBase;
  c->timeStamp = timeStamp;
  c->microseconds = microseconds;
  c->eventCount = eventCount;
  // Bytes beyond the size of packedEvents are dropped.
  std::memcpy(c->packedEvents, packed.data(), std::min(packed.size(), sizeof c->packedEvents));
  return c;
}

}  // namespace eventtest
