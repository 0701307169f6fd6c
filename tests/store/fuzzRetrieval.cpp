// libFuzzer target for retrieval.  The input's bytes become one or two day
// files of one record kind (header, records, and, when asked, a truncated
// tail) in a temporary store, and getStructs runs over a range around them,
// with the store's failures reported instead of ending the process
// (setAppTerminatePermission(0)).  The returned array must hold only
// selected records and end with an all-zero record inside its block.
//
// Input: 11 control bytes, then the bytes of the day files.
//   0      record kind (index into the catalogue)
//   1      flags: 0x01 two day files (the day after the first too),
//          0x0C the first file's day (5 March 1998, 30 June 1997 with its
//          leap second, 1 January 1996, 31 December 2040), 0x10 keep a
//          truncated tail, 0x20 pad the last record with zeros instead of
//          cutting it, 0x40 stop before the start, 0x80 also ask for the
//          block numbers of the first file with a count above its own
//   2-4    start: seconds from the first file's day start less one day
//   5-7    length of the range in seconds
//   8-9    bytes of the first file when there are two
//   10     records claimed beyond the first file's own
// A file that is not a whole number of records ends the process in every
// mode (status 1 after its message); such inputs run in a child process
// that must end exactly that way or return.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "store/catalogue.hpp"
#include "store/l1store.h"

namespace {

constexpr int childExitedStatus = 42;

std::string root;
std::vector<std::string> written;

const DateTime1996 firstDays[] = {
    {1998, 3, 5, 0, 0, 0}, {1997, 6, 30, 0, 0, 0}, {1996, 1, 1, 0, 0, 0}, {2040, 12, 31, 0, 0, 0}};

std::string dayFilePath(Day1996 day, const l1::RecordKind &kind) {
  char suffix[16];
  const std::string name(kind.name);
  getDataFileSuffixFromStructName(suffix, name.c_str());
  char path[256];
  generateDataFilePath(path, getDateFromDay1996(day), kind.instrument, suffix);
  return path;
}

Day1996 dayOf(const DateTime1996 &date) { return getDay1996FromSecondsSince1996(cvtToSec1996(date)); }

SecondsSince1996 startOfDay(Day1996 day) { return getSecondsSince1996FromDate(getDateFromDay1996(day)); }

void writeFile(const std::string &path, const uint8_t *bytes, std::size_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || write(fd, bytes, size) != static_cast<ssize_t>(size)) {
    std::perror(path.c_str());
    std::abort();
  }
  close(fd);
  written.push_back(path);
}

// A day file's bytes as the flags shape them: a whole number of records
// unless a truncated tail is kept.
std::vector<uint8_t> shapeFile(const uint8_t *bytes, std::size_t size, std::size_t recordSize, uint8_t flags) {
  std::vector<uint8_t> file(bytes, bytes + size);
  if ((flags & 0x10) != 0) return file;
  if (file.size() < 32) file.resize(32);
  const std::size_t tail = (file.size() - 32) % recordSize;
  if (tail != 0) file.resize((flags & 0x20) != 0 ? file.size() + recordSize - tail : file.size() - tail);
  return file;
}

bool wholeRecords(const std::string &path, std::size_t recordSize, int64_t &records) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) std::abort();
  records = (status.st_size - 32) / static_cast<int64_t>(recordSize);
  return status.st_size >= 32 && (status.st_size - 32) % static_cast<int64_t>(recordSize) == 0;
}

// getStructs over the range, with the array checked.  A range whose working
// start (a command table or event in force, taken from the file) lies more
// than a week before its stop is skipped: it only adds days without files,
// and thousands of them would slow the fuzzing down.
void retrieve(SecondsSince1996 start, SecondsSince1996 stop, const std::string &name, int64_t records) {
  const l1::RecordKind &kind = *l1::findRecordKind(name);
  const std::size_t size = static_cast<std::size_t>(kind.size);
  const SecondsSince1996 ws = getWorkingStartTime(start, name.c_str());
  if (stop >= ws && getDay1996FromSecondsSince1996(stop) - getDay1996FromSecondsSince1996(ws) > 7) return;
  void *array = getStructs(start, stop, name.c_str());
  const int32_t n = countNonzeroStructsInArray(array, name.c_str());
  if (n < 0 || n > records) std::abort();
  // Every record is stamped at or after the working start, and neither 0
  // nor a place-holder.
  const unsigned char *record = static_cast<const unsigned char *>(array);
  for (int32_t i = 0; i < n; ++i, record += size) {
    const uint32_t time = getTimeStamp(record, name.c_str());
    if (time < ws || time == 0 || time == 0xFFFFFFFFu) std::abort();
  }
  for (std::size_t i = 0; i < size; ++i)
    if (record[i] != 0) std::abort();
  std::free(array);
}

// Block numbers of a file with more records claimed than it holds: a
// record that could not be read is never taken as the first.
void blockNumbersBeyondTheFile(Day1996 day, const std::string &path, const std::string &name, SecondsSince1996 start,
                               SecondsSince1996 stop, int64_t records, uint8_t excess) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) std::abort();
  BlockNumbers numbers{42, 42};
  const int32_t claimed = static_cast<int32_t>(records) + 1 + excess;
  getDataBlockStartAndStopNumbers(day, fd, name.c_str(), start - 1, stop, claimed, &numbers);
  close(fd);
  if (!(numbers.first == -1 && numbers.last == -1) && !(numbers.first >= 0 && numbers.first < records)) std::abort();
  if (numbers.last >= claimed) std::abort();
}

