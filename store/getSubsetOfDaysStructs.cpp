/*
 * Collects one day file's records selected by lo and stop into a new array, which
 * finishRecordArray ends with an all-zero record.
 */
#include "store/storeInternal.hpp"

void *getSubsetOfDaysStructs(Day1996 day, const char *path, const char *name, SecondsSince1996 lo,
                             SecondsSince1996 stop) {
  const l1::RecordKind &kind = l1::requireRecordKind(name, "getStructSizeFromName: ERROR\n");
  l1::RecordBuffer buffer;
  l1::appendDaysStructs(day, path, kind, lo, stop, buffer);
  return l1::finishRecordArray(buffer, kind);
}
