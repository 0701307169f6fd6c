#include <cstdlib>
#include <cstring>

#include "subsum/subsumGroupers.h"
#include "subsum/subsumHeader.hpp"

L1_1BolmSummary *getGroupSummarys_be(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1BolmSummary *allocatedMemory = nullptr;
  free(allocatedMemory);
  allocatedMemory = nullptr;

  L1BolmSummary *level1 = getGroupSummarys_b(start, stop, 0);
  const auto n = static_cast<std::size_t>(countNonzeroStructsInArray(level1, "L1BolmSummary"));

  auto *records = static_cast<L1_1BolmSummary *>(allocateRecords(n + 1, sizeof(L1_1BolmSummary), "L1_1BolmSummary"));
  for (std::size_t i = 0; i < n; ++i) {
    const L1BolmSummary &in = level1[i];
    L1_1BolmSummary &out = records[i];
    copySubsumHeader(in, out);
    out.MainBusVoltage = cvtSubsumCodeToVolts(in.MainBusVoltage);
    out.BolmCurrent = cvtSubsumCodeToBolmAmperes(in.BolmCurrent);
    convertSubsumTemperatures(in, out);
    std::memcpy(out.hskp, in.hskp, sizeof out.hskp);
  }
  free(level1);

  allocatedMemory = keep ? records : nullptr;
  return records;
}
