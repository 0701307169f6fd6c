#include "rates/highRates.h"

// Live times (codes 202 to 204) count units of 8 microseconds; every other
// rate is a count per 32-second record.  The prescale divides both.
extern "C" double scaleVamHighPriorityRate(uint32_t word) {
  VamHighPriorityRateDef def;
  expandVamHighPriorityRateDef(word, &def);
  const double prescale = static_cast<double>(1u << def.prescaleExponent);
  if (def.firstCode >= 202 && def.firstCode <= 204) return 8e-06 / prescale;
  return 1.0 / (prescale * 32.0);
}
