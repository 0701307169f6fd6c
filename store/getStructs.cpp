#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/storeInternal.hpp"

namespace {

void dayFilePath(char *path, Day1996 day, const l1::RecordKind &kind, const char *suffix) {
  generateDataFilePath(path, getDateFromDay1996(day), kind.instrument, suffix);
}

// A day of a multi-day retrieval with records to read.
struct PlannedDay {
  std::string path;
  l1::DayBlock block;
};

// The records of one kind from the working start to the stop, as one record
// array of n records; not trimmed.
void *retrieve(SecondsSince1996 start, SecondsSince1996 stop, const char *name, int32_t &n) {
  n = 0;
  const SecondsSince1996 ws = getWorkingStartTime(start, name);
  const l1::RecordKind &kind = l1::requireRecordKind(name, "getStructSizeFromName: ERROR\n");
  // From the epoch on, every record with a time word is selected; a time
  // word of 0 ends an array and is never selected.
  const SecondsSince1996 lo = ws == 0 ? 0 : ws - 1;
  char suffix[16];
  getDataFileSuffixFromStructName(suffix, name);
  l1::RecordBuffer buffer;
  // A stop before the working start selects nothing.
  if (stop < ws) return l1::finishRecordArray(buffer, kind);

  // The time base ends with 31 December 2040 and no day file lies past it: a
  // later day's date would name that day's file again.
  const Day1996 lastDay = getDay1996FromSecondsSince1996(l1::monthTable()[539] + 30 * 86400);
  const Day1996 d0 = getDay1996FromSecondsSince1996(ws);
  const Day1996 d1 = std::min(getDay1996FromSecondsSince1996(stop), lastDay);
  if (d0 > d1) return l1::finishRecordArray(buffer, kind);
  char path[l1::pathBufferBytes];
  if (d0 == d1) {
    dayFilePath(path, d1, kind, suffix);
    l1::appendDaysStructs(d1, path, kind, lo, stop, buffer);
  } else {
    // Every day file is counted first (a file that is not a whole number of
    // records ends the process before anything is read).  Then each day's
    // block is found by its scans, the array is reserved for the blocks
    // together, and each block is read into its place.
    for (Day1996 day = d0; day <= d1; ++day) {
      dayFilePath(path, day, kind, suffix);
      getFilesStructCount(path, kind.size, 1);
    }
    std::vector<PlannedDay> planned;
    int64_t total = 0;
    for (Day1996 day = d0; day <= d1; ++day) {
      dayFilePath(path, day, kind, suffix);
      l1::DayBlock block;
      const int fd = l1::openDaysBlock(day, path, kind, lo, stop, block);
      if (fd < 0) continue;
      close(fd);
      planned.push_back({path, block});
      total += block.count;
    }
    l1::reserveRecords(buffer, kind, total);
    for (const PlannedDay &day : planned) {
      l1::appendDaysBlock(l1::openDayFile(day.path.c_str()), kind, lo, day.block, buffer);
    }
  }
  n = buffer.count;
  return l1::finishRecordArray(buffer, kind);
}

}  // namespace

void *getStructsUntrimmed(SecondsSince1996 start, SecondsSince1996 stop, const char *name) {
  int32_t n;
  return retrieve(start, stop, name, n);
}

void *getStructs(SecondsSince1996 start, SecondsSince1996 stop, const char *name) {
  int32_t n;
  void *array = retrieve(start, stop, name, n);
  if (n >= 2) zeroLastStructIfValidAtStopTime(array, name, stop, n);
  return array;
}
