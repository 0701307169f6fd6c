/* First-instrument temperature ADC code to degrees Celsius.
 *
 * The first instrument's temperature calibration is not part of these
 * tools: this is the place where it is linked in.  getGroupHskps_ve calls
 * this routine once for each of the 16 temperature codes of every record, in
 * field order, passing the zero-extended 16-bit code, and stores the result
 * unchanged as the sensor's temperature; it relies on nothing else.
 *
 * The module delivered here (cvtVamAdcToDegC.cpp) holds no calibration and
 * returns the quiet NaN 0x7FC00000 (printed "nan") for every code.  A
 * program with a calibration links its own definition of this routine in
 * place of that module. */
#ifndef HSKP_CVTVAMADCTODEGC_H
#define HSKP_CVTVAMADCTODEGC_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

float cvtVamAdcToDegC(int32_t adcCode);

#ifdef __cplusplus
}
#endif

#endif
