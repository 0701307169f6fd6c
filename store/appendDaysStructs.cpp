/*
 * Appends one day's selected records to a buffer. The day block is located and opened, then room
 * for its count is reserved, because the block is read in straight after the existing records.
 */
#include "store/storeInternal.hpp"

namespace l1 {

void appendDaysStructs(Day1996 day, const char *path, const RecordKind &kind, SecondsSince1996 lo,
                       SecondsSince1996 stop, RecordBuffer &buffer) {
  DayBlock block;
  const int fd = openDaysBlock(day, path, kind, lo, stop, block);
  if (fd < 0) return;
  reserveRecords(buffer, kind, block.count);
  appendDaysBlock(fd, kind, lo, block, buffer);
}

}  // namespace l1
