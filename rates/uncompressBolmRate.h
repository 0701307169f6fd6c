/* Decoding of the second instrument's compressed 32-bit counts.  Called by
 * the generated (C) print routines as well as by C++ code. */
#ifndef RATES_UNCOMPRESSBOLMRATE_H
#define RATES_UNCOMPRESSBOLMRATE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

uint32_t uncompressBolmRate(uint32_t value);

#ifdef __cplusplus
}
#endif

#endif
