// Test support: temporary stores of day files, big-endian record images and
// child processes whose stdout, stderr and exit status are captured.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace l1test {

// A record image in stored (big-endian) byte order.
class RecordBytes {
 public:
  explicit RecordBytes(std::size_t size);  // all zero
  RecordBytes &put8(std::size_t offset, uint8_t v);
  RecordBytes &put16(std::size_t offset, uint16_t v);    // big-endian
  RecordBytes &put32(std::size_t offset, uint32_t v);    // big-endian
  RecordBytes &putDouble(std::size_t offset, double v);  // big-endian IEEE
  const std::vector<uint8_t> &bytes() const;

 private:
  RecordBytes &putBigEndian(std::size_t offset, uint64_t v, std::size_t width);
  std::vector<uint8_t> data_;
};

// A place-holder record: time word (word 1 by default, word 2 for command
// tables and diagnostic events) 0xFFFFFFFF, all other bytes zero.
RecordBytes placeHolder(std::size_t size, unsigned timeWord = 1);

// The 32 bytes every day file written by TempStore starts with.
const std::vector<uint8_t> &dayFileHeader();

// A store of day files under root: base('v') = <root>/data/lev1/vam (file
// prefix "lev1.vam."), base('b') = <root>/data/lev1/bolm (file prefix
// "lev1.bolm.").  Both base directories exist from construction on.  A directory
// that cannot be created or a file that cannot be written throws
// std::runtime_error naming the path and the system's reason.
class DayStore {
 public:
  explicit DayStore(std::string root);

  std::string root() const;
  std::string base(char instrument) const;  // 'v' or 'b'
  std::string dayDirectory(char instrument, int year, int month, int day) const;
  std::string dayFilePath(char instrument, int year, int month, int day, const std::string &suffix) const;
  // Writes the 32-byte header, then the records; creates the directories.
  void writeDayFile(char instrument, int year, int month, int day, const std::string &suffix,
                    const std::vector<RecordBytes> &records) const;
  // Writes exactly these bytes (short or non-integral files, header only, ...).
  void writeRawDayFile(char instrument, int year, int month, int day, const std::string &suffix,
                       const std::vector<uint8_t> &bytes) const;
  void makeDayDirectory(char instrument, int year, int month, int day) const;
  // Sets L1_VAM_DATA_BASE_DIRECTORY and L1_BOLM_DATA_BASE_DIRECTORY for this process.
  void exportEnvironment() const;

 private:
  std::string root_;
};

// A temporary store: a directory tree under /tmp, removed on destruction.
class TempStore : public DayStore {
 public:
  TempStore();
  ~TempStore();
  TempStore(const TempStore &) = delete;
  TempStore &operator=(const TempStore &) = delete;
};

struct RunResult {
  std::string out;
  std::string err;
  int status;  // exit status, or 128 + signal number
};

// Runs a program with arguments and extra environment variables
// ("name=value", replacing inherited ones of the same name), capturing
// stdout and stderr.
RunResult runProgram(const std::string &path, const std::vector<std::string> &args,
                     const std::vector<std::string> &environment);
// Runs a tool against a store (sets both base-directory variables).
RunResult runTool(const std::string &path, const std::vector<std::string> &args, const TempStore &store);
// Runs fn in a forked child with stdout and stderr captured; the child ends
// with _exit(0) when fn returns.  Leak checking is off in the child, since
// code that ends the process leaves its allocations behind.
RunResult runInChild(const std::function<void()> &fn);

}  // namespace l1test
