/*
 * Builds an L1_1BolmSummary from each record that getGroupSummarys_b returns over the range,
 * through groupLevel11. deriveBolmSubsumHead converts the head to engineering units and the three
 * hskp bytes are copied unchanged. allocatedMemory keeps the derived array from one call to the
 * next.
 */
#include <cstring>

#include "frame/level11Grouper.hpp"
#include "subsum/subsumGroupers.h"
#include "subsum/subsumHeader.hpp"

L1_1BolmSummary *getGroupSummarys_be(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1BolmSummary *allocatedMemory = nullptr;
  return groupLevel11(start, stop, keep, getGroupSummarys_b, "L1BolmSummary", "L1_1BolmSummary", allocatedMemory,
                      [](const L1BolmSummary &in, L1_1BolmSummary &out) {
                        deriveBolmSubsumHead(in, out);
                        std::memcpy(out.hskp, in.hskp, sizeof out.hskp);
                      });
}
