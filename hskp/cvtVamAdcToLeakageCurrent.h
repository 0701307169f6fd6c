/* First-instrument ADC code of a PostDC channel to a leakage current. */
#ifndef HSKP_CVTVAMADCTOLEAKAGECURRENT_H
#define HSKP_CVTVAMADCTOLEAKAGECURRENT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Microamperes: (V(code) - V(Z)) / R, with V the scaled voltage
 * (cvtVamAdcToScaledVoltage), R the channel's resistance in megohms and Z
 * its zero code (channels 24 to 39 have their own; every other channel of 0
 * to 43 uses 1 kilohm and code 600).  A channel outside 0 to 43 or a code
 * whose low 16 bits exceed 1023 gives the quiet NaN 0x7FC00000.  The
 * per-channel lines are built on the first call. */
float cvtVamAdcToLeakageCurrent(int32_t channel, int32_t adcCode);

#ifdef __cplusplus
}
#endif

#endif
