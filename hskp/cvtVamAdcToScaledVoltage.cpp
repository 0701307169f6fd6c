/*
 * Maps a first-instrument ADC code to volts on the straight line a x code + b, tabulated for codes
 * 0 to 1023 on the first call.
 */
#include "hskp/cvtVamAdcToScaledVoltage.h"

#include "store/l1store.h"

float cvtVamAdcToScaledVoltage(int32_t adcCode) {
  static int32_t first = 1;
  static float ScaledVoltage[1024];
  if (first) {
    first = 0;
    const double a = -0.009751340809361287;
    const double b = 4.997610921501707;
    for (int i = 0; i < 1024; ++i) ScaledVoltage[i] = static_cast<float>(a * i + b);
  }
  // 0x10001 reads as code 1, while 0x10400 reads as 1024 and gives the NaN.
  const uint32_t code = static_cast<uint32_t>(adcCode) & 0xFFFFu;
  if (code > 1023) return QuvNaN();
  return ScaledVoltage[code];
}
