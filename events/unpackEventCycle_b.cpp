#include "events/bolmEvents.h"
#include "events/packedValues.hpp"

namespace {

// The check reads an event's bytes 0 to 3 and, with a second telescope,
// byte 6; a valid event is longer.
constexpr uint32_t checkedBytes = 7;

}  // namespace

int32_t unpackEventCycle_b(const L1BolmEventCycle *cycle, L1_1BolmEvent *events) {
  const uint8_t *bytes = cycle->packedEvents;
  const uint32_t size = sizeof cycle->packedEvents;
  uint32_t position = 0;
  int32_t k = 0;
  for (unsigned i = 0; i < cycle->eventCount; ++i) {
    if (!events::fits(position, checkedBytes, size)) break;
    const uint32_t length = bytes[position];
    L1_1BolmEvent *e = &events[k];
    if (checkCompressedEvent_b(bytes, position, e) != 0) {
      position += 3 + length;
      continue;
    }
    if (!events::fits(position, length + 3, size)) break;
    e->timeStamp = cycle->timeStamp;
    e->microseconds = cycle->microseconds;
    e->camera = 1;
    unpackEventHeader_b(bytes, &position, e);
    unpackHodoscopeData_b(bytes, &position, e);
    for (int32_t telescope = 1; telescope <= 2; ++telescope) {
      unpackTagBits_b(bytes, &position, telescope, e);
      unpackCenterPhas_b(bytes, &position, telescope, e);
      unpackGuardPhas_b(bytes, &position, telescope, e);
    }
    unpackStimData_b(bytes, &position, e);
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
