#include <cstdlib>

#include "rates/highRates.h"
#include "rates/uncompressVamValue.h"
#include "store/records/L1VamCommandTable.h"

namespace {

constexpr int rateCount = 18;
// Command tables are fetched up to this long after the last rate record.
constexpr SecondsSince1996 tableReach = 3840;
// How far before the first rate record the second fetch looks for a table.
constexpr SecondsSince1996 twoDays = 172800;

// Rate definitions of one command table, with their companions and scales.
struct TableRates {
  uint32_t definition[rateCount];
  uint8_t companion[rateCount];
  double scale[rateCount];
};

TableRates ratesOf(const L1VamCommandTable &table) {
  TableRates rates;
  for (int i = 0; i < rateCount; ++i) {
    rates.definition[i] = static_cast<uint32_t>(table.hiprcmd[2 * i]) * 65536u + table.hiprcmd[2 * i + 1];
    rates.companion[i] =
        static_cast<uint8_t>(table.companion.hiprcmd[2 * i] | table.companion.hiprcmd[2 * i + 1]);
    rates.scale[i] = scaleVamHighPriorityRate(rates.definition[i]);
  }
  return rates;
}

void fill(L1_1VamHighPriorityRate &out, const L1VamHighPriorityRate &in, const L1VamCommandTable &table,
          const TableRates &rates) {
  out.scClock = in.scClock;
  out.timeStamp = in.timeStamp;
  out.microseconds = in.microseconds;
  out.coinmsk = table.coinmsk;
  out.coinmskCompanion = table.companion.coinmsk;
  for (int i = 0; i < rateCount; ++i) {
    out.rate[i] = static_cast<float>(rates.scale[i] * static_cast<double>(uncompressVamValue(in.rate[i])));
    out.rateDef[i] = rates.definition[i];
    out.quality[i] = in.quality[i];
    out.rateCompanion[i] = rates.companion[i];
  }
}

}  // namespace

extern "C" L1_1VamHighPriorityRate *getGroupHiRates_ve(SecondsSince1996 start, SecondsSince1996 stop, int keep) {
  static L1_1VamHighPriorityRate *allocatedMemory = nullptr;
  free(allocatedMemory);
  allocatedMemory = nullptr;

  L1VamHighPriorityRate *level1 = getGroupHiRates_v(start, stop, 0);
  const auto n = static_cast<std::size_t>(countNonzeroStructsInArray(level1, "L1VamHighPriorityRate"));
  auto *rates = static_cast<L1_1VamHighPriorityRate *>(
      allocateRecords(n + 1, sizeof(L1_1VamHighPriorityRate), "L1_1VamHighPriorityRate"));
  allocatedMemory = keep ? rates : nullptr;
  if (n == 0) {
    free(level1);
    return rates;
  }

  const SecondsSince1996 first = level1[0].timeStamp;
  const SecondsSince1996 end = level1[n - 1].timeStamp + tableReach;
  // The tables are retrieved without the final trimming, which would drop
  // the last one while it is still in force at end: the records from its
  // begin on are named by it.
  const auto tablesFrom = [end](SecondsSince1996 from) {
    return static_cast<L1VamCommandTable *>(getStructsUntrimmed(from, end, "L1VamCommandTable"));
  };
  L1VamCommandTable *tables = tablesFrom(first);
  if (tables[0].startTime == 0 || tables[0].startTime > first) {
    // No table in force at the first record: look two days further back.
    // A first record within two days of the epoch looks back to the epoch.
    free(tables);
    tables = tablesFrom(first >= twoDays ? first - twoDays : 0);
  }
  const auto m = static_cast<std::size_t>(countNonzeroStructsInArray(tables, "L1VamCommandTable"));
  if (m == 0) {
    free(level1);
    free(tables);
    return rates;
  }

  // Every table k is in force up to the begin of its successor; the
  // terminating table begins just after the fetched range.
  tables[m].startTime = end + 1;
  std::size_t r = 0;
  for (std::size_t k = 0; k < m; ++k) {
    const TableRates tableRates = ratesOf(tables[k]);
    const SecondsSince1996 successorBegin = tables[k + 1].startTime;
    while (level1[r].timeStamp != 0 && level1[r].timeStamp < successorBegin) {
      fill(rates[r], level1[r], tables[k], tableRates);
      ++r;
    }
  }
  free(level1);
  free(tables);
  return rates;
}
