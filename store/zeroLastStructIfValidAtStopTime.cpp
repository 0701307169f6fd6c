/*
 * Zeroes the last of n records, sized by the kind that name selects, when that record is still in
 * force at stop; returns 1 if it was zeroed and 0 if not.
 */
#include <cstring>

#include "store/storeInternal.hpp"

int zeroLastStructIfValidAtStopTime(void *array, const char *name, SecondsSince1996 stop, int32_t n) {
  const l1::RecordKind &kind = l1::requireRecordKind(name, "getStructSizeFromName: ERROR\n");
  unsigned char *last = static_cast<unsigned char *>(array) + static_cast<std::size_t>(n - 1) * kind.size;
  const uint32_t stopWord = l1::stopWordOf(last, kind);
  // With no stop word the record lasts one period from its time word: time 100 and period 60 cover
  // stops up to 159.
  const bool inForceAtStop = stopWord != 0 ? stop <= stopWord
                                           : stop <= l1::timeWordOf(last, kind) + static_cast<uint32_t>(kind.period) - 1;
  if (!inForceAtStop) return 0;
  std::memset(last, 0, static_cast<std::size_t>(kind.size));
  return 1;
}
