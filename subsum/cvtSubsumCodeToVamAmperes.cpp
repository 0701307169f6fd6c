/*
 * Code times kVamAmperesPerCode: code 100 gives 0.5942 A; code 255 gives NaN.
 */
#include "subsum/subsumConversions.h"

float cvtSubsumCodeToVamAmperes(uint8_t code) {
  if (code == 255) return QuvNaN();
  return static_cast<float>(static_cast<double>(code) * kVamAmperesPerCode);
}
