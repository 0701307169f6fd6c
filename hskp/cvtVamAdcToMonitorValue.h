/* First-instrument ADC code to a monitor value (supply voltage or current). */
#ifndef HSKP_CVTVAMADCTOMONITORVALUE_H
#define HSKP_CVTVAMADCTOMONITORVALUE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The scaled voltage of the ADC code (cvtVamAdcToScaledVoltage) divided by
 * the channel's divisor: 1/4.011 for channel 16, 1/4.024 for 17 and 18,
 * 1/4.013 for 19 to 22, and 1 for every other channel of 0 to 43, so that
 * channels 16 to 22 give about four times their scaled voltage.
 * A channel outside 0 to 43 or a code whose low 16 bits exceed 1023 gives the
 * quiet NaN 0x7FC00000.  The factor table is built on the first call. */
float cvtVamAdcToMonitorValue(int32_t channel, int32_t adcCode);

#ifdef __cplusplus
}
#endif

#endif
