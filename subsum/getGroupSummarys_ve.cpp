/*
 * Builds an L1_1VamSummary from each record that getGroupSummarys_v returns over the range,
 * through groupLevel11. deriveVamSubsumHead converts the head and copies the cover telltale, and
 * the data bytes are copied unchanged. allocatedMemory keeps the derived array between calls.
 */
#include <cstring>

#include "frame/level11Grouper.hpp"
#include "subsum/subsumGroupers.h"
#include "subsum/subsumHeader.hpp"

L1_1VamSummary *getGroupSummarys_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1VamSummary *allocatedMemory = nullptr;
  return groupLevel11(start, stop, keep, getGroupSummarys_v, "L1VamSummary", "L1_1VamSummary", allocatedMemory,
                      [](const L1VamSummary &in, L1_1VamSummary &out) {
                        deriveVamSubsumHead(in, out);
                        std::memcpy(out.data, in.data, sizeof out.data);
                      });
}
