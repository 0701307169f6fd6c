// Retrieval over a synthetic store: 7 days of the four 1-second kinds
// (subsets and summaries of both instruments) and 30 days of a 256-second
// kind.  Each case times getStructs (with the free() of its result) and two
// baselines that read the same selected bytes with one read() per day into
// one block:
//   freshRead  into a block mapped for the call and unmapped after it, so
//              every page is touched for the first time, as the pages of a
//              tool's result array are;
//   warmRead   into a block mapped and touched once before the timing.
// The counters give the seconds per call of each baseline and the ratios
// vsFresh and vsWarm of getStructs to them.  The large blocks of the C
// library's allocator are kept on fresh mappings too (see main), as in a
// tool that calls getStructs once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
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

// One day's part of the selected bytes: the records from the slot of the
// start to the slot of the stop.
struct DayBlock {
  std::string path;
  off_t offset;
  std::size_t bytes;
};

std::vector<DayBlock> selectedBlocks(const Kind &kind, uint32_t start, uint32_t stop) {
  std::vector<DayBlock> blocks;
  for (int day = 0; day < kind.days; ++day) {
    const uint32_t dayStart = march1998 + 86400u * static_cast<uint32_t>(day);
    if (stop < dayStart || start >= dayStart + 86400) continue;
    const uint32_t first = (start > dayStart ? start - dayStart : 0) / kind.period;
    const uint32_t last = ((stop < dayStart + 86399 ? stop : dayStart + 86399) - dayStart) / kind.period;
    blocks.push_back({store().dayFilePath(kind.instrument, 1998, 3, 1 + day, kind.suffix),
                      static_cast<off_t>(32 + first * kind.size), (last - first + 1) * kind.size});
  }
  return blocks;
}

void readBlocks(const std::vector<DayBlock> &blocks, char *into) {
  for (const DayBlock &block : blocks) {
    const int fd = open(block.path.c_str(), O_RDONLY);
    lseek(fd, block.offset, SEEK_SET);
    benchmark::DoNotOptimize(read(fd, into, block.bytes));
    close(fd);
    into += block.bytes;
  }
}

double secondsSince(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Records of the seconds from 03:00:00 of the store's first day on, or from
// firstSecond of that day on.
void retrieve(benchmark::State &state, const Kind &kind, uint32_t seconds, uint32_t firstSecond = 3 * 3600) {
  store();
  const uint32_t start = march1998 + firstSecond;
  const uint32_t stop = start + seconds - 1;
  const std::vector<DayBlock> blocks = selectedBlocks(kind, start, stop);
  std::size_t bytes = 0;
  for (const DayBlock &block : blocks) bytes += block.bytes;

  void *warm = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  std::memset(warm, 1, bytes);
  double freshSeconds = 0;
  double warmSeconds = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    void *records = getStructs(start, stop, kind.name);
    benchmark::DoNotOptimize(records);
    std::free(records);
    state.SetIterationTime(secondsSince(begin));

    begin = std::chrono::steady_clock::now();
    void *fresh = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    readBlocks(blocks, static_cast<char *>(fresh));
    munmap(fresh, bytes);
    freshSeconds += secondsSince(begin);

    begin = std::chrono::steady_clock::now();
    readBlocks(blocks, static_cast<char *>(warm));
    benchmark::ClobberMemory();
    warmSeconds += secondsSince(begin);
  }
  munmap(warm, bytes);
  // getStructs' own time is the benchmark's (manual) time per iteration.
  state.counters["freshRead"] = benchmark::Counter(freshSeconds, benchmark::Counter::kAvgIterations);
  state.counters["warmRead"] = benchmark::Counter(warmSeconds, benchmark::Counter::kAvgIterations);
  state.counters["MBytes"] = static_cast<double>(bytes) / 1e6;
}

// The ratios need getStructs' total time, which only the reporter sees: it
// adds them to each run from the run's manual time and counters.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run> &runs) override {
    std::vector<Run> withRatios = runs;
    for (Run &run : withRatios) {
      const double store = run.GetAdjustedRealTime() / 1e9;  // the cases report nanoseconds
      for (const char *baseline : {"freshRead", "warmRead"}) {
        const auto counter = run.counters.find(baseline);
        if (counter == run.counters.end() || counter->second.value <= 0) continue;
        run.counters[std::string("vs") + (baseline[0] == 'f' ? "Fresh" : "Warm")] = store / counter->second.value;
      }
    }
    ConsoleReporter::ReportRuns(withRatios);
  }
};

}  // namespace

BENCHMARK_CAPTURE(retrieve, second_kind_hour, summary, 3600)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, second_kind_day, summary, 86400)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, second_kind_whole_store, summary, 7 * 86400 - 3 * 3600)->UseManualTime();
// The four 1-second kinds: one day (86400 records) and one week (604800).
BENCHMARK_CAPTURE(retrieve, vam_subset_day, vamSubset, 86400, 0)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, vam_subset_week, vamSubset, 7 * 86400, 0)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, bolm_subset_day, bolmSubset, 86400, 0)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, bolm_subset_week, bolmSubset, 7 * 86400, 0)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, vam_summary_day, summary, 86400, 0)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, vam_summary_week, summary, 7 * 86400, 0)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, bolm_summary_day, bolmSummary, 86400, 0)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, bolm_summary_week, bolmSummary, 7 * 86400, 0)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, period256_kind_hour, hskp, 3600)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, period256_kind_day, hskp, 86400)->UseManualTime();
BENCHMARK_CAPTURE(retrieve, period256_kind_whole_store, hskp, 30 * 86400 - 3 * 3600)->UseManualTime();

int main(int argc, char **argv) {
  // A fixed threshold keeps large blocks on mappings of their own: without
  // it the allocator raises the threshold after the first free() and hands
  // the same warm pages back on every later call, which no tool sees.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
