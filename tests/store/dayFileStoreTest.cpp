// Day-file store: paths built from the base directories, record counts,
// file and directory tests, reads, and the failures that end the process.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "store/l1store.h"
#include "tests/support/dayStore.hpp"

namespace {

using l1test::RunResult;
using l1test::runInChild;
using l1test::TempStore;

// The variable read for the Vam base directory. The tests set it, change it or unset it directly.
const char *const vamVariable = "L1_VAM_DATA_BASE_DIRECTORY";
// Text that ends every message of a failure that ends the process.
const std::string exiting = "\n\tExiting.\n\n";

// 5 March 1998 in struct tm terms: the year counts from 1900 and the month from 0.
struct tm date19980305() {
  struct tm date {};
  date.tm_year = 98;
  date.tm_mon = 2;
  date.tm_mday = 5;
  return date;
}

// Builds a path in a child process and prints it on stdout.
RunResult buildPathInChild(char instrument, const char *suffix) {
  // Runs in a child so a failing path build can exit without ending the test. The lambda captures
  // by value.
  return runInChild([=] {
    char path[256];
    const struct tm date = date19980305();
    generateDataFilePath(path, &date, instrument, suffix);
    std::printf("%s", path);
  });
}

// Upper- and lower-case instrument letters give the same path. The layout is
// base/YYYY.MM/YYYY.MM.DD/prefix.YYYY.MM.DD.suffix, and the prefix here is lev1.vam. or lev1.bolm.
TEST(DayFileStore, PathOfADayFile) {
  TempStore store;
  store.exportEnvironment();
  store.makeDayDirectory('v', 1998, 3, 5);
  store.makeDayDirectory('b', 1998, 3, 5);
  const std::string vam = store.root() + "/data/lev1/vam/1998.03/1998.03.05/lev1.vam.1998.03.05.hp";
  const std::string bolm = store.root() + "/data/lev1/bolm/1998.03/1998.03.05/lev1.bolm.1998.03.05.hsk";
  const struct {
    char instrument;
    const char *suffix;
    std::string path;
  } cases[] = {{'v', "hp", vam}, {'V', "hp", vam}, {'b', "hsk", bolm}, {'B', "hsk", bolm}};
  for (const auto &c : cases) {
    char path[256];
    const struct tm date = date19980305();
    generateDataFilePath(path, &date, c.instrument, c.suffix);
    EXPECT_EQ(std::string(path), c.path) << c.instrument;
    // The support helper builds the same path, so other tests can rely on it.
    EXPECT_EQ(c.path, store.dayFilePath(c.instrument == 'B' || c.instrument == 'b' ? 'b' : 'v', 1998, 3, 5, c.suffix));
  }
}

// The prefix takes each component after "data" with a dot after it. A component starting with a
// space or tab ends the prefix, so "a/ b/c" gives only "a.".
TEST(DayFileStore, PrefixFromTheComponentsAfterData) {
  TempStore store;
  const struct {
    std::string base;  // below the store's root
    std::string prefix;
  } cases[] = {
      {"/x/data/a/b", "a.b."},
      {"/x/data/a//b", "a.b."},  // empty components are skipped; the base is used as given
      {"/x/data/a/ b/c", "a."},
      {"/x/data/a/\tb", "a."},
      {"/data/lev1", "lev1."},
  };
  for (const auto &c : cases) {
    const std::string base = store.root() + c.base;
    const std::string dayDirectory = base + "/1998.03/1998.03.05";
    // The day directory is created so that no missing-directory warning appears on stderr.
    std::filesystem::create_directories(dayDirectory);
    // Set in the parent, so the child started next sees it.
    setenv(vamVariable, base.c_str(), 1);
    const RunResult r = buildPathInChild('v', "hsk");
    EXPECT_EQ(r.out, dayDirectory + "/" + c.prefix + "1998.03.05.hsk") << c.base;
    EXPECT_EQ(r.err, "") << c.base;
    EXPECT_EQ(r.status, 0) << c.base;
  }
}

// A missing day directory is only a warning: the path is still printed and the status is 0.
TEST(DayFileStore, MissingDayDirectoryWarnsAndStillGivesThePath) {
  TempStore store;
  store.exportEnvironment();
  const RunResult r = buildPathInChild('v', "lp");
  EXPECT_EQ(r.out, store.dayFilePath('v', 1998, 3, 5, "lp"));
  EXPECT_EQ(r.err, "WARNING: Directory " + store.dayDirectory('v', 1998, 3, 5) + " does not exist.\n\n");
  EXPECT_EQ(r.status, 0);
}

// Each base must contain "data" exactly once, with a usable component after it, and must exist.
// The instrument letter must be v or b in either case. A failure prints its message with the
// exiting text and status 1.
TEST(DayFileStore, PathFailuresEndTheProcess) {
  TempStore store;
  const std::string root = store.root();
  // These directories exist, so each case fails for its own reason rather than a missing base.
  // "/missing/data/a" is the one base left absent.
  for (const char *directory : {"/x/data/a/data", "/x/data/a/ b/data", "/x/y", "/x/data/ a"})
    std::filesystem::create_directories(root + directory);
  const struct {
    const char *variable;  // value of the Vam variable, below the root; nullptr: unset
    char instrument;
    std::string err;
  } cases[] = {
      {"/x/data", 'v',
       "\"data\" directory and/or its subdirectories not found in base directory \"" + root + "/x/data\"\n"},
      {"/x/y", 'v', "\"data\" directory and/or its subdirectories not found in base directory \"" + root + "/x/y\"\n"},
      {"/x/data/ a", 'v',
       "\"data\" directory and/or its subdirectories not found in base directory \"" + root + "/x/data/ a\"\n"},
      {"/x/data/a/data", 'v',
       "Directory \"data\" appears multiple times in base directory \"" + root + "/x/data/a/data\"\n"},
      {"/x/data/a/ b/data", 'v',  // also after the component that ends the prefix
       "Directory \"data\" appears multiple times in base directory \"" + root + "/x/data/a/ b/data\"\n"},
      {"/missing/data/a", 'v', "The base directory " + root + "/missing/data/a does not exist.\n"},
      {nullptr, 'v', "The environment variable L1_VAM_DATA_BASE_DIRECTORY\nhas not been defined.\n"},
      {"/x/data/a", 'x', "Invalid instrument ID: x.\n"},
  };
  for (const auto &c : cases) {
    // A null variable unsets the variable, to test the undefined case.
    if (c.variable == nullptr)
      unsetenv(vamVariable);
    else
      setenv(vamVariable, (root + c.variable).c_str(), 1);
    const RunResult r = buildPathInChild(c.instrument, "hsk");
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.err, c.err + exiting);
    EXPECT_EQ(r.out, "") << c.err;
  }
}

