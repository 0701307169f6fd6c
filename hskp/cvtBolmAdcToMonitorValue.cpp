/*
 * Converts a second-instrument ADC code to a monitor value by dividing its scaled voltage by a
 * per-channel factor, from a table of 88 factors built on the first call.
 */
#include "hskp/bolmConversions.h"
#include "store/l1store.h"

namespace {
constexpr int32_t channelCount = 88;
}

float cvtBolmAdcToMonitorValue(int32_t channel, int32_t adcCode) {
  static int32_t first = 1;
  static double MonScaleFactor[channelCount];
  if (first) {
    first = 0;
    // Channels not set below keep 1 and return the scaled voltage itself. A factor of 0.25
    // multiplies by 4 (channel 0 at code 0: 4.9659 / 0.25 = 19.86), and a factor of 2.0 halves the
    // voltage.
    for (double &factor : MonScaleFactor) factor = 1.0;
    MonScaleFactor[0] = 0.25;
    MonScaleFactor[1] = 1.0 / 4.024;
    MonScaleFactor[2] = 1.0 / 4.026;
    MonScaleFactor[3] = 1.0 / 4.054;
    MonScaleFactor[4] = 1.0 / 4.03;
    MonScaleFactor[5] = 1.0 / 4.04;
    MonScaleFactor[8] = MonScaleFactor[9] = 1.0 / 2.003;
    MonScaleFactor[10] = 1.0 / 2.835;
    MonScaleFactor[11] = 1.0 / 2.831;
    MonScaleFactor[15] = 1.0 / 3.99;
    MonScaleFactor[22] = MonScaleFactor[23] = 2.0;
  }
  if (channel < 0 || channel >= channelCount || (adcCode & 0xFFFF) > 1023) return QuvNaN();
  const double v = cvtBolmAdcToScaledVoltage(adcCode);
  return static_cast<float>(v / MonScaleFactor[channel]);
}
