// Growing and finishing record arrays.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/storeInternal.hpp"

namespace {

[[noreturn]] void allocationFailed(uint64_t count, uint64_t size, const char *what) {
  std::fprintf(stderr, "Unable to allocate %llu records of %llu bytes (%s).\n\nExiting.\n\n",
               static_cast<unsigned long long>(count), static_cast<unsigned long long>(size), what);
  std::exit(1);
}

}  // namespace

void *allocateRecords(size_t count, size_t size, const char *what) {
  void *block = std::calloc(count, size);
  if (block == nullptr) allocationFailed(count, size, what);
  return block;
}

namespace l1 {

void reserveRecords(RecordBuffer &buffer, const RecordKind &kind, int64_t more) {
  const int64_t needed = int64_t{buffer.count} + more + 1;  // room for the zero record
  if (needed <= buffer.capacity) return;
  const uint64_t bytes = static_cast<uint64_t>(needed) * static_cast<uint64_t>(kind.size);
  void *grown = needed > INT32_MAX || bytes > SIZE_MAX ? nullptr : std::realloc(buffer.records, bytes);
  if (grown == nullptr) allocationFailed(static_cast<uint64_t>(needed), static_cast<uint64_t>(kind.size), kind.name.data());
  buffer.records = static_cast<unsigned char *>(grown);
  buffer.capacity = static_cast<int32_t>(needed);
}

void *finishRecordArray(RecordBuffer &buffer, const RecordKind &kind) {
  reserveRecords(buffer, kind, 0);
  const std::size_t used = static_cast<std::size_t>(buffer.count) * static_cast<std::size_t>(kind.size);
  std::memset(buffer.records + used, 0, static_cast<std::size_t>(kind.size));
  if (buffer.capacity > buffer.count + 1) {
    void *shrunk = std::realloc(buffer.records, used + static_cast<std::size_t>(kind.size));
    if (shrunk != nullptr) buffer.records = static_cast<unsigned char *>(shrunk);
  }
  void *array = buffer.records;
  buffer = {};
  return array;
}

}  // namespace l1
