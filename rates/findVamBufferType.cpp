/*
 * Maps a first-instrument buffer number from 32 to 127 to its type through a table indexed from
 * buffer 32.
 */
#include "rates/lowRates.h"

int32_t findVamBufferType(int32_t buffer) {
  // Entry k is the type of buffer 32 + k.
  static const int32_t BufferType[VAM_LO_BUFFER_COUNT] = {
      5, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0,  // 32-47
      1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 3, 3, 3, 2,  // 48-63
      2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 2,  // 64-79
      2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2,  // 80-95
      2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3,  // 96-111
      3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4,  // 112-127
  };
  // Any number outside 32 to 127 gets the type of buffer 32, which is 5.
  if (buffer < VAM_LO_FIRST_BUFFER || buffer >= VAM_LO_FIRST_BUFFER + VAM_LO_BUFFER_COUNT) return BufferType[0];
  return BufferType[buffer - VAM_LO_FIRST_BUFFER];
}
