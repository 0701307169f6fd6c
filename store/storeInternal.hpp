// Pieces shared by the modules of the store library.
#pragma once

#include <cstddef>
#include <cstdint>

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

// Converts one record as read from a day file to host byte order.
void decodeRecord(void *record, const RecordKind &kind);

// Reads record index of an open day file into buffer (decoded); or the
// record at the file's current position.
void readRecordAt(int fd, int32_t index, const RecordKind &kind, void *buffer);
void readNextRecord(int fd, const RecordKind &kind, void *buffer);

// Time word and stop word of a decoded record.
uint32_t timeWordOf(const void *record, const RecordKind &kind);
uint32_t stopWordOf(const void *record, const RecordKind &kind);

// A record array being filled: count records in use of capacity.
struct RecordBuffer {
  unsigned char *records = nullptr;
  int32_t count = 0;
  int32_t capacity = 0;
};

// Makes room for `more` records after those in use.
void reserveRecords(RecordBuffer &buffer, const RecordKind &kind, int64_t more);

// Appends the selected records of one day file to buffer: one block read
// between the scanned first and last record.
void appendDaysStructs(Day1996 day, const char *path, const RecordKind &kind, SecondsSince1996 lo,
                       SecondsSince1996 stop, RecordBuffer &buffer);

// Ends the array with one zero record and shrinks the block to fit.
void *finishRecordArray(RecordBuffer &buffer, const RecordKind &kind);

}  // namespace l1
