#include <unistd.h>

#include "store/storeInternal.hpp"

namespace l1 {

void readNextRecord(int fd, const RecordKind &kind, void *buffer) {
  readFromFile(fd, buffer, static_cast<uint32_t>(kind.size));
  decodeRecord(buffer, kind);
}

void readRecordAt(int fd, int32_t index, const RecordKind &kind, void *buffer) {
  lseek(fd, dayFileHeaderBytes + off_t{index} * kind.size, SEEK_SET);
  readNextRecord(fd, kind, buffer);
}

}  // namespace l1
