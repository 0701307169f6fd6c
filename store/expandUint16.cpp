/*
 * Keeps only the low 16 bits: 0x12345 gives 0x2345.
 */
#include "store/l1store.h"

uint32_t expandUint16(uint32_t v) { return v & 0xFFFFu; }
