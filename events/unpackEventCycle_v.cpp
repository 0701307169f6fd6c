#include "events/packedValues.hpp"
#include "events/vamEvents.h"

namespace {

// The check reads an event's bytes 0 to 3; a valid event is longer.
constexpr uint32_t checkedBytes = 4;

}  // namespace

int32_t unpackEventCycle_v(const L1VamEventCycle *cycle, L1_1VamEvent *events) {
  const uint8_t *bytes = cycle->packedEvents;
  const uint32_t size = sizeof cycle->packedEvents;
  uint32_t position = 0;
  int32_t k = 0;
  for (unsigned i = 0; i < cycle->eventCount; ++i) {
    if (!events::fits(position, checkedBytes, size)) break;
    const uint32_t length = bytes[position] & 0x7Fu;
    if (checkCompressedEvent_v(bytes, position) != 0) {
      position += 3 + length;
      continue;
    }
    if (!events::fits(position, length + 3, size)) break;
    L1_1VamEvent *e = &events[k];
    e->timeStamp = cycle->timeStamp;
    e->microseconds = cycle->microseconds;
    unpackEventHeader_v(bytes, &position, e);
    unpackPeakAndOffsetData_v(bytes, &position, e);
    unpackStackPhas_v(bytes, &position, e);
    unpackMatrixStrips_v(bytes, &position, e);
    unpackStimData_v(bytes, &position, e);
    const events::Trailer trailer = events::readTrailer(bytes, position);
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
