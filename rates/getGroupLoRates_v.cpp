#include <cstdlib>

#include "rates/lowRates.h"

L1VamLowPriorityRate *getGroupLoRates_v(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1VamLowPriorityRate *pSaved = nullptr;
  if (keep) free(pSaved);
  auto *records = static_cast<L1VamLowPriorityRate *>(getStructs(start, stop, "L1VamLowPriorityRate"));
  pSaved = keep ? records : nullptr;
  return records;
}
