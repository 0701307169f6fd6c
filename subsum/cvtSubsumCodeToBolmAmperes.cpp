/*
 * Code times kBolmAmperesPerCode: code 100 gives 0.5602 A; code 255 gives NaN.
 */
#include "subsum/subsumConversions.h"

float cvtSubsumCodeToBolmAmperes(uint8_t code) {
  if (code == 255) return QuvNaN();
  return static_cast<float>(static_cast<double>(code) * kBolmAmperesPerCode);
}
