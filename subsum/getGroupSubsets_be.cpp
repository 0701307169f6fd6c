/*
 * Builds an L1_1BolmSubset from each record that getGroupSubsets_b returns over the range, through
 * groupLevel11. deriveBolmSubsumHead converts the head to engineering units and the telemetry
 * bytes are copied unchanged. allocatedMemory keeps the derived array from one call to the next.
 */
#include <cstring>

#include "frame/level11Grouper.hpp"
#include "subsum/subsumGroupers.h"
#include "subsum/subsumHeader.hpp"

L1_1BolmSubset *getGroupSubsets_be(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1BolmSubset *allocatedMemory = nullptr;
  return groupLevel11(start, stop, keep, getGroupSubsets_b, "L1BolmSubset", "L1_1BolmSubset", allocatedMemory,
                      [](const L1BolmSubset &in, L1_1BolmSubset &out) {
                        deriveBolmSubsumHead(in, out);
                        std::memcpy(out.data, in.data, sizeof out.data);
                      });
}
