/* First-instrument ADC code to a monitor value (supply voltage or current). */
#ifndef HSKP_CVTVAMADCTOMONITORVALUE_H
#define HSKP_CVTVAMADCTOMONITORVALUE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The scaled voltage of the ADC code (cvtVamAdcToScaledVoltage) divided by
 * the channel's scale factor: channel 16 is multiplied by 4.011, 17 and 18 by
 * 4.024, 19 to 22 by 4.013, every other channel of 0 to 43 is left as it is.
 * A channel outside 0 to 43 or a code whose low 16 bits exceed 1023 gives the
 * quiet NaN 0x7FC00000.  The factor table is built on the first call. */
float cvtVamAdcToMonitorValue(int32_t channel, int32_t adcCode);

#ifdef __cplusplus
}
#endif

#endif
