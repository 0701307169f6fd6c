/*
 * Unpacks the first instrument's event cycle through walkEventCycle, with a 7-bit length mask and
 * the five block unpackers in the order they are stored.
 */
#include "events/packedValues.hpp"
#include "events/vamEvents.h"

namespace {

// The check reads an event's bytes 0 to 3; a valid event is longer.
constexpr uint32_t checkedBytes = 4;

}  // namespace

int32_t unpackEventCycle_v(const L1VamEventCycle *cycle, L1_1VamEvent *events) {
  return events::walkEventCycle(
      cycle, events, checkedBytes, 0x7F,
      [](const uint8_t *bytes, uint32_t position, L1_1VamEvent *) { return checkCompressedEvent_v(bytes, position); },
      [](const uint8_t *bytes, uint32_t *position, L1_1VamEvent *e) {
        // The header comes first because it sets peakTimeFlag, the stack ranges, NumMatrixStrips
        // and stimulatedFlag, which the later unpackers read.
        unpackEventHeader_v(bytes, position, e);
        unpackPeakAndOffsetData_v(bytes, position, e);
        unpackStackPhas_v(bytes, position, e);
        unpackMatrixStrips_v(bytes, position, e);
        unpackStimData_v(bytes, position, e);
      });
}
