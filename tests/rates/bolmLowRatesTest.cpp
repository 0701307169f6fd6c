// The second instrument's low-priority rates: decoding, buffer types, the
// four Level 1.1 computations on host-order records, and the Level 1.1
// grouper on a store of day files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "rates/bolmLowRates.h"
#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"

namespace {

// Positions in counterQuality.
enum {
  kLivetim = 0,
  kHelivet = 1,
  kHylivet = 2,
  kNevproc = 8,
  kNrtproc = 9,
  kNrebful = 13,
  kNmacsys = 14,
  kNhdwrej = 15
};

L1_1BolmLowPriorityRate derive(const L1BolmLowPriorityRate &in) {
  L1_1BolmLowPriorityRate out{};
  deriveBolmLowPriorityRate(&in, &out);
  return out;
}

// ------------------------------------------------------------ decoding

TEST(BolmLowRates, UncompressBolmRate) {
  const struct {
    uint32_t stored, count;
  } cases[] = {
      {0, 0},
      {1, 1},
      {1048575, 1048575},
      {1048576, 1048576},  // the largest plain value
      {1048577, 32},
      {1048578, 64},
      {1048576 + 1000, 32000},
      {0xFFFFFFFFu, 0xFDFFFFE0u},  // (0xFFEFFFFF << 5) with the high bits lost
  };
  for (const auto &c : cases) EXPECT_EQ(uncompressBolmRate(c.stored), c.count) << c.stored;
}

TEST(BolmLowRates, FindBolmBufferType) {
  const struct {
    int32_t buffer, type;
  } cases[] = {
      {0, 5},
      {1, 5},
      {3, 0},
      {4, 1},
      {5, 3},
      {21, 2},
      {47, 2},
      {63, 4},
      {-1, 5},
      {64, 5},
      {65, 5},
      {200, 5},
      {std::numeric_limits<int32_t>::min(), 5},
      {std::numeric_limits<int32_t>::max(), 5},
  };
  for (const auto &c : cases) EXPECT_EQ(findBolmBufferType(c.buffer), c.type) << c.buffer;
  const int32_t table[64] = {5, 5, 5, 0, 1, 3, 0, 0, 1, 1, 3, 3, 0, 1, 3, 0, 0, 1, 1, 1, 1, 2,
                             3, 2, 2, 2, 3, 3, 3, 0, 1, 3, 0, 1, 3, 0, 0, 1, 1, 1, 1, 0, 0, 1,
                             1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2, 2, 3, 3, 3, 3, 4};
  for (int32_t b = 0; b < 64; ++b) EXPECT_EQ(findBolmBufferType(b), table[b]) << b;
}

// ------------------------------------------------------------ computations

TEST(BolmLowRates, MiscRatesScaleAndDecodeTheCounters) {
  L1BolmLowPriorityRate in{};
  in.livetim = 1;        // 128 us
  in.helivet = 1;        // 256 us
  in.hylivet = 15625;    // 4 s
  in.trg0rat = 1048577;  // 32 / 64
  in.trg1rat = 6400;
  in.trg01 = 1048576;
  in.ntagint = 384;
  in.nvldint = 1;
  in.nevproc = 0xFFFFFFFFu;  // an unsigned count: 16777215.99609375, rounded to float
  in.nrtproc = 512;
  in.nplxerr = 64;
  in.nbadid = 2;
  in.ncebful = 32;
  in.nrebful = 256;
  in.nmacsys = 768;
  in.nhdwrej = 1048577;  // 32 / 256
  for (int k = 0; k < 16; ++k) in.counterQuality[k] = static_cast<uint8_t>(13 * k + 1);
  L1_1BolmLowPriorityRate out{};
  computeBolmMiscRates(&in, &out);
  EXPECT_EQ(out.livetim, static_cast<float>(128.0 * 1e-6));
  EXPECT_EQ(out.helivet, static_cast<float>(128.0 * 2e-6));
  EXPECT_EQ(out.hylivet, 4.0f);
  EXPECT_EQ(out.trg0rat, 0.5f);
  EXPECT_EQ(out.trg1rat, 100.0f);
  EXPECT_EQ(out.trg01, 16384.0f);
  EXPECT_EQ(out.ntagint, 1.5f);
  EXPECT_EQ(out.nvldint, 0.00390625f);
  EXPECT_EQ(out.nevproc, 16777216.0f);
  EXPECT_EQ(out.nrtproc, 2.0f);
  EXPECT_EQ(out.nplxerr, 0.25f);
  EXPECT_EQ(out.nbadid, 0.0078125f);
  EXPECT_EQ(out.ncebful, 0.125f);
  EXPECT_EQ(out.nrebful, 1.0f);
  EXPECT_EQ(out.nmacsys, 3.0f);
  EXPECT_EQ(out.nhdwrej, 0.125f);
  // Every counter quality byte, nmacsys among them, reaches the Level 1.1 record unchanged.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(out.counterQuality[k], 13 * k + 1) << k;
}

// One record of the edge-case table: what is set, and what the derived
// record then holds.
struct RateCase {
  const char *what;
  std::function<void(L1BolmLowPriorityRate &)> fill;
  std::function<void(const L1_1BolmLowPriorityRate &)> check;
};

// Live times of the cases: livetim 78125 units is 10 s, helivet 31250 units
// 8 s, hylivet 15625 units 4 s.
void liveTimes(L1BolmLowPriorityRate &in) {
  in.livetim = 78125;
  in.helivet = 31250;
  in.hylivet = 15625;
}

std::vector<RateCase> rateCases() {
  return {
      // LT floors at 1e-6: F = 1 / (2 * 1e-6) = 500000 for the singles; the
      // buffers of types 2 to 5 divide by 1e-6 too, buffers 3 (hylivet) and
      // 4 (helivet) by their own live times.
      {"livetim 0",
       [](L1BolmLowPriorityRate &in) {
         liveTimes(in);
         in.livetim = 0;
         in.nhdwrej = 256;  // 1 per second
         in.nrtproc = 512;  // 2 per second
         in.stmco = 3;
         in.g7cd = 5;
         in.nevproc = 256;  // EP 1, nrebful 0: factor 1
         in.evtCount[0] = 2;
         in.evtCount[21] = 1;
         in.evtCount[3] = 8;
         in.bufCount[4] = 4;
         in.bufCount[63] = 4;
       },
       [](const L1_1BolmLowPriorityRate &out) {
         EXPECT_EQ(out.livetim, 0.0f);
         EXPECT_EQ(out.stmco, 1500000.0f);
         EXPECT_EQ(out.g7cd, 2500000.0f);
         EXPECT_EQ(out.stmoff, 0.0f);
         EXPECT_EQ(out.dataRate[0], 2000000.0f);
         EXPECT_EQ(out.dataRate[21], 1000000.0f);
         EXPECT_EQ(out.dataRate[3], 2.0f);
         EXPECT_EQ(out.bufferRate[4], 0.5f);
         EXPECT_EQ(out.bufferRate[63], 4000000.0f);
       }},
      {"nhdwrej 0",
       [](L1BolmLowPriorityRate &in) {
         liveTimes(in);
         in.nrtproc = 512;
         in.stmco = 100;
         in.e1a = 5;
         in.g7cd = 7;
       },
       [](const L1_1BolmLowPriorityRate &out) {
         EXPECT_EQ(out.nhdwrej, 0.0f);
         EXPECT_EQ(out.stmco, 0.0f);
         EXPECT_EQ(out.e1a, 0.0f);
         EXPECT_EQ(out.g7cd, 0.0f);
       }},
      // RT floors at 2^-8: F = 1 / (2^-8 * 10) = 25.6.
      {"nrtproc 0",
       [](L1BolmLowPriorityRate &in) {
         liveTimes(in);
         in.nhdwrej = 256;
         in.stmco = 10;
         in.e1a = 1;
       },
       [](const L1_1BolmLowPriorityRate &out) {
         EXPECT_EQ(out.nrtproc, 0.0f);
         EXPECT_EQ(out.stmco, 256.0f);
         EXPECT_EQ(out.e1a, 25.6f);
       }},
      // EP floors at 2^-8: F = (2^-8 + 2) / 2^-8 = 1 + 256 * 2 = 513.
      {"nevproc 0",
       [](L1BolmLowPriorityRate &in) {
         liveTimes(in);
         in.nrebful = 512;  // 2 per second
         in.evtCount[0] = 10;
         in.bufCount[0] = 20;
         in.evtCount[4] = 8;  // helivet: 513 / 8 * 8
       },
       [](const L1_1BolmLowPriorityRate &out) {
         EXPECT_EQ(out.nevproc, 0.0f);
         EXPECT_EQ(out.dataRate[0], 513.0f);
         EXPECT_EQ(out.bufferRate[0], 1026.0f);
         EXPECT_EQ(out.dataRate[4], 513.0f);
       }},
      // F is 1: each rate is the count over its live time.
      {"nrebful 0",
       [](L1BolmLowPriorityRate &in) {
         liveTimes(in);
         in.nevproc = 1024;
         in.evtCount[21] = 5;
         in.evtCount[3] = 1;
         in.bufCount[21] = 0xFFFFFFFFu;  // unsigned: 429496729.5, rounded to float
       },
       [](const L1_1BolmLowPriorityRate &out) {
         EXPECT_EQ(out.dataRate[21], 0.5f);
         EXPECT_EQ(out.dataRate[3], 0.25f);
         EXPECT_EQ(out.bufferRate[21], 429496736.0f);
       }},
      // Buffers 0 (type 5), 21 (type 2) and 63 (type 4) divide by livetim,
      // 3 (type 0) by hylivet, 4 (type 1) by helivet; F = (4 + 1) / 4.
      {"buffer types",
       [](L1BolmLowPriorityRate &in) {
         liveTimes(in);
         in.nevproc = 1024;
         in.nrebful = 256;
         for (int b : {0, 3, 4, 21, 63}) in.evtCount[b] = 40, in.bufCount[b] = 80;
         in.counterQuality[kLivetim] = 0x01;
         in.counterQuality[kHelivet] = 0x02;
         in.counterQuality[kHylivet] = 0x04;
         in.counterQuality[kNevproc] = 0x08;
         in.counterQuality[kNrebful] = 0x10;
         in.QualityNumberEvents = 0x20;
         in.bufQuality[3] = 0x40;
       },
       [](const L1_1BolmLowPriorityRate &out) {
         const struct {
           int buffer;
           float data, buffer_rate;
           uint8_t dataQuality, bufferQuality;
         } expected[] = {
             {0, 5.0f, 10.0f, 0x39, 0x19},  {3, 12.5f, 25.0f, 0x3c, 0x5c}, {4, 6.25f, 12.5f, 0x3a, 0x1a},
             {21, 5.0f, 10.0f, 0x39, 0x19}, {63, 5.0f, 10.0f, 0x39, 0x19},
         };
         for (const auto &e : expected) {
           EXPECT_EQ(out.dataRate[e.buffer], e.data) << e.buffer;
           EXPECT_EQ(out.bufferRate[e.buffer], e.buffer_rate) << e.buffer;
           EXPECT_EQ(out.dataQuality[e.buffer], e.dataQuality) << e.buffer;
           EXPECT_EQ(out.bufferQuality[e.buffer], e.bufferQuality) << e.buffer;
         }
       }},
      // QualityNumberEvents reaches all 64 data quality bytes and no buffer
      // quality byte; the livetim quality byte every single and the buffers
      // of types 2 to 5 only.
      {"quality propagation",
       [](L1BolmLowPriorityRate &in) {
         in.QualityNumberEvents = 0x80;
         in.counterQuality[kLivetim] = 0x01;
         in.counterQuality[kNrtproc] = 0x02;
         in.counterQuality[kNhdwrej] = 0x04;
         in.counterQuality[kNmacsys] = 0x40;  // no rate depends on nmacsys
         in.singleQuality[47] = 0x10;
       },
       [](const L1_1BolmLowPriorityRate &out) {
         for (int i = 0; i < 48; ++i) EXPECT_EQ(out.singleQuality[i], i == 47 ? 0x17 : 0x07) << i;
         for (int32_t b = 0; b < 64; ++b) {
           const uint8_t live = findBolmBufferType(b) >= 2 ? 0x01 : 0x00;
           EXPECT_EQ(out.dataQuality[b], 0x80 | live) << b;
           EXPECT_EQ(out.bufferQuality[b], live) << b;
         }
         EXPECT_EQ(out.counterQuality[kNmacsys], 0x40);
       }},
  };
}

TEST(BolmLowRates, EdgeCases) {
  for (const RateCase &c : rateCases()) {
    SCOPED_TRACE(c.what);
    L1BolmLowPriorityRate in{};
    c.fill(in);
    c.check(derive(in));
  }
}

// Every single count goes to the single rate of the same name.
TEST(BolmLowRates, SingleRatesKeepTheirNames) {
  L1BolmLowPriorityRate in{};
  liveTimes(in);
  in.nhdwrej = 1280;  // 5 per second
  in.nrtproc = 512;   // 2 per second: F = 5 / (2 * 10) = 0.25
  // Single count i lies at byte 12 + 4i.
  for (int i = 0; i < 48; ++i) {
    const uint32_t count = 4u * static_cast<uint32_t>(i + 1);
    std::memcpy(reinterpret_cast<unsigned char *>(&in) + 12 + 4 * i, &count, sizeof count);
    in.singleQuality[i] = static_cast<uint8_t>(i);
  }
  const L1_1BolmLowPriorityRate out = derive(in);
  EXPECT_EQ(out.stmco, 1.0f);
  EXPECT_EQ(out.z_gt_2ab, 5.0f);
  EXPECT_EQ(out.hor, 12.0f);
  EXPECT_EQ(out.e1a, 17.0f);
  EXPECT_EQ(out.g7ab, 32.0f);
  EXPECT_EQ(out.e1c, 33.0f);
  EXPECT_EQ(out.g7cd, 48.0f);
  for (int i = 0; i < 48; ++i) EXPECT_EQ(out.singleQuality[i], i) << i;
}

// The three bytes after QualityNumberEvents change nothing.
TEST(BolmLowRates, SpareBytesChangeNothing) {
  L1BolmLowPriorityRate in{};
  liveTimes(in);
  in.nhdwrej = 300;
  in.stmco = 9;
  in.evtCount[7] = 3;
  in.bufCount[7] = 4;
  const L1_1BolmLowPriorityRate plain = derive(in);
  std::memset(in.spare, 0xFF, sizeof in.spare);
  const L1_1BolmLowPriorityRate spared = derive(in);
  EXPECT_EQ(std::memcmp(&plain, &spared, sizeof plain), 0);
}

// ------------------------------------------------------------ grouper

constexpr std::size_t kRecordSize = 784;

l1test::RecordBytes storedRate(uint32_t time, uint32_t clock) {
  l1test::RecordBytes r(kRecordSize);
  r.put32(0, clock).put32(4, time).put32(8, 250000);
  r.put32(460, 78125);       // livetim: 10 s
  r.put32(496, 512);         // nrtproc: 2 per second
  r.put32(520, 1280);        // nhdwrej: 5 per second
  r.put32(12, 4);            // stmco: 1 per second
  r.put32(204 + 4 * 5, 30);  // bufCount[5]: 3 per second
  r.put16(524 + 2 * 5, 20);  // evtCount[5]: 2 per second
  r.put8(764 + 14, 0x5a);    // nmacsys quality
  return r;
}

// A day file in slot order up to 12:09:36 (slot 171): from 12:03:00 to
// 12:10:00 the grouper delivers the records at 12:01:04 and 12:05:20.
TEST(BolmLowRates, Level11GrouperDerivesEachRecordAndEndsWithAZeroRecord) {
  l1test::TempStore store;
  std::vector<l1test::RecordBytes> records;
  for (uint32_t k = 0; k <= 171; ++k) records.push_back(storedRate(l1test::kMarch5th1998 + 256 * k, 1000 + k));
  store.writeDayFile('b', 1998, 3, 5, "lp", records);
  const uint32_t start = l1test::kMarch5th1998 + 12 * l1test::kHour + 180;
  const l1test::RunResult result = l1test::runInChild([&] {
    store.exportEnvironment();
    const L1_1BolmLowPriorityRate *rates = getGroupLoRates_be(start, start + 420, 1);
    for (const L1_1BolmLowPriorityRate *r = rates;; ++r) {
      std::printf("%u %u %u %g %g %g %g %02x\n", r->scClock, r->timeStamp, r->microseconds,
                  static_cast<double>(r->livetim), static_cast<double>(r->stmco), static_cast<double>(r->bufferRate[5]),
                  static_cast<double>(r->dataRate[5]), r->counterQuality[14]);
      if (r->timeStamp == 0) break;
    }
    // A range without records: one all-zero record, owned by the caller.
    L1_1BolmLowPriorityRate *none = getGroupLoRates_be(start + l1test::kHour, start + 2 * l1test::kHour, 0);
    const L1_1BolmLowPriorityRate zero{};
    std::printf("%d\n", std::memcmp(none, &zero, sizeof zero));
    std::free(none);
  });
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            "1169 68644865 250000 10 1 3 2 5a\n"
            "1170 68645121 250000 10 1 3 2 5a\n"
            "0 0 0 0 0 0 0 00\n"
            "0\n");
}

}  // namespace
