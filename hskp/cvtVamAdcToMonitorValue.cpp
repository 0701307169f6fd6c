/*
 * Converts a first-instrument ADC code to a monitor value by dividing its scaled voltage by a
 * per-channel factor, with the 44 factors set on the first call.
 */
#include "hskp/cvtVamAdcToMonitorValue.h"

#include "store/l1store.h"
#include "hskp/cvtVamAdcToScaledVoltage.h"

namespace {
constexpr int32_t channelCount = 44;
}

float cvtVamAdcToMonitorValue(int32_t channel, int32_t adcCode) {
  static int32_t first = 1;
  static double MonScaleFactor[channelCount];
  if (first) {
    first = 0;
    for (double &factor : MonScaleFactor) factor = 1.0;
    // Example: channel 16 at code 0 gives 4.99761 / (1/4.011), about 20.05 V.
    MonScaleFactor[16] = 1.0 / 4.011;
    MonScaleFactor[17] = MonScaleFactor[18] = 1.0 / 4.024;
    MonScaleFactor[19] = MonScaleFactor[20] = MonScaleFactor[21] = MonScaleFactor[22] = 1.0 / 4.013;
  }
  if (channel < 0 || channel >= channelCount || (adcCode & 0xFFFF) > 1023) return QuvNaN();
  const double v = cvtVamAdcToScaledVoltage(adcCode);
  return static_cast<float>(v / MonScaleFactor[channel]);
}
