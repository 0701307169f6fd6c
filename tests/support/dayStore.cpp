/*
 * Builds stored records byte by byte in big-endian order and writes them, after a fixed 32-byte
 * header, into day files under a root laid out as data/lev1/vam or bolm, then YYYY.MM, then
 * YYYY.MM.DD. DayStore creates both instrument base directories when constructed. writeDayFile
 * joins the header and record bytes, and writeRawDayFile creates the day directory and writes the
 * file. TempStore takes a fresh root from mkdtemp and removes the whole tree on destruction.
 * exportEnvironment points the tools' two base-directory variables at the store.
 */
#include "tests/support/dayStore.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace l1test {

RecordBytes::RecordBytes(std::size_t size) : data_(size, 0) {}

RecordBytes &RecordBytes::putBigEndian(std::size_t offset, uint64_t v, std::size_t width) {
  // A field must lie wholly inside the record: put32(270, v) on a 272-byte record throws, since
  // 274 > 272.
  if (offset + width > data_.size())
    throw std::out_of_range("RecordBytes: field at " + std::to_string(offset) + " of width " +
                            std::to_string(width) + " beyond a record of " + std::to_string(data_.size()) +
                            " bytes");
  // Most significant byte first: shifting by 8 × (width − 1 − i) and keeping the low byte turns
  // put32(0, 0x01020304) into 01 02 03 04.
  for (std::size_t i = 0; i < width; ++i) data_[offset + i] = static_cast<uint8_t>(v >> (8 * (width - 1 - i)));
  return *this;
}

// Single bytes go through the same path so they get the same bounds check.
RecordBytes &RecordBytes::put8(std::size_t offset, uint8_t v) { return putBigEndian(offset, v, 1); }
RecordBytes &RecordBytes::put16(std::size_t offset, uint16_t v) { return putBigEndian(offset, v, 2); }
RecordBytes &RecordBytes::put32(std::size_t offset, uint32_t v) { return putBigEndian(offset, v, 4); }

RecordBytes &RecordBytes::putDouble(std::size_t offset, double v) {
  uint64_t bits;
  static_assert(sizeof bits == sizeof v);
  // Copies the double's bit pattern into an integer so putBigEndian writes its eight IEEE bytes
  // most significant first.
  std::memcpy(&bits, &v, sizeof bits);
  return putBigEndian(offset, bits, 8);
}

const std::vector<uint8_t> &RecordBytes::bytes() const { return data_; }

RecordBytes placeHolder(std::size_t size, unsigned timeWord) {
  RecordBytes record(size);
  // Time word n starts at byte 4n, so word 1 fills bytes 4 to 7 with 0xFF and word 2 bytes 8 to
  // 11.
  record.put32(4 * timeWord, 0xFFFFFFFF);
  return record;
}

const std::vector<uint8_t> &dayFileHeader() {
  // Built once on first call; the 32 bytes run 0xA0, 0xA1, ... up to 0xBF.
  static const std::vector<uint8_t> header = [] {
    std::vector<uint8_t> h(32);
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = static_cast<uint8_t>(0xA0 + i);
    return h;
  }();
  return header;
}

namespace {

std::string instrumentDirectory(char instrument) {
  if (instrument == 'v') return "vam";
  if (instrument == 'b') return "bolm";
  // Any instrument other than 'v' or 'b' throws, so base and dayFilePath reject it too.
  throw std::invalid_argument(std::string("TempStore: instrument must be 'v' or 'b', not '") + instrument + "'");
}

// YYYY.MM.DD
std::string datePart(int year, int month, int day) {
  char text[32];
  // For 1998, 3, 5 this gives "1998.03.05".
  std::snprintf(text, sizeof text, "%04d.%02d.%02d", year, month, day);
  return text;
}

// Creates a directory and its parents; a failure throws a message naming
// the directory and the system's reason.
void createDirectories(const std::string &path) {
  std::error_code error;
  // The error_code overload reports failure instead of throwing; a directory that already exists
  // is not an error.
  std::filesystem::create_directories(path, error);
  if (error) throw std::runtime_error("cannot create " + path + ": " + error.message());
}

std::runtime_error writeFailure(const std::string &path, int error) {
  return std::runtime_error("cannot write " + path + ": " + std::strerror(error));
}

std::string makeTemporaryRoot() {
  char pattern[] = "/tmp/l1store-XXXXXX";
  // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array, not a literal.
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("TempStore: mkdtemp failed");
  return pattern;
}
}  // namespace

DayStore::DayStore(std::string root) : root_(std::move(root)) {
  createDirectories(base('v'));
  createDirectories(base('b'));
}

TempStore::TempStore() : DayStore(makeTemporaryRoot()) {}

TempStore::~TempStore() {
  std::error_code ignored;
  // Errors are dropped so that the destructor never throws.
  std::filesystem::remove_all(root(), ignored);
}

std::string DayStore::root() const { return root_; }

std::string DayStore::base(char instrument) const { return root_ + "/data/lev1/" + instrumentDirectory(instrument); }

std::string DayStore::dayDirectory(char instrument, int year, int month, int day) const {
  char monthPart[16];
  std::snprintf(monthPart, sizeof monthPart, "%04d.%02d", year, month);
  // For 'v', 1998, 3, 5: <root>/data/lev1/vam/1998.03/1998.03.05.
  return base(instrument) + "/" + monthPart + "/" + datePart(year, month, day);
}

std::string DayStore::dayFilePath(char instrument, int year, int month, int day, const std::string &suffix) const {
  // For 'v', 1998, 3, 5 and "sub" the file is lev1.vam.1998.03.05.sub inside the day directory.
  return dayDirectory(instrument, year, month, day) + "/lev1." + instrumentDirectory(instrument) + "." +
         datePart(year, month, day) + "." + suffix;
}

void DayStore::makeDayDirectory(char instrument, int year, int month, int day) const {
  createDirectories(dayDirectory(instrument, year, month, day));
}

void DayStore::writeRawDayFile(char instrument, int year, int month, int day, const std::string &suffix,
                                const std::vector<uint8_t> &bytes) const {
  makeDayDirectory(instrument, year, month, day);
  const std::string path = dayFilePath(instrument, year, month, day, suffix);
  std::FILE *file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw writeFailure(path, errno);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
    // errno is saved before fclose, which may change it, so the message gives the write's reason.
    const int error = errno;
    std::fclose(file);
    throw writeFailure(path, error);
  }
  // A failure to close, where buffered bytes are flushed, is reported like a failed write.
  if (std::fclose(file) != 0) throw writeFailure(path, errno);
}

void DayStore::writeDayFile(char instrument, int year, int month, int day, const std::string &suffix,
                             const std::vector<RecordBytes> &records) const {
  // The records follow the header with nothing between them, so with equal sizes record k starts
  // at byte 32 + k × size.
  std::vector<uint8_t> bytes = dayFileHeader();
  for (const RecordBytes &record : records) bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
  writeRawDayFile(instrument, year, month, day, suffix, bytes);
}

void DayStore::exportEnvironment() const {
  // The final argument 1 replaces any inherited value of the variable.
  setenv("L1_VAM_DATA_BASE_DIRECTORY", base('v').c_str(), 1);
  setenv("L1_BOLM_DATA_BASE_DIRECTORY", base('b').c_str(), 1);
}

}  // namespace l1test
