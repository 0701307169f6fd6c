/* Decoding of the first instrument's 16-bit compressed counts.  Called by the
 * generated (C) print routines as well as by C++ code. */
#ifndef RATES_UNCOMPRESSVAMVALUE_H
#define RATES_UNCOMPRESSVAMVALUE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Only the low 16 bits of value count. */
float uncompressVamValue(int32_t value);

#ifdef __cplusplus
}
#endif

#endif
