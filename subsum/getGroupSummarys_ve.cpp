#include <cstdlib>
#include <cstring>

#include "subsum/subsumGroupers.h"
#include "subsum/subsumHeader.hpp"

L1_1VamSummary *getGroupSummarys_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1VamSummary *allocatedMemory = nullptr;
  free(allocatedMemory);
  allocatedMemory = nullptr;

  L1VamSummary *level1 = getGroupSummarys_v(start, stop, 0);
  const auto n = static_cast<std::size_t>(countNonzeroStructsInArray(level1, "L1VamSummary"));

  auto *records = static_cast<L1_1VamSummary *>(allocateRecords(n + 1, sizeof(L1_1VamSummary), "L1_1VamSummary"));
  for (std::size_t i = 0; i < n; ++i) {
    const L1VamSummary &in = level1[i];
    L1_1VamSummary &out = records[i];
    copySubsumHeader(in, out);
    out.MainBusVoltage = cvtSubsumCodeToVolts(in.MainBusVoltage);
    out.VamCurrent = cvtSubsumCodeToVamAmperes(in.VamCurrent);
    convertSubsumTemperatures(in, out);
    out.VamCoverTelltale = in.VamCoverTelltale;
    std::memcpy(out.data, in.data, sizeof out.data);
  }
  free(level1);

  allocatedMemory = keep ? records : nullptr;
  return records;
}
