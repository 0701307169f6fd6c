/*
 * Code 0 gives 100 degrees and each step lowers it by 0.62745, so 254 gives about -59.37; 255
 * gives NaN.
 */
#include "subsum/subsumConversions.h"

float cvtSubsumCodeToDegC(uint8_t code) {
  if (code == 255) return QuvNaN();
  const double product = static_cast<double>(code) * kDegreesPerCode;
  return static_cast<float>(product + kDegreesAtCodeZero);
}
