#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

#include "store/storeInternal.hpp"

namespace {

template <typename Word>
Word swapWord(Word v) {
  if constexpr (sizeof(Word) == 2) return __builtin_bswap16(v);
  if constexpr (sizeof(Word) == 4) return __builtin_bswap32(v);
  if constexpr (sizeof(Word) == 8) return __builtin_bswap64(v);
}

template <typename Word, std::size_t count>
void swapRun(unsigned char *element) {
  for (unsigned char *end = element + count * sizeof(Word); element < end; element += sizeof(Word)) {
    Word word;
    std::memcpy(&word, element, sizeof word);
    word = swapWord(word);
    std::memcpy(element, &word, sizeof word);
  }
}

template <std::size_t width>
using WordOf = std::conditional_t<width == 2, uint16_t, std::conditional_t<width == 4, uint32_t, uint64_t>>;

// The runs of catalogue kind K as a constant array, so that its decoder
// knows every offset, width and count when it is compiled.
template <std::size_t K>
constexpr auto runsOfKind() {
  std::array<l1::FieldRun, l1::catalogue[K].layout.size()> runs{};
  for (std::size_t i = 0; i < runs.size(); ++i) runs[i] = l1::catalogue[K].layout[i];
  return runs;
}

// Turns one record of catalogue kind K into host order: the kind's runs are
// compiled into straight swaps, so no run table is walked per record.
template <std::size_t K>
inline void decodeOne(unsigned char *record) {
  if constexpr (std::endian::native == std::endian::little) {
    static constexpr auto runs = runsOfKind<K>();
    [record]<std::size_t... R>(std::index_sequence<R...>) {
      (swapRun<WordOf<runs[R].width>, runs[R].count>(record + runs[R].offset), ...);
    }(std::make_index_sequence<runs.size()>{});
  }
}

template <std::size_t K>
void decodeKind(unsigned char *records, std::size_t n) {
  constexpr std::size_t size = static_cast<std::size_t>(l1::catalogue[K].size);
  for (unsigned char *end = records + n * size; records < end; records += size) decodeOne<K>(records);
}

// Decodes n records of kind K and keeps, in order at the front, those whose
// time word is greater than lo and not 0xFFFFFFFF; returns their number.
template <std::size_t K>
std::size_t decodeAndSelectKind(unsigned char *records, std::size_t n, uint32_t lo) {
  constexpr const l1::RecordKind &kind = l1::catalogue[K];
  constexpr std::size_t size = static_cast<std::size_t>(kind.size);
  unsigned char *kept = records;
  for (unsigned char *record = records, *end = records + n * size; record < end; record += size) {
    decodeOne<K>(record);
    const uint32_t time = l1::timeWordOf(record, kind);
    if (time > lo && time != 0xFFFFFFFFu) {
      if (kept != record) std::memcpy(kept, record, size);
      kept += size;
    }
  }
  return static_cast<std::size_t>(kept - records) / size;
}

template <std::size_t... K>
constexpr auto decoderTable(std::index_sequence<K...>) {
  struct Decoders {
    void (*decode)(unsigned char *, std::size_t);
    std::size_t (*decodeAndSelect)(unsigned char *, std::size_t, uint32_t);
  };
  return std::array<Decoders, sizeof...(K)>{Decoders{&decodeKind<K>, &decodeAndSelectKind<K>}...};
}

constexpr auto decoders = decoderTable(std::make_index_sequence<std::size(l1::catalogue)>{});

}  // namespace

namespace l1 {

// Day files hold big-endian records; every multi-byte element named by the
// kind's layout is turned into host order in place.  The kind is an entry
// of the catalogue (every kind the store handles comes from its lookups).
void decodeRecords(void *records, std::size_t n, const RecordKind &kind) {
  decoders[static_cast<std::size_t>(&kind - std::begin(catalogue))].decode(static_cast<unsigned char *>(records), n);
}

void decodeRecord(void *record, const RecordKind &kind) { decodeRecords(record, 1, kind); }

std::size_t decodeAndSelectRecords(void *records, std::size_t n, SecondsSince1996 lo, const RecordKind &kind) {
  return decoders[static_cast<std::size_t>(&kind - std::begin(catalogue))].decodeAndSelect(
      static_cast<unsigned char *>(records), n, lo);
}

}  // namespace l1
