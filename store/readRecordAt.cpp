#include <unistd.h>

#include "store/storeInternal.hpp"

namespace l1 {

void readRecordAt(int fd, int32_t index, const RecordKind &kind, void *buffer) {
  lseek(fd, dayFileHeaderBytes + off_t{index} * kind.size, SEEK_SET);
  readFromFile(fd, buffer, static_cast<uint32_t>(kind.size));
  decodeRecord(buffer, kind);
}

}  // namespace l1
