/* First-instrument ADC code to the voltage at the ADC input. */
#ifndef HSKP_CVTVAMADCTOSCALEDVOLTAGE_H
#define HSKP_CVTVAMADCTOSCALEDVOLTAGE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Volts for the ADC code's low 16 bits: 4.99761105 at code 0, falling to
 * -4.97801065 at code 1023.  Codes 1024 and above give the quiet NaN
 * 0x7FC00000.  The 1024-entry table is built on the first call. */
float cvtVamAdcToScaledVoltage(int32_t adcCode);

#ifdef __cplusplus
}
#endif

#endif
