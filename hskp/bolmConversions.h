/* Second-instrument ADC and DAC conversions.  Each routine builds its tables
 * on its first call and keeps them for the life of the process.  ADC codes
 * are used as their low 16 bits and DAC codes as their low 8 bits; an ADC
 * code above 1023, a DAC code from 128 to 254, or a channel outside 0 to 87
 * gives the quiet NaN 0x7FC00000 (printed "nan"). */
#ifndef HSKP_BOLMCONVERSIONS_H
#define HSKP_BOLMCONVERSIONS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Volts at the ADC input: 4.96589994 at code 0 down to -4.96747828 at 1023. */
float cvtBolmAdcToScaledVoltage(int32_t adcCode);

/* The scaled voltage divided by the channel's scale factor. */
float cvtBolmAdcToMonitorValue(int32_t channel, int32_t adcCode);

/* Microamperes of a PostDC channel (24 to 55; every other channel gives 0)
 * at the control voltage of the DAC code, or at the channel's own control
 * voltage for the DAC code 255 (no DAC setting). */
float cvtBolmAdcToLeakageCurrent(int32_t channel, int32_t adcCode, int32_t dacCode);

/* Volts of a DAC code 0 to 127: code x 27 / 256.  Codes 128 to 255 (255
 * included) give the quiet NaN. */
float cvtBolmDacToControlVoltage(int32_t dacCode);

/* Degrees Celsius of a thermistor code: -40.0 up to code 13, 150.0 from code
 * 503 on, between them interpolated in the logarithm of the resistance. */
float cvtBolmAdcToDegC(int32_t adcCode);

#ifdef __cplusplus
}
#endif

#endif
