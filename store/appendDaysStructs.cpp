#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "store/storeInternal.hpp"

namespace l1 {

void appendDaysStructs(Day1996 day, const char *path, const RecordKind &kind, SecondsSince1996 lo,
                       SecondsSince1996 stop, RecordBuffer &buffer) {
  const int32_t count = getFilesStructCount(path, kind.size, 1);
  if (count == 0) return;
  const int fd = open(path, O_RDONLY);
  if (fd < 0) {
    std::perror("getSubsetOfDaysStructs\n\t");
    std::fprintf(stderr, "Unable to open file %s\n\nExiting.\n\n", path);
    std::exit(1);
  }
  const std::string name(kind.name);
  BlockNumbers block;
  getDataBlockStartAndStopNumbers(day, fd, name.c_str(), lo, stop, count, &block);
  const int32_t m = block.last - block.first + 1;
  if (block.first < 0 || m <= 0) {
    close(fd);
    return;
  }

  // The block is read straight into the array and the records that are not
  // selected are squeezed out in place.
  reserveRecords(buffer, kind, m);
  const std::size_t size = static_cast<std::size_t>(kind.size);
  unsigned char *const blockStart = buffer.records + static_cast<std::size_t>(buffer.count) * size;
  lseek(fd, dayFileHeaderBytes + off_t{block.first} * kind.size, SEEK_SET);
  const bool read = readFromFile(fd, blockStart, static_cast<uint32_t>(static_cast<std::size_t>(m) * size)) >= 0;
  close(fd);
  // A failed read (reported, when failures do not end the process) adds nothing.
  if (!read) return;
  unsigned char *kept = blockStart;
  for (unsigned char *record = blockStart, *end = blockStart + static_cast<std::size_t>(m) * size; record < end;
       record += size) {
    decodeRecord(record, kind);
    const uint32_t time = timeWordOf(record, kind);
    if (time > lo && time != 0xFFFFFFFFu) {
      if (kept != record) std::memcpy(kept, record, size);
      kept += size;
      ++buffer.count;
    }
  }
}

}  // namespace l1

void *getSubsetOfDaysStructs(Day1996 day, const char *path, const char *name, SecondsSince1996 lo,
                             SecondsSince1996 stop) {
  const l1::RecordKind &kind = l1::requireRecordKind(name, "getStructSizeFromName: ERROR\n");
  l1::RecordBuffer buffer;
  l1::appendDaysStructs(day, path, kind, lo, stop, buffer);
  return l1::finishRecordArray(buffer, kind);
}
