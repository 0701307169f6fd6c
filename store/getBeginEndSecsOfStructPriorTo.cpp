#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "store/storeInternal.hpp"

namespace {

// An open day file read one record at a time.  A record that cannot be read
// (reported, when failures do not end the process) reads as all zero and
// marks the file failed: the lookup then takes the file as holding no
// record in force.
struct DayFile {
  int fd = -1;
  const l1::RecordKind &kind;
  std::vector<unsigned char> record;
  bool failed = false;

  DayFile(const char *path, const l1::RecordKind &recordKind)
      : fd(open(path, O_RDONLY)), kind(recordKind), record(static_cast<std::size_t>(recordKind.size)) {}
  ~DayFile() {
    if (fd >= 0) close(fd);
  }
  // Time word of record index (the record stays in `record`).
  uint32_t timeAt(int32_t index) {
    if (!l1::readRecordAt(fd, index, kind, record.data())) failed = true;
    return l1::timeWordOf(record.data(), kind);
  }
};

BeginEndPair pairOf(const DayFile &file) {
  return {l1::timeWordOf(file.record.data(), file.kind), l1::stopWordOf(file.record.data(), file.kind)};
}

// Index of the record in force at t within t's own day file, or -1.
int32_t findInDay(DayFile &file, SecondsSince1996 t, uint32_t dayStart, int32_t count) {
  const uint32_t u = t - dayStart;
  int32_t i = static_cast<int32_t>(std::min<double>(count * (u / 86400.0), count - 1));
  uint32_t time = file.timeAt(i);
  while (time == 0 && !file.failed && ++i < count) time = file.timeAt(i);
  if (file.failed) return -1;
  if (i < count && time <= t) {
    int32_t found = i;
    for (int32_t k = i + 1; k < count; ++k) {
      const uint32_t next = file.timeAt(k);
      if (file.failed) return -1;
      if (next > t) break;
      if (next != 0) found = k;
    }
    return found;
  }
  for (int32_t k = i - 1; k >= 0; --k) {
    const uint32_t earlier = file.timeAt(k);
    if (file.failed) return -1;
    if (earlier != 0 && earlier <= t) return k;
  }
  return -1;
}

}  // namespace

void getBeginEndSecsOfStructPriorTo(BeginEndPair *result, SecondsSince1996 t, const char *path, const char *name) {
  if (std::strstr(name, "CommandTable") == nullptr && std::strstr(name, "DiagnosticEvent") == nullptr) {
    std::fputs("getStructSizeFromName: ERROR\n", stderr);
    std::fputs("  Invalid call to getBeginEndSecsOfStructPriorTo.\n", stderr);
    std::fprintf(stderr, "  Struct name ->%s<- not recognized.  Exiting.\n\n", name);
    std::exit(1);
  }
  const l1::RecordKind &kind = l1::requireRecordKind(name, "getStructSizeFromName: ERROR\n");
  const Day1996 day = getDay1996FromSecondsSince1996(t);
  const uint32_t dayStart = getSecondsSince1996FromDate(getDateFromDay1996(day));

  if (fileExists(path) == 0) {
    std::fprintf(stderr, "WARNING: File %s does not exist.\n", path);
    std::fputs("No data that day? Checking previous days events.\n\n", stderr);
  } else if (const int32_t count = getFilesStructCount(path, kind.size, 1); count > 0) {
    // The file is opened without a test: a file that cannot be opened
    // fails at its first read, which ends the process.
    DayFile file(path, kind);
    const int32_t found = findInDay(file, t, dayStart, count);
    if (found >= 0) {
      file.timeAt(found);
      *result = pairOf(file);
      return;
    }
  }

  // The previous day's last record with a time word; the time base holds
  // no day before its first.
  *result = {0, 0};
  if (day <= 1) return;
  char previousPath[l1::pathBufferBytes];
  char suffix[16];
  getDataFileSuffixFromStructName(suffix, name);
  generateDataFilePath(previousPath, getDateFromDay1996(day - 1), kind.instrument, suffix);
  if (fileExists(previousPath) == 0) return;
  const int32_t count = getFilesStructCount(previousPath, kind.size, 1);
  if (count == 0) return;
  DayFile file(previousPath, kind);
  for (int32_t k = count - 1; k >= 0 && !file.failed; --k) {
    if (file.timeAt(k) != 0) {
      *result = pairOf(file);
      return;
    }
  }
}
