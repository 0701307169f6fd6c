/*
 * Counts the records before the first one whose time word is 0, the all-zero record that ends
 * grouper arrays.
 */
#include "store/storeInternal.hpp"

int32_t countNonzeroStructsInArray(const void *array, const char *name) {
  const l1::RecordKind &kind = l1::requireRecordKind(name, "getStructSizeFromName: ERROR\n");
  const unsigned char *record = static_cast<const unsigned char *>(array);
  int32_t n = 0;
  for (; l1::timeWordOf(record, kind) != 0; record += kind.size) ++n;
  return n;
}
