// The pattern of the Level 1.1 groupers that derive one record from each
// Level 1 record: the held array is freed on every call, the Level 1 records
// are fetched with keep 0, count + 1 zeroed Level 1.1 records are allocated
// (the last one ends the array), each Level 1 record is derived in order, the
// Level 1 array is freed, and the new array is held when keep is set.
#pragma once

#include <cstddef>
#include <cstdlib>

#include "store/l1store.h"

// allocatedMemory is the calling grouper's own static pointer; derive(in,
// out) fills one zeroed Level 1.1 record from one Level 1 record.
template <typename Level1, typename Level11, typename Derive>
Level11 *groupLevel11(SecondsSince1996 start, SecondsSince1996 stop, int keep,
                      Level1 *(*level1Grouper)(SecondsSince1996, SecondsSince1996, int), const char *level1Kind,
                      const char *level11Name, Level11 *&allocatedMemory, Derive derive) {
  std::free(allocatedMemory);
  allocatedMemory = nullptr;

  Level1 *level1 = level1Grouper(start, stop, 0);
  const auto n = static_cast<std::size_t>(countNonzeroStructsInArray(level1, level1Kind));
  auto *records = static_cast<Level11 *>(allocateRecords(n + 1, sizeof(Level11), level11Name));
  for (std::size_t i = 0; i < n; ++i) derive(level1[i], records[i]);
  std::free(level1);

  allocatedMemory = keep ? records : nullptr;
  return records;
}
