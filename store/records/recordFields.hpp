// The C++ side of the record field lists (level1Record.h): each field's
// place and element width, and the runs of multi-byte elements that a record
// kind's byte-order conversion walks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace l1 {

// count elements of width bytes each, from offset: the unit of byte-order
// conversion.
struct FieldRun {
  uint32_t offset;
  uint32_t width;  // 2, 4 or 8
  uint32_t count;
};

struct Field {
  std::size_t offset;
  std::size_t bytes;         // the whole field, all array elements
  std::size_t elementBytes;  // one element
  std::size_t width;         // byte-order unit: 1, 2, 4 or 8; 0 for a nested record
  std::span<const Field> nested;
};

// The field list of a record or nested record; defined by L1_NESTED.
template <typename Record>
struct RecordFields;

template <typename Element>
constexpr Field fieldOf(std::size_t offset, std::size_t bytes) {
  if constexpr (std::is_arithmetic_v<Element>) {
    static_assert(sizeof(Element) == 1 || sizeof(Element) == 2 || sizeof(Element) == 4 || sizeof(Element) == 8);
    return {offset, bytes, sizeof(Element), sizeof(Element), {}};
  } else {
    return {offset, bytes, sizeof(Element), 0, RecordFields<Element>::list};
  }
}

// True when the fields follow each other without a gap and fill size bytes.
constexpr bool fieldsArePacked(std::span<const Field> fields, std::size_t size) {
  std::size_t at = 0;
  for (const Field &field : fields) {
    if (field.offset != at) return false;
    at += field.bytes;
  }
  return at == size;
}

// Appends the runs of fields placed at base to runs (or only counts them
// when runs is null); neighbouring runs of one width are merged.
constexpr void appendRuns(std::span<const Field> fields, std::size_t base, FieldRun *runs, std::size_t &n) {
  for (const Field &field : fields) {
    const std::size_t at = base + field.offset;
    if (field.width == 0) {
      for (std::size_t i = 0; i < field.bytes / field.elementBytes; ++i)
        appendRuns(field.nested, at + i * field.elementBytes, runs, n);
    } else if (field.width > 1) {
      const auto count = static_cast<uint32_t>(field.bytes / field.width);
      const bool extends = n > 0 && runs != nullptr && runs[n - 1].width == field.width &&
                           runs[n - 1].offset + runs[n - 1].width * runs[n - 1].count == at;
      if (extends) {
        runs[n - 1].count += count;
      } else if (runs != nullptr) {
        runs[n++] = {static_cast<uint32_t>(at), static_cast<uint32_t>(field.width), count};
      } else {
        ++n;
      }
    }
  }
}

template <typename Record>
constexpr std::size_t runBound() {
  std::size_t n = 0;
  appendRuns(RecordFields<Record>::list, 0, nullptr, n);
  return n;
}

template <typename Record>
struct RecordRuns {
  std::array<FieldRun, runBound<Record>()> runs{};
  std::size_t count = 0;
};

template <typename Record>
constexpr RecordRuns<Record> makeRuns() {
  RecordRuns<Record> result;
  appendRuns(RecordFields<Record>::list, 0, result.runs.data(), result.count);
  return result;
}

template <typename Record>
inline constexpr RecordRuns<Record> recordRuns = makeRuns<Record>();

// The byte-order runs of a record kind whose struct is size bytes; a struct
// of another size fails the constant evaluation, so the build.
template <typename Record>
constexpr std::span<const FieldRun> runsOf(std::size_t size) {
  if (sizeof(Record) != size) throw "the record's field list does not add up to the catalogue's size";
  return {recordRuns<Record>.runs.data(), recordRuns<Record>.count};
}

}  // namespace l1
