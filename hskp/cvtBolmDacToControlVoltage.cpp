/*
 * Converts a second-instrument DAC code to volts from a 128-entry table built on the first call.
 */
#include "hskp/bolmConversions.h"
#include "store/l1store.h"

float cvtBolmDacToControlVoltage(int32_t dacCode) {
  static int32_t first = 1;
  static float ControlVoltage[128];
  if (first) {
    first = 0;
    // 0.0078125 x 13.5 is 27/256 per code, so code 64 gives 6.75 V and code 127 about 13.39 V.
    for (int i = 0; i < 128; ++i) ControlVoltage[i] = static_cast<float>(i * 0.0078125 * 13.5);
  }
  const uint32_t code = static_cast<uint32_t>(dacCode) & 0xFFu;
  if (code > 127) return QuvNaN();
  return ControlVoltage[code];
}
