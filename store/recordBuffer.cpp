// Growing and finishing record arrays.
#include <sys/mman.h>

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

constexpr std::size_t hugePageBytes = std::size_t{2} << 20;

// A new block of bytes for a record array, released with free().  A block
// of at least one huge page is 2 MiB-aligned and its whole 2 MiB pages are
// advised as transparent huge pages: one page fault then maps 2 MiB instead
// of 4 KiB.  Where the system offers no huge pages the advice is refused or
// ignored and the block works as any other.
void *newRecordBlock(std::size_t bytes) {
  if (bytes < hugePageBytes) return std::malloc(bytes);
  void *block = nullptr;
  if (posix_memalign(&block, hugePageBytes, bytes) != 0) return nullptr;
  madvise(block, bytes / hugePageBytes * hugePageBytes, MADV_HUGEPAGE);
  return block;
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
  void *grown = needed > INT32_MAX || bytes > SIZE_MAX ? nullptr
                : buffer.records == nullptr     ? newRecordBlock(static_cast<std::size_t>(bytes))
                                                : std::realloc(buffer.records, static_cast<std::size_t>(bytes));
  if (grown == nullptr) allocationFailed(static_cast<uint64_t>(needed), static_cast<uint64_t>(kind.size), kind.name.data());
  buffer.records = static_cast<unsigned char *>(grown);
  buffer.capacity = static_cast<int32_t>(needed);
}

void *finishRecordArray(RecordBuffer &buffer, const RecordKind &kind) {
  reserveRecords(buffer, kind, 0);
  const std::size_t used = static_cast<std::size_t>(buffer.count) * static_cast<std::size_t>(kind.size);
  std::memset(buffer.records + used, 0, static_cast<std::size_t>(kind.size));
  if (buffer.capacity > buffer.count + 1) {
    const std::size_t kept = used + static_cast<std::size_t>(kind.size);
    void *shrunk = std::realloc(buffer.records, kept);
    if (shrunk != nullptr) {
      buffer.records = static_cast<unsigned char *>(shrunk);
    } else {
      // The block stays as large as it was; what lies after the zero record
      // (records read and not kept, or never written) is zeroed as well.
      std::memset(buffer.records + kept, 0,
                  static_cast<std::size_t>(buffer.capacity) * static_cast<std::size_t>(kind.size) - kept);
    }
  }
  void *array = buffer.records;
  buffer = {};
  return array;
}

}  // namespace l1
