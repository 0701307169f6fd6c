// The compressed event of a diagnostic event, unpacked as the one event of
// a cycle.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace events {

// Puts the length bytes of the compressed event alone into the cleared
// scratch cycle, stamped with the time given and with a zero trailer
// behind it, and returns the event that unpack finds there (all zero when
// the check rejects it).  A length beyond the compressed event's area
// belongs to an event the check rejects; only the area is copied.
template <typename Cycle, typename Event, std::size_t areaBytes>
Event unpackCompressedEvent(Cycle *scratchCycle, const uint8_t (&compressedEvent)[areaBytes], std::size_t length,
                            uint32_t timeStamp, uint32_t microseconds, int32_t (*unpack)(const Cycle *, Event *)) {
  Event unpacked[2];  // the event and the array's end
  std::memset(scratchCycle, 0, sizeof *scratchCycle);
  std::memset(unpacked, 0, sizeof unpacked);
  scratchCycle->eventCount = 1;
  scratchCycle->timeStamp = timeStamp;
  scratchCycle->microseconds = microseconds;
  std::memcpy(scratchCycle->packedEvents, compressedEvent, std::min(length, areaBytes));
  unpack(scratchCycle, unpacked);
  return unpacked[0];
}

}  // namespace events
