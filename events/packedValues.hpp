// Reading the bit-packed blocks that both instruments' compressed events
// share, and the walk through a cycle's packed events.
#pragma once

#include <cstdint>

namespace events {

// count 12-bit values packed two to three bytes (an odd last one in two)
// into slots 0, 1, ...; values beyond the capacity'th slot are read but not
// stored.  Advances position by the bytes read.
inline void read12BitValues(const uint8_t *bytes, uint32_t &position, unsigned count, int16_t *slots,
                            unsigned capacity) {
  const auto store = [&](unsigned j, unsigned value) {
    if (j < capacity) slots[j] = static_cast<int16_t>(value);
  };
  unsigned j = 0;
  for (; j + 1 < count; j += 2, position += 3) {
    const uint8_t *b = bytes + position;
    store(j, b[0] * 16u + (b[1] >> 4));
    store(j + 1, (b[1] & 0x0Fu) * 256u + b[2]);
  }
  if (j < count) {
    const uint8_t *b = bytes + position;
    store(j, b[0] * 16u + (b[1] >> 4));
    position += 2;
  }
}

// The event-number offset and event offset of the trailer at position.
struct Trailer {
  uint32_t numberOffset;
  uint8_t eventOffset;
};

inline Trailer readTrailer(const uint8_t *bytes, uint32_t position) {
  return {bytes[position] * 256u + bytes[position + 1], bytes[position + 2]};
}

// Whether count bytes from position lie inside a run of size bytes.
inline bool fits(uint32_t position, uint32_t count, uint32_t size) {
  return position <= size && count <= size - position;
}

// Unpacks the cycle's eventCount packed events into events and returns the
// number of valid ones; the array then ends with a record whose event
// number, time and microseconds are 0.  Each event is a length byte (its
// low bits under lengthMask give L) and L + 3 bytes, the last three its
// trailer.  check(bytes, position, event) tells whether the event at
// position is valid (0); it reads checkedBytes bytes, and the walk ends when
// they, or a valid event's L + 3 bytes, do not lie inside the area.  An
// event that is not valid is passed over.  A valid one takes the cycle's
// time, and unpack(bytes, &position, event) reads it up to its trailer,
// which gives its number (past the cycle's eventNumberBase) and offset.
template <typename Cycle, typename Event, typename Check, typename Unpack>
int32_t walkEventCycle(const Cycle *cycle, Event *events, uint32_t checkedBytes, uint8_t lengthMask, Check check,
                       Unpack unpack) {
  const uint8_t *bytes = cycle->packedEvents;
  const uint32_t size = sizeof cycle->packedEvents;
  uint32_t position = 0;
  int32_t k = 0;
  for (unsigned i = 0; i < cycle->eventCount; ++i) {
    if (!fits(position, checkedBytes, size)) break;
    const uint32_t length = bytes[position] & lengthMask;
    Event *e = &events[k];
    if (check(bytes, position, e) != 0) {
      position += 3 + length;
      continue;
    }
    if (!fits(position, length + 3, size)) break;
    e->timeStamp = cycle->timeStamp;
    e->microseconds = cycle->microseconds;
    unpack(bytes, &position, e);
    const Trailer trailer = readTrailer(bytes, position);
    e->eventNumber = cycle->eventNumberBase + trailer.numberOffset;
    e->EventOffset = trailer.eventOffset;
    position += 3;
    ++k;
  }
  events[k].eventNumber = 0;
  events[k].timeStamp = 0;
  events[k].microseconds = 0;
  return k;
}

}  // namespace events
