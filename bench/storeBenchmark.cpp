// Retrieval over a synthetic store: 7 days of the four 1-second kinds
// (subsets and summaries of both instruments) and 30 days of a 256-second
// kind.  Each case times getStructs and, for comparison, plain read() calls
// of the same selected bytes; the "vsRead" counter is the ratio of the two.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "store/l1store.h"
#include "tests/support/dayStore.hpp"

namespace {

constexpr uint32_t march1998 = 68256001;  // 1998-03-01 00:00:00

struct Kind {
  const char *name;
  char instrument;
  const char *suffix;
  std::size_t size;
  uint32_t period;
  int days;
};
constexpr Kind summary{"L1VamSummary", 'v', "sum", 28, 1, 7};
constexpr Kind vamSubset{"L1VamSubset", 'v', "sub", 272, 1, 7};
constexpr Kind bolmSubset{"L1BolmSubset", 'b', "sub", 80, 1, 7};
constexpr Kind bolmSummary{"L1BolmSummary", 'b', "sum", 24, 1, 7};
constexpr Kind hskp{"L1VamHskp", 'v', "hsk", 152, 256, 30};

const l1test::TempStore &store() {
  static const l1test::TempStore &instance = [] () -> const l1test::TempStore & {
    static l1test::TempStore s;
    for (const Kind &kind : {summary, vamSubset, bolmSubset, bolmSummary, hskp}) {
      for (int day = 0; day < kind.days; ++day) {
        std::vector<l1test::RecordBytes> records;
        const uint32_t dayStart = march1998 + 86400u * static_cast<uint32_t>(day);
        for (uint32_t t = 0; t < 86400; t += kind.period) {
          l1test::RecordBytes record(kind.size);
          record.put32(0, t).put32(4, dayStart + t);
          records.push_back(record);
        }
        s.writeDayFile(kind.instrument, 1998, 3, 1 + day, kind.suffix, records);
      }
    }
    s.exportEnvironment();
    return s;
  }();
  return instance;
}

// The same bytes with plain reads: for each day, one read of the records
// from start to stop of that day into fresh memory, as retrieval returns.
double plainReadSeconds(const Kind &kind, uint32_t start, uint32_t stop) {
  const auto begin = std::chrono::steady_clock::now();
  for (int day = 0; day < kind.days; ++day) {
    const uint32_t dayStart = march1998 + 86400u * static_cast<uint32_t>(day);
    if (stop < dayStart || start >= dayStart + 86400) continue;
    const uint32_t first = (start > dayStart ? start - dayStart : 0) / kind.period;
    const uint32_t last = ((stop < dayStart + 86399 ? stop : dayStart + 86399) - dayStart) / kind.period;
    const std::size_t bytes = (last - first + 1) * kind.size;
    char *buffer = static_cast<char *>(std::malloc(bytes));
    const int fd = open(store().dayFilePath(kind.instrument, 1998, 3, 1 + day, kind.suffix).c_str(), O_RDONLY);
    lseek(fd, 32 + first * kind.size, SEEK_SET);
    benchmark::DoNotOptimize(read(fd, buffer, bytes));
    close(fd);
    std::free(buffer);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Records of the seconds from 03:00:00 of the store's first day on, or from
// firstSecond of that day on.
void retrieve(benchmark::State &state, const Kind &kind, uint32_t seconds, uint32_t firstSecond = 3 * 3600) {
  store();
  const uint32_t start = march1998 + firstSecond;
  const uint32_t stop = start + seconds - 1;
  double storeSeconds = 0;
  double readSeconds = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    void *records = getStructs(start, stop, kind.name);
    benchmark::DoNotOptimize(records);
    std::free(records);
    storeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    readSeconds += plainReadSeconds(kind, start, stop);
  }
  state.counters["vsRead"] = storeSeconds / readSeconds;
}

}  // namespace

BENCHMARK_CAPTURE(retrieve, second_kind_hour, summary, 3600);
BENCHMARK_CAPTURE(retrieve, second_kind_day, summary, 86400);
BENCHMARK_CAPTURE(retrieve, second_kind_whole_store, summary, 7 * 86400 - 3 * 3600);
// The four 1-second kinds: one day (86400 records) and one week (604800).
BENCHMARK_CAPTURE(retrieve, vam_subset_day, vamSubset, 86400, 0);
BENCHMARK_CAPTURE(retrieve, vam_subset_week, vamSubset, 7 * 86400, 0);
BENCHMARK_CAPTURE(retrieve, bolm_subset_day, bolmSubset, 86400, 0);
BENCHMARK_CAPTURE(retrieve, bolm_subset_week, bolmSubset, 7 * 86400, 0);
BENCHMARK_CAPTURE(retrieve, vam_summary_day, summary, 86400, 0);
BENCHMARK_CAPTURE(retrieve, vam_summary_week, summary, 7 * 86400, 0);
BENCHMARK_CAPTURE(retrieve, bolm_summary_day, bolmSummary, 86400, 0);
BENCHMARK_CAPTURE(retrieve, bolm_summary_week, bolmSummary, 7 * 86400, 0);
BENCHMARK_CAPTURE(retrieve, period256_kind_hour, hskp, 3600);
BENCHMARK_CAPTURE(retrieve, period256_kind_day, hskp, 86400);
BENCHMARK_CAPTURE(retrieve, period256_kind_whole_store, hskp, 30 * 86400 - 3 * 3600);

BENCHMARK_MAIN();