// With termination turned off, the same error is followed by "SERIOUS ERROR!". The path is set to
// UNDEFINED_DATA_FILE_PATH and the child exits with 0.
TEST(DayFileStore, NonTerminatingModeLeavesAnUndefinedPath) {
  // Termination is on by default in the test process.
  EXPECT_EQ(getAppTerminatePermission(), 1);
  unsetenv(vamVariable);
  const RunResult r = runInChild([] {
    // Turned off only in the child, so the parent's flag stays 1.
    setAppTerminatePermission(0);
    char path[256] = "";
    const struct tm date = date19980305();
    generateDataFilePath(path, &date, 'v', "hsk");
    std::printf("%s", path);
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "UNDEFINED_DATA_FILE_PATH");
  EXPECT_EQ(r.err, "The environment variable L1_VAM_DATA_BASE_DIRECTORY\nhas not been defined.\n\n\tSERIOUS ERROR!\n\n");
}

// Any nonzero value is stored as 1. The test ends with termination on again, as the other tests
// expect.
TEST(DayFileStore, TerminationPermissionIsAFlag) {
  setAppTerminatePermission(0);
  EXPECT_EQ(getAppTerminatePermission(), 0);
  setAppTerminatePermission(7);
  EXPECT_EQ(getAppTerminatePermission(), 1);
}

// A base directory or a built path that does not fit in 256 bytes is
// reported and ends the process.
TEST(DayFileStore, OverlongPathsEndTheProcess) {
  TempStore store;
  const std::string longComponent(120, 'c');
  // 120 + 1 + 120 characters after the root, so the base alone exceeds 255 bytes.
  const std::string overlongBase = store.root() + "/data/" + longComponent + "/" + longComponent;  // > 255 bytes
  // The base fits, but the added date directories, the 123-character prefix, the date and the
  // suffix push the file path past 256 bytes.
  const std::string longBase = store.root() + "/data/" + longComponent + "/d";  // fits, its file path does not
  ASSERT_GT(overlongBase.size(), 255u);
  ASSERT_LT(longBase.size(), 200u);
  for (const std::string &base : {overlongBase, longBase}) {
    std::filesystem::create_directories(base + "/1998.03/1998.03.05");
    setenv(vamVariable, base.c_str(), 1);
    const RunResult r = buildPathInChild('v', "hsk");
    EXPECT_EQ(r.status, 1) << base.size();
    EXPECT_NE(r.err, "") << base.size();
    EXPECT_EQ(r.out, "") << base.size();
  }
}

// A file holding only its header counts 0 records, and one with three 68-byte records counts 3.
TEST(DayFileStore, RecordCounts) {
  TempStore store;
  store.writeRawDayFile('v', 1998, 3, 5, "hsk", l1test::dayFileHeader());
  store.writeDayFile('v', 1998, 3, 5, "hp", {l1test::RecordBytes(68), l1test::RecordBytes(68), l1test::RecordBytes(68)});
  EXPECT_EQ(getFilesStructCount(store.dayFilePath('v', 1998, 3, 5, "hsk").c_str(), 152, 1), 0);
  EXPECT_EQ(getFilesStructCount(store.dayFilePath('v', 1998, 3, 5, "hp").c_str(), 68, 1), 3);
  // A missing day file counts 0 without any message.
  const RunResult missing = runInChild(
      [&] { std::printf("%d", getFilesStructCount(store.dayFilePath('v', 1998, 3, 6, "hp").c_str(), 68, 1)); });
  EXPECT_EQ(missing.out, "0");
  EXPECT_EQ(missing.err, "");
}

TEST(DayFileStore, FileNotAWholeNumberOfRecordsEndsTheProcess) {
  TempStore store;
  std::vector<uint8_t> bytes = l1test::dayFileHeader();
  // A 32-byte header, two records and one byte more, so the record bytes are not a multiple of 68.
  bytes.resize(32 + 2 * 68 + 1);
  store.writeRawDayFile('v', 1998, 3, 5, "hp", bytes);
  const std::string path = store.dayFilePath('v', 1998, 3, 5, "hp");
  const RunResult r = runInChild([&] { getFilesStructCount(path.c_str(), 68, 1); });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "non-integral number of structs calculated for " + path + "\nExiting.\n\n");
}

