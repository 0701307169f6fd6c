// Pieces shared by the modules of the store library.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "store/catalogue.hpp"
#include "store/l1store.h"

namespace l1 {

inline constexpr int32_t dayFileHeaderBytes = 32;
inline constexpr std::size_t pathBufferBytes = 256;

// The month table, built on first use.
const uint32_t *monthTable();

// Catalogue entry of a name; a name the catalogue does not hold ends the
// process after the head line and the "not recognized" line.
const RecordKind &requireRecordKind(const char *name, const char *headLine);
[[noreturn]] void reportUnknownKind(const char *name, const char *headLine);

// Converts records as read from a day file to host byte order: one record,
// or n records back to back.  The kind is an entry of the catalogue.
void decodeRecord(void *record, const RecordKind &kind);
void decodeRecords(void *records, std::size_t n, const RecordKind &kind);

// Decodes n records back to back and keeps, in order at the front, the
// selected ones: time word greater than lo and not 0xFFFFFFFF.  Returns the
// number kept.
std::size_t decodeAndSelectRecords(void *records, std::size_t n, SecondsSince1996 lo, const RecordKind &kind);

// Reads record index of an open day file into buffer (decoded); or the
// record at the file's current position.  False after a failed read
// (reported, when failures do not end the process); the buffer then holds
// zero bytes.
bool readRecordAt(int fd, int32_t index, const RecordKind &kind, void *buffer);
bool readNextRecord(int fd, const RecordKind &kind, void *buffer);

// Time word of a decoded record.
inline uint32_t timeWordOf(const void *record, const RecordKind &kind) {
  if (kind.time == TimeWord::browseDouble) {
    double time;
    std::memcpy(&time, record, sizeof time);
    // Truncated toward zero to 32 bits; times outside any 64-bit count give 0.
    if (!(std::fabs(time) < 9.2e18)) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(time));
  }
  uint32_t word;
  std::memcpy(&word, static_cast<const unsigned char *>(record) + (kind.time == TimeWord::word2 ? 8 : 4), sizeof word);
  return word;
}

// Stop word of a decoded record; 0 for the kinds without one.
inline uint32_t stopWordOf(const void *record, const RecordKind &kind) {
  if (!kind.hasStopWord) return 0;
  uint32_t word;
  std::memcpy(&word, static_cast<const unsigned char *>(record) + 16, sizeof word);
  return word;
}

// A record array being filled: count records in use of capacity.
struct RecordBuffer {
  unsigned char *records = nullptr;
  int32_t count = 0;
  int32_t capacity = 0;
};

// Makes room for `more` records after those in use.  The first block of a
// buffer is reserved at exactly that size; a large one lies on transparent
// huge pages where the system offers them.
void reserveRecords(RecordBuffer &buffer, const RecordKind &kind, int64_t more);

// The records of one day file that retrieval reads: `count` records from
// index `first` (count 0: none to take).
struct DayBlock {
  int32_t first = 0;
  int32_t count = 0;
};

// Opens a day file for retrieval; a file that cannot be opened ends the
// process with status 1, whatever the termination permission holds.
int openDayFile(const char *path);

// Counts the records of a day file and, when it holds some, opens it and
// finds the block between the scanned first and last record.  Returns the
// open file when the block holds records, else -1 (the file closed).
int openDaysBlock(Day1996 day, const char *path, const RecordKind &kind, SecondsSince1996 lo,
                  SecondsSince1996 stop, DayBlock &block);

// Reads the block of the open file fd with one read straight into buffer,
// which has room for it, closes the file and keeps the selected records.
void appendDaysBlock(int fd, const RecordKind &kind, SecondsSince1996 lo, const DayBlock &block,
                     RecordBuffer &buffer);

// Appends the selected records of one day file to buffer: openDaysBlock,
// room for the block, appendDaysBlock.
void appendDaysStructs(Day1996 day, const char *path, const RecordKind &kind, SecondsSince1996 lo,
                       SecondsSince1996 stop, RecordBuffer &buffer);

// Ends the array with one zero record and shrinks the block to fit.
void *finishRecordArray(RecordBuffer &buffer, const RecordKind &kind);

}  // namespace l1