// Runs a retrieval that meets a file of a truncated tail in a child: the
// child must end through exit() after the store's message, or return.
void retrieveInChild(SecondsSince1996 start, SecondsSince1996 stop, const std::string &name, int64_t records) {
  const int err = memfd_create("retrieval-child-stderr", 0);
  if (err < 0) std::abort();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) std::abort();
  if (child == 0) {
    dup2(err, STDERR_FILENO);
    // Registered last, so it runs first when the store ends the process:
    // no other exit handler (the fuzzer's own, the store's removal) runs.
    std::atexit([] { _exit(childExitedStatus); });
    retrieve(start, stop, name, records);
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  std::string text;
  char buffer[4096];
  lseek(err, 0, SEEK_SET);
  for (ssize_t n; (n = read(err, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(err);
  const bool returned = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const bool refused = WIFEXITED(status) && WEXITSTATUS(status) == childExitedStatus &&
                       text.find("non-integral number of structs calculated for ") != std::string::npos;
  if (!returned && !refused) {
    std::fprintf(stderr, "retrieval child ended with status %d, its stderr:\n%s\n", status, text.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  char pattern[] = "/tmp/l1fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  root = pattern;
  for (const char *instrument : {"vam", "bolm"})
    std::filesystem::create_directories(root + "/data/lev1/" + instrument);
  setenv("L1_VAM_DATA_BASE_DIRECTORY", (root + "/data/lev1/vam").c_str(), 1);
  setenv("L1_BOLM_DATA_BASE_DIRECTORY", (root + "/data/lev1/bolm").c_str(), 1);
  std::atexit([] { std::filesystem::remove_all(root); });
  setAppTerminatePermission(0);
  // The day directories around every first day, so that ranges near the
  // files do not warn about missing directories (the warnings of building
  // their paths before they exist go nowhere).
  std::fflush(stderr);
  const int savedStderr = dup(STDERR_FILENO);
  const int devNull = open("/dev/null", O_WRONLY);
  dup2(devNull, STDERR_FILENO);
  for (const DateTime1996 &date : firstDays) {
    for (Day1996 day = std::max(1, dayOf(date) - 3); day <= dayOf(date) + 4; ++day) {
      for (const l1::RecordKind &kind : {l1::catalogue[0], l1::catalogue[12]}) {
        const std::string path = dayFilePath(day, kind);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      }
    }
  }
  std::fflush(stderr);
  dup2(savedStderr, STDERR_FILENO);
  close(savedStderr);
  close(devNull);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  if (size < 11) return 0;
  for (const std::string &path : written) unlink(path.c_str());
  written.clear();

  const l1::RecordKind &kind = l1::catalogue[data[0] % std::size(l1::catalogue)];
  const std::string name(kind.name);
  const std::size_t recordSize = static_cast<std::size_t>(kind.size);
  const uint8_t flags = data[1];
  const bool two = (flags & 0x01) != 0;
  const Day1996 day = dayOf(firstDays[(flags >> 2) & 3]);
  const uint32_t startOffset = data[2] | data[3] << 8 | data[4] << 16;
  const uint32_t length = data[5] | data[6] << 8 | data[7] << 16;
  const std::size_t split = static_cast<std::size_t>(data[8] | data[9] << 8);
  const uint8_t excess = data[10];
  const uint8_t *bytes = data + 11;
  const std::size_t n = size - 11;

  const std::size_t firstBytes = two ? split % (n + 1) : n;
  const std::string firstPath = dayFilePath(day, kind);
  std::vector<uint8_t> file = shapeFile(bytes, firstBytes, recordSize, flags);
  writeFile(firstPath, file.data(), file.size());
  std::string secondPath;
  if (two) {
    secondPath = dayFilePath(day + 1, kind);
    file = shapeFile(bytes + firstBytes, n - firstBytes, recordSize, flags);
    writeFile(secondPath, file.data(), file.size());
  }

  int64_t records = 0;
  bool whole = true;
  for (const std::string &path : {firstPath, secondPath}) {
    if (path.empty()) continue;
    int64_t count = 0;
    whole = wholeRecords(path, recordSize, count) && whole;
    records += count > 0 ? count : 0;
  }

  const SecondsSince1996 dayStart = startOfDay(day);
  const SecondsSince1996 start = dayStart - 86400 + startOffset % (3 * 86400 + 1);
  const SecondsSince1996 stop = (flags & 0x40) != 0 ? start - 1 - length % 1000 : start + length % (3 * 86400);
  if (!whole) {
    retrieveInChild(start, stop, name, records);
    return 0;
  }
  retrieve(start, stop, name, records);
  if ((flags & 0x80) != 0) {
    int64_t own = 0;
    wholeRecords(firstPath, recordSize, own);
    blockNumbersBeyondTheFile(day, firstPath, name, start, stop, own, excess);
  }
  return 0;
}