// 28256364 records of 152 bytes are 4294967328 bytes, more than 32 bits
// can count: whole records, but more than the store reads; one byte more is
// not whole records (sparse files: nothing is written).
TEST(DayFileStore, FileOfMoreThanFourGibibytesOfRecordsEndsTheProcess) {
  // Starts from a header-only file. resize_file then grows it sparsely to each size without
  // writing the bytes.
  TempStore store;
  store.writeRawDayFile('v', 1998, 3, 5, "hsk", l1test::dayFileHeader());
  const std::string path = store.dayFilePath('v', 1998, 3, 5, "hsk");
  const struct {
    uint64_t size;
    // The first size is a whole number of records but more than 32 bits can count. The second
    // leaves one byte over, so the non-integral check reports it first.
    std::string err;
  } cases[] = {
      {32 + 152ull * 28256364, path + " holds more records than the store reads\nExiting.\n\n"},
      {32 + 152ull * 28256364 + 1, "non-integral number of structs calculated for " + path + "\nExiting.\n\n"},
  };
  for (const auto &c : cases) {
    std::filesystem::resize_file(path, c.size);
    const RunResult r = runInChild([&] { std::printf("%d", getFilesStructCount(path.c_str(), 152, 1)); });
    EXPECT_EQ(r.status, 1) << c.size;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

// Ten bytes, fewer than the 32-byte header.
TEST(DayFileStore, FileShorterThanItsHeaderEndsTheProcess) {
  TempStore store;
  store.writeRawDayFile('v', 1998, 3, 5, "hsk", std::vector<uint8_t>(10, 0xA5));
  const std::string path = store.dayFilePath('v', 1998, 3, 5, "hsk");
  // Only that it fails is checked, not the wording of its message.
  const RunResult r = runInChild([&] { std::printf("%d", getFilesStructCount(path.c_str(), 152, 1)); });
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err, "");
  EXPECT_EQ(r.out, "");
}

// fileExists is 1 for directories as well as plain files. directoryExists is 1 only for
// directories. Both give 0 for an absent path.
TEST(DayFileStore, FileAndDirectoryTests) {
  TempStore store;
  store.writeDayFile('b', 1998, 3, 5, "sum", {});
  const std::string file = store.dayFilePath('b', 1998, 3, 5, "sum");
  const std::string directory = store.dayDirectory('b', 1998, 3, 5);
  EXPECT_EQ(fileExists(file.c_str()), 1);
  EXPECT_EQ(fileExists(directory.c_str()), 1);
  EXPECT_EQ(fileExists((directory + "/none").c_str()), 0);
  EXPECT_EQ(directoryExists(directory.c_str()), 1);
  EXPECT_EQ(directoryExists(file.c_str()), 0);
  EXPECT_EQ(directoryExists((directory + "/none").c_str()), 0);
}

// Only absence gives 0. Any other stat failure, here ENOTDIR (errno 20), prints the errno and its
// text and ends the process.
TEST(DayFileStore, FileTestFailingOtherThanByAbsenceEndsTheProcess) {
  TempStore store;
  store.writeDayFile('b', 1998, 3, 5, "sum", {});
  const std::string path = store.dayFilePath('b', 1998, 3, 5, "sum") + "/x";  // below a plain file: ENOTDIR
  const RunResult r = runInChild([&] { fileExists(path.c_str()); });
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "stat for " + path + " failed.\nerrno = 20\n" + exiting + "error: Not a directory\n");
}

