/*
 * Looks up the type of a second-instrument buffer in a fixed 64-entry table.
 */
#include "rates/bolmLowRates.h"

int32_t findBolmBufferType(int32_t buffer) {
  static const int32_t BufferType[BOLM_LO_BUFFER_COUNT] = {
      5, 5, 5, 0, 1, 3, 0, 0, 1, 1, 3, 3, 0, 1, 3, 0,  // 0-15
      0, 1, 1, 1, 1, 2, 3, 2, 2, 2, 3, 3, 3, 0, 1, 3,  // 16-31
      0, 1, 3, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 2,  // 32-47
      2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 3, 3, 3, 3, 4,  // 48-63
  };
  // Below 0 counts as 0, above 64 as 64; 64 wraps round to buffer 0.
  if (buffer < 0) buffer = 0;
  // Example: 70 is clamped to 64, and 64 % 64 selects entry 0, type 5; -3 becomes 0 likewise.
  if (buffer > BOLM_LO_BUFFER_COUNT) buffer = BOLM_LO_BUFFER_COUNT;
  return BufferType[buffer % BOLM_LO_BUFFER_COUNT];
}
