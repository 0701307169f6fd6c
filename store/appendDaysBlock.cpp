#include <unistd.h>

#include "store/storeInternal.hpp"

namespace l1 {

void appendDaysBlock(int fd, const RecordKind &kind, SecondsSince1996 lo, const DayBlock &block,
                     RecordBuffer &buffer) {
  // The block is read straight into the array, turned into host order, and
  // the records that are not selected are squeezed out in place.
  const std::size_t size = static_cast<std::size_t>(kind.size);
  const std::size_t bytes = static_cast<std::size_t>(block.count) * size;
  unsigned char *const blockStart = buffer.records + static_cast<std::size_t>(buffer.count) * size;
  lseek(fd, dayFileHeaderBytes + off_t{block.first} * kind.size, SEEK_SET);
  const bool read = readFromFile(fd, blockStart, static_cast<uint32_t>(bytes)) >= 0;
  close(fd);
  // A failed read (reported, when failures do not end the process) adds nothing.
  if (!read) return;
  buffer.count += static_cast<int32_t>(decodeAndSelectRecords(blockStart, static_cast<std::size_t>(block.count), lo, kind));
}

}  // namespace l1
