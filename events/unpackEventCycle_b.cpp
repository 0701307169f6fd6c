/*
 * Unpacks the second instrument's event cycle by running walkEventCycle with
 * checkCompressedEvent_b and a fixed order of block unpackers for each valid event.
 */
#include "events/bolmEvents.h"
#include "events/packedValues.hpp"

namespace {

// The check reads an event's bytes 0 to 3 and, with a second telescope,
// byte 6; a valid event is longer.
constexpr uint32_t checkedBytes = 7;

}  // namespace

int32_t unpackEventCycle_b(const L1BolmEventCycle *cycle, L1_1BolmEvent *events) {
  // The full first byte, mask 0xFF, gives the event's length.
  return events::walkEventCycle(cycle, events, checkedBytes, 0xFF, checkCompressedEvent_b,
                                [](const uint8_t *bytes, uint32_t *position, L1_1BolmEvent *e) {
                                  // Set before the hodoscope unpacker reads it, so that the blobs
                                  // take the x offset 48.
                                  e->camera = 1;
                                  unpackEventHeader_b(bytes, position, e);
                                  unpackHodoscopeData_b(bytes, position, e);
                                  // Each unpacker starts where the previous one stopped, so
                                  // telescope 1's tag, center and guard blocks come before
                                  // telescope 2's. Without a second telescope the header has
                                  // zeroed range2 and noGuards2 and the tag unpacker skips
                                  // telescope 2, so that pass reads nothing.
                                  for (int32_t telescope = 1; telescope <= 2; ++telescope) {
                                    unpackTagBits_b(bytes, position, telescope, e);
                                    unpackCenterPhas_b(bytes, position, telescope, e);
                                    unpackGuardPhas_b(bytes, position, telescope, e);
                                  }
                                  unpackStimData_b(bytes, position, e);
                                });
}
