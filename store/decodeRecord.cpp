#include <bit>
#include <cstring>

#include "store/storeInternal.hpp"

namespace {

template <typename Word, Word (*swap)(Word)>
void swapRun(unsigned char *element, std::size_t count) {
  for (unsigned char *end = element + count * sizeof(Word); element < end; element += sizeof(Word)) {
    Word word;
    std::memcpy(&word, element, sizeof word);
    word = swap(word);
    std::memcpy(element, &word, sizeof word);
  }
}

uint16_t swap16(uint16_t v) { return __builtin_bswap16(v); }
uint32_t swap32(uint32_t v) { return __builtin_bswap32(v); }
uint64_t swap64(uint64_t v) { return __builtin_bswap64(v); }

}  // namespace

namespace l1 {

// Day files hold big-endian records; every multi-byte element named by the
// kind's layout is turned into host order in place.
void decodeRecord(void *record, const RecordKind &kind) {
  if constexpr (std::endian::native == std::endian::big) return;
  unsigned char *bytes = static_cast<unsigned char *>(record);
  for (const FieldRun &run : kind.layout) {
    unsigned char *first = bytes + run.offset;
    switch (run.width) {
      case 2:
        swapRun<uint16_t, swap16>(first, run.count);
        break;
      case 4:
        swapRun<uint32_t, swap32>(first, run.count);
        break;
      case 8:
        swapRun<uint64_t, swap64>(first, run.count);
        break;
    }
  }
}

}  // namespace l1
