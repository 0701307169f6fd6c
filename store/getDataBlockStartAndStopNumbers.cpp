#include <unistd.h>

#include <vector>

#include "store/storeInternal.hpp"

namespace {

// First record from index on whose time word is greater than limit; count
// when there is none.  One positioning, then one read per record.  A record
// that cannot be read (reported, when failures do not end the process) ends
// the file there: count is lowered to its index.
int32_t scanForward(int fd, int32_t index, int32_t &count, const l1::RecordKind &kind, uint32_t limit) {
  std::vector<unsigned char> record(static_cast<std::size_t>(kind.size));
  lseek(fd, l1::dayFileHeaderBytes + off_t{index} * kind.size, SEEK_SET);
  for (; index < count; ++index) {
    if (!l1::readNextRecord(fd, kind, record.data())) {
      count = index;
      break;
    }
    if (l1::timeWordOf(record.data(), kind) > limit) break;
  }
  return index;
}

}  // namespace

void getDataBlockStartAndStopNumbers(Day1996 day, int fd, const char *name, SecondsSince1996 lo,
                                     SecondsSince1996 stop, int32_t count, BlockNumbers *result) {
  const l1::RecordKind &kind = l1::requireRecordKind(name, "getStructSizeFromName: ERROR\n");
  const uint32_t dayStart = getSecondsSince1996FromDate(getDateFromDay1996(day));

  int32_t o = static_cast<int32_t>(lo - dayStart);
  if (o < 0) o = 0;
  const int32_t i = kind.period > 0 ? o / kind.period : 0;
  const int32_t first = i >= count ? count : scanForward(fd, i, count, kind, lo);
  if (first >= count) {
    *result = {-1, -1};
    return;
  }

  int32_t p = static_cast<int32_t>(stop - dayStart);
  if (p > 86399) p = 86399;
  if (p < 0) p = 0;
  const int32_t j = kind.period > 0 ? p / kind.period : 0;
  const int32_t last = j >= count ? count - 1 : scanForward(fd, j, count, kind, stop) - 1;
  *result = {first, last};
}