// The file holds a 32-byte header starting with 0xA0 and one 68-byte record. The record's first
// word is stored big-endian, so 0x0A lands at byte 32 and 0x0D at byte 35.
TEST(DayFileStore, Reads) {
  TempStore store;
  store.writeDayFile('v', 1998, 3, 5, "hp", {l1test::RecordBytes(68).put32(0, 0x0A0B0C0D)});
  const std::string path = store.dayFilePath('v', 1998, 3, 5, "hp");
  const int fd = open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  uint8_t buffer[100] = {};
  EXPECT_EQ(readFromFile(fd, buffer, 36), 36);
  EXPECT_EQ(buffer[0], 0xA0);  // the header
  EXPECT_EQ(buffer[32], 0x0A);
  EXPECT_EQ(buffer[35], 0x0D);
  close(fd);

  // The file has 100 bytes, so asking for 101 is a short read. A bad descriptor makes read return
  // -1, which the message prints as 4294967295. With termination off, the call returns -1 and the
  // child exits with 0.
  const struct {
    const char *name;
    bool badDescriptor;
    int permission;
    std::string err;
    std::string out;
    int status;
  } cases[] = {
      {"short read", false, 1, "readFromFile\n\t: Success\nTried reading 101 bytes, read 100\n" + exiting, "", 1},
      {"failed read", true, 1,
       "readFromFile\n\t: Bad file descriptor\nTried reading 101 bytes, read 4294967295\n" + exiting, "", 1},
      {"short read, not terminating", false, 0,
       "readFromFile\n\t: Success\nTried reading 101 bytes, read 100\n\n\tSERIOUS ERROR!\n\n", "-1", 0},
  };
  for (const auto &c : cases) {
    const RunResult r = runInChild([&] {
      setAppTerminatePermission(c.permission);
      const int child = c.badDescriptor ? -1 : open(path.c_str(), O_RDONLY);
      uint8_t bytes[101];
      // errno is cleared so that a short read, which sets no error, reports "Success".
      errno = 0;
      std::printf("%lld", static_cast<long long>(readFromFile(child, bytes, sizeof bytes)));
    });
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
  }
}

// A block of 2 GiB or more, past what one read delivers, is read whole.  The
// file is sparse: only its last bytes are written.
TEST(DayFileStore, ReadsABlockOfTwoGiBAndMore) {
  TempStore store;
  const std::string path = store.root() + "/large";
  // 2^31 + 8 bytes, more than one read call delivers, so readFromFile must loop until the block is
  // complete.
  const uint32_t count = (uint32_t{1} << 31) + 8;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  const char tail[] = "lastbyte";
  // Only the last 8 bytes are written, and the rest of the file is a hole that reads as zeros.
  ASSERT_EQ(pwrite(fd, tail, 8, count - 8), 8);
  ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
  auto *buffer = static_cast<char *>(std::malloc(count));
  ASSERT_NE(buffer, nullptr);
  // The 'x' shows that the first byte was really overwritten with the hole's 0.
  buffer[0] = 'x';
  EXPECT_EQ(readFromFile(fd, buffer, count), int64_t{count});
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(std::string(buffer + count - 8, 8), "lastbyte");
  std::free(buffer);
  close(fd);
}

}  // namespace
