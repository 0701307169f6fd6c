#include <cstdlib>
#include <cstring>

#include "subsum/subsumGroupers.h"
#include "subsum/subsumHeader.hpp"

L1_1BolmSubset *getGroupSubsets_be(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1BolmSubset *allocatedMemory = nullptr;
  free(allocatedMemory);
  allocatedMemory = nullptr;

  L1BolmSubset *level1 = getGroupSubsets_b(start, stop, 0);
  const auto n = static_cast<std::size_t>(countNonzeroStructsInArray(level1, "L1BolmSubset"));

  auto *records = static_cast<L1_1BolmSubset *>(allocateRecords(n + 1, sizeof(L1_1BolmSubset), "L1_1BolmSubset"));
  for (std::size_t i = 0; i < n; ++i) {
    const L1BolmSubset &in = level1[i];
    L1_1BolmSubset &out = records[i];
    copySubsumHeader(in, out);
    out.MainBusVoltage = cvtSubsumCodeToVolts(in.MainBusVoltage);
    out.BolmCurrent = cvtSubsumCodeToBolmAmperes(in.BolmCurrent);
    convertSubsumTemperatures(in, out);
    std::memcpy(out.data, in.data, sizeof out.data);
  }
  free(level1);

  allocatedMemory = keep ? records : nullptr;
  return records;
}
