/*
 * Code times kVoltsPerCode: code 200 gives 30.108 V; code 255 gives NaN.
 */
#include "subsum/subsumConversions.h"

float cvtSubsumCodeToVolts(uint8_t code) {
  if (code == 255) return QuvNaN();
  return static_cast<float>(static_cast<double>(code) * kVoltsPerCode);
}
