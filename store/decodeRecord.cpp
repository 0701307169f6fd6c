#include <algorithm>
#include <bit>

#include "store/storeInternal.hpp"

namespace l1 {

// Day files hold big-endian records; every multi-byte element named by the
// kind's layout is turned into host order in place.
void decodeRecord(void *record, const RecordKind &kind) {
  if constexpr (std::endian::native == std::endian::big) return;
  unsigned char *bytes = static_cast<unsigned char *>(record);
  for (const FieldRun &run : kind.layout)
    for (unsigned char *element = bytes + run.offset, *end = element + run.width * run.count; element < end;
         element += run.width)
      std::reverse(element, element + run.width);
}

}  // namespace l1
