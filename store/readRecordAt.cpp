#include <unistd.h>

#include <cstring>

#include "store/storeInternal.hpp"

namespace l1 {

bool readNextRecord(int fd, const RecordKind &kind, void *buffer) {
  if (readFromFile(fd, buffer, static_cast<uint32_t>(kind.size)) < 0) {
    // Reported already; a record that could not be read reads as all zero.
    std::memset(buffer, 0, static_cast<std::size_t>(kind.size));
    return false;
  }
  decodeRecord(buffer, kind);
  return true;
}

bool readRecordAt(int fd, int32_t index, const RecordKind &kind, void *buffer) {
  lseek(fd, dayFileHeaderBytes + off_t{index} * kind.size, SEEK_SET);
  return readNextRecord(fd, kind, buffer);
}

}  // namespace l1
