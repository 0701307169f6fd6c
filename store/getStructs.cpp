#include "store/storeInternal.hpp"

namespace {

void dayFilePath(char *path, Day1996 day, const l1::RecordKind &kind, const char *suffix) {
  generateDataFilePath(path, getDateFromDay1996(day), kind.instrument, suffix);
}

}  // namespace

void *getStructs(SecondsSince1996 start, SecondsSince1996 stop, const char *name) {
  const SecondsSince1996 ws = getWorkingStartTime(start, name);
  const l1::RecordKind &kind = l1::requireRecordKind(name, "getStructSizeFromName: ERROR\n");
  const SecondsSince1996 lo = ws - 1;
  char suffix[16];
  getDataFileSuffixFromStructName(suffix, name);
  l1::RecordBuffer buffer;
  // A stop before the working start selects nothing.
  if (stop < ws) return l1::finishRecordArray(buffer, kind);

  const Day1996 d0 = getDay1996FromSecondsSince1996(ws);
  const Day1996 d1 = getDay1996FromSecondsSince1996(stop);
  char path[l1::pathBufferBytes];
  if (d0 != d1) {
    int64_t total = 0;
    for (Day1996 day = d0; day <= d1; ++day) {
      dayFilePath(path, day, kind, suffix);
      total += getFilesStructCount(path, kind.size, 1);
    }
    l1::reserveRecords(buffer, kind, total);
  }
  for (Day1996 day = d0; day <= d1; ++day) {
    dayFilePath(path, day, kind, suffix);
    l1::appendDaysStructs(day, path, kind, lo, stop, buffer);
  }
  const int32_t n = buffer.count;
  void *array = l1::finishRecordArray(buffer, kind);
  if (n >= 2) zeroLastStructIfValidAtStopTime(array, name, stop, n);
  return array;
}
