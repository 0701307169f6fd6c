/*
 * Builds an L1_1VamSubset from each record that getGroupSubsets_v returns over the range, through
 * groupLevel11. deriveVamSubsumHead converts the head and copies the cover telltale, and the data
 * bytes are copied unchanged. allocatedMemory holds the derived array between calls.
 */
#include <cstring>

#include "frame/level11Grouper.hpp"
#include "subsum/subsumGroupers.h"
#include "subsum/subsumHeader.hpp"

L1_1VamSubset *getGroupSubsets_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1VamSubset *allocatedMemory = nullptr;
  return groupLevel11(start, stop, keep, getGroupSubsets_v, "L1VamSubset", "L1_1VamSubset", allocatedMemory,
                      [](const L1VamSubset &in, L1_1VamSubset &out) {
                        deriveVamSubsumHead(in, out);
                        std::memcpy(out.data, in.data, sizeof out.data);
                      });
}
