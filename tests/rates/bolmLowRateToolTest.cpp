// The three Bolm low-priority rate tools end to end: stored (big-endian) day
// files in, printed blocks out, through the real tool binaries.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/dates.hpp"
#include "tests/support/dayStore.hpp"
#include "tests/support/printedLines.hpp"

namespace {

using l1test::concat;

using l1test::RecordBytes;

// Byte offsets of the stored record.
constexpr std::size_t kRecordSize = 784;
// Each block starts where the one before ends: 12 + 4 * 48 = 204, 204 + 4 * 64 = 460, 460 + 4 * 16
// = 524, 524 + 2 * 64 = 652, 652 + 48 = 700, 700 + 64 = 764, 764 + 16 = 780, which leaves four
// bytes to the record size.
constexpr std::size_t kSingles = 12;    // + 4i
constexpr std::size_t kBufCount = 204;  // + 4b
constexpr std::size_t kCounters = 460;  // + 4k, livetim to nhdwrej
constexpr std::size_t kEvtCount = 524;  // + 2b
constexpr std::size_t kSingleQuality = 652;
constexpr std::size_t kBufQuality = 700;
constexpr std::size_t kCounterQuality = 764;
constexpr std::size_t kQualityNumberEvents = 780;

// Seconds between stamped records; record k lands at k * 256 seconds past midnight, so slot 169 is
// 43264 s, or 12:01:04.
constexpr uint32_t kPeriod = 256;

// Counts chosen so that every derived value is exact: live times 10, 8 and
// 4 s; nhdwrej 5 and nrtproc 2 per second make single rate i equal i + 1;
// nevproc 4 and nrebful 1 per second make the buffer factor 1.25.
RecordBytes rateRecord(uint32_t time, uint32_t clock) {
  RecordBytes r(kRecordSize);
  // Clock at offset 0, time at 4 and microseconds at 8; 500000 gives the .500000 in every expected
  // title.
  r.put32(0, clock).put32(4, time).put32(8, 500000);
  // Single i is stored as 4(i + 1), so stmco (i = 0) prints 4 and gh (i = 9) prints 40 in the
  // Level 1 block.
  for (uint32_t i = 0; i < 48; ++i) r.put32(kSingles + 4 * i, 4 * (i + 1));
  // Buffer b holds 8b in bufCount and 8(b + 1) in evtCount, so buffer 16 prints 136 and 128.
  for (uint32_t b = 0; b < 64; ++b)
    r.put32(kBufCount + 4 * b, 8 * b).put16(kEvtCount + 2 * b, static_cast<uint16_t>(8 * (b + 1)));
  // Stored order is livetim, helivet, hylivet, trg0rat, trg1rat, trg01, ntagint, nvldint, nevproc,
  // nrtproc, nplxerr, nbadid, ncebful, nrebful, nmacsys, nhdwrej; as printed, 1048577 shows as 32
  // while 1048576 shows unchanged.
  const uint32_t counters[16] = {78125, 31250, 15625, 1048577, 6400, 1048576, 2560, 512,
                                 1024,  512,   64,    0,       32,   256,     768,  1280};
  for (uint32_t k = 0; k < 16; ++k) r.put32(kCounters + 4 * k, counters[k]);
  // 0x02 shows beside gh in Level 1; in the Level 1.1 single block every single quality also
  // carries 0x10, so gh prints 12.
  r.put8(kSingleQuality + 9, 0x02);  // gh
  // Buffer 63's quality prints 01 in Level 1 and 21 in the Level 1.1 Buffer table.
  r.put8(kBufQuality + 63, 0x01);
  r.put8(kCounterQuality + 1, 0x04).put8(kCounterQuality + 2, 0x08);        // helivet, hylivet
  r.put8(kCounterQuality + 8, 0x20).put8(kCounterQuality + 9, 0x10);        // nevproc, nrtproc
  r.put8(kCounterQuality + 14, 0x5a);                                       // nmacsys
  // 0x40 is printed on the Level 1 buffer block's second line; the spare byte 0xff appears in no
  // expected line.
  r.put8(kQualityNumberEvents, 0x40).put8(kQualityNumberEvents + 1, 0xff);  // and a spare byte
  return r;
}

// The printed blocks of rateRecord at 12:01:04 with clock 1169.
const std::vector<std::string> kLevel1Single{
    "BOLM Low Priority Rates - 05-Mar-1998 12:01:04.500000    S/C Clock: 0000001169 ",
    "",
    " livetim:   78125 00     ntagint:   2560 00     nmacsys:    768 5a ",
    " helivet:   31250 04     nvldint:    512 00       stmco:      4 00 ",
    " hylivet:   15625 08     nevproc:   1024 20      stmoff:      8 00 ",
    " trg0rat:      32 00     nrtproc:    512 10      hazard:     36 00 ",
    " trg1rat:    6400 00     nplxerr:     64 00          gh:     40 02 ",
    "   trg01: 1048576 00      nbadid:      0 00         mor:     44 00 ",
    " nhdwrej:    1280 00     ncebful:     32 00         hor:     48 00 ",
    "                         nrebful:    256 00 ",
    "",
    "   e1a:     68 00     g2ab:    108 00        e1c:    132 00     g2cd:    172 00 ",
    "   e1b:     72 00     g3ab:    112 00        e1d:    136 00     g3cd:    176 00 ",
    "  e2ab:     76 00     g4ab:    116 00       e2cd:    140 00     g4cd:    180 00 ",
    "  e3ab:     80 00     g5ab:    120 00       e3cd:    144 00     g5cd:    184 00 ",
    "  e4ab:     84 00     g6ab:    124 00       e4cd:    148 00     g6cd:    188 00 ",
    "  e5ab:     88 00     g7ab:    128 00       e5cd:    152 00     g7cd:    192 00 ",
    "  e6ab:     92 00   adc2ab:     52 00       e6cd:    156 00   adc2cd:     60 00 ",
    "  e7ab:     96 00   mnrgab:     56 00       e7cd:    160 00   mnrgcd:     64 00 ",
    "  e8ab:    100 00     z1ab:     12 00       e8cd:    164 00     z1cd:     24 00 ",
    "  e9ab:    104 00     z2ab:     16 00       e9cd:    168 00     z2cd:     28 00 ",
    "                  z_gt_2ab:     20 00                       z_gt_2cd:     32 00 ",
};
// Twenty lines; buffer 63 in row 15, fourth column, carries the 01 quality.
const std::vector<std::string> kLevel1Buffer{
    "BOLM Low Priority Rates - 05-Mar-1998 12:01:04.500000    S/C Clock: 0000001169 ",
    " QualityNumberEvents: 40 ",
    "",
    "     Evt Buf  Q           Evt Buf  Q           Evt Buf  Q           Evt Buf  Q",
    "  0    8   0 00       16  136 128 00       32  264 256 00       48  392 384 00 ",
    "  1   16   8 00       17  144 136 00       33  272 264 00       49  400 392 00 ",
    "  2   24  16 00       18  152 144 00       34  280 272 00       50  408 400 00 ",
    "  3   32  24 00       19  160 152 00       35  288 280 00       51  416 408 00 ",
    "  4   40  32 00       20  168 160 00       36  296 288 00       52  424 416 00 ",
    "  5   48  40 00       21  176 168 00       37  304 296 00       53  432 424 00 ",
    "  6   56  48 00       22  184 176 00       38  312 304 00       54  440 432 00 ",
    "  7   64  56 00       23  192 184 00       39  320 312 00       55  448 440 00 ",
    "  8   72  64 00       24  200 192 00       40  328 320 00       56  456 448 00 ",
    "  9   80  72 00       25  208 200 00       41  336 328 00       57  464 456 00 ",
    " 10   88  80 00       26  216 208 00       42  344 336 00       58  472 464 00 ",
    " 11   96  88 00       27  224 216 00       43  352 344 00       59  480 472 00 ",
    " 12  104  96 00       28  232 224 00       44  360 352 00       60  488 480 00 ",
    " 13  112 104 00       29  240 232 00       45  368 360 00       61  496 488 00 ",
    " 14  120 112 00       30  248 240 00       46  376 368 00       62  504 496 00 ",
    " 15  128 120 00       31  256 248 00       47  384 376 00       63  512 504 01 ",
};
// Single rates read i + 1, so stmco prints 1.00 and gh prints 10.00; the counter rates follow from
// the live times and per-second counts given above rateRecord.
const std::vector<std::string> kLevel11Single{
    "BOLM Low Priority Rates - 05-Mar-1998 12:01:04.500000    S/C Clock: 0000001169 ",
    "",
    " livetim:  10.000 00     ntagint:  10.00 00     nmacsys:   3.00 5a ",
    " helivet:   8.000 04     nvldint:   2.00 00       stmco:   1.00 10 ",
    " hylivet:   4.000 08     nevproc:   4.00 20      stmoff:   2.00 10 ",
    " trg0rat:    0.50 00     nrtproc:   2.00 10      hazard:   9.00 10 ",
    " trg1rat:  100.00 00     nplxerr:  0.250 00          gh:  10.00 12 ",
    "   trg01:16384.00 00      nbadid:   0.00 00         mor:  11.00 10 ",
    " nhdwrej:     5.0 00     ncebful:  0.125 00         hor:  12.00 10 ",
    "                         nrebful:  1.000 00 ",
    "",
    "   e1a:  17.00 10     g2ab:  27.00 10        e1c:  33.00 10     g2cd:  43.00 10 ",
    "   e1b:  18.00 10     g3ab:  28.00 10        e1d:  34.00 10     g3cd:  44.00 10 ",
    "  e2ab:  19.00 10     g4ab:  29.00 10       e2cd:  35.00 10     g4cd:  45.00 10 ",
    "  e3ab:  20.00 10     g5ab:  30.00 10       e3cd:  36.00 10     g5cd:  46.00 10 ",
    "  e4ab:  21.00 10     g6ab:  31.00 10       e4cd:  37.00 10     g6cd:  47.00 10 ",
    "  e5ab:  22.00 10     g7ab:  32.00 10       e5cd:  38.00 10     g7cd:  48.00 10 ",
    "  e6ab:  23.00 10   adc2ab:  13.00 10       e6cd:  39.00 10   adc2cd:  15.00 10 ",
    "  e7ab:  24.00 10   mnrgab:  14.00 10       e7cd:  40.00 10   mnrgcd:  16.00 10 ",
    "  e8ab:  25.00 10     z1ab:  3.000 10       e8cd:  41.00 10     z1cd:  6.000 10 ",
    "  e9ab:  26.00 10     z2ab:  4.000 10       e9cd:  42.00 10     z2cd:  7.000 10 ",
    "                  z_gt_2ab:  5.000 10                       z_gt_2cd:  8.000 10 ",
};
// Thirty-seven lines: a Buffer table and a Data table of 16 rows each, with a header over each
// table.
const std::vector<std::string> kLevel11Buffer{
    "BOLM Low Priority Rates - 05-Mar-1998 12:01:04.500000    S/C Clock: 0000001169 ",
    "",
    "    Buffer(c/s)          Buffer(c/s)          Buffer(c/s)          Buffer(c/s)",
    "  0    0.000 20       16   40.000 28       32   80.000 28       48   48.000 20 ",
    "  1    1.000 20       17   21.250 24       33   41.250 24       49   49.000 20 ",
    "  2    2.000 20       18   22.500 24       34   34.000 20       50   50.000 20 ",
    "  3    7.500 28       19   23.750 24       35   87.500 28       51   51.000 20 ",
    "  4    5.000 24       20   25.000 24       36   90.000 28       52   52.000 20 ",
    "  5    5.000 20       21   21.000 20       37   46.250 24       53   53.000 20 ",
    "  6   15.000 28       22   22.000 20       38   47.500 24       54   54.000 20 ",
    "  7   17.500 28       23   23.000 20       39   48.750 24       55   55.000 20 ",
    "  8   10.000 24       24   24.000 20       40   50.000 24       56   56.000 20 ",
    "  9   11.250 24       25   25.000 20       41  102.500 28       57   57.000 20 ",
    " 10   10.000 20       26   26.000 20       42  105.000 28       58   58.000 20 ",
    " 11   11.000 20       27   27.000 20       43   53.750 24       59   59.000 20 ",
    " 12   30.000 28       28   28.000 20       44   55.000 24       60   60.000 20 ",
    " 13   16.250 24       29   72.500 28       45   56.250 24       61   61.000 20 ",
    " 14   14.000 20       30   37.500 24       46   57.500 24       62   62.000 20 ",
    " 15   37.500 28       31   31.000 20       47   47.000 20       63   63.000 21 ",
    "",
    "     Data(c/s)            Data(c/s)            Data(c/s)            Data(c/s)",
    "  0    1.000 60       16   42.500 68       32   82.500 68       48   49.000 60 ",
    "  1    2.000 60       17   22.500 64       33   42.500 64       49   50.000 60 ",
    "  2    3.000 60       18   23.750 64       34   35.000 60       50   51.000 60 ",
    "  3   10.000 68       19   25.000 64       35   90.000 68       51   52.000 60 ",
    "  4    6.250 64       20   26.250 64       36   92.500 68       52   53.000 60 ",
    "  5    6.000 60       21   22.000 60       37   47.500 64       53   54.000 60 ",
    "  6   17.500 68       22   23.000 60       38   48.750 64       54   55.000 60 ",
    "  7   20.000 68       23   24.000 60       39   50.000 64       55   56.000 60 ",
    "  8   11.250 64       24   25.000 60       40   51.250 64       56   57.000 60 ",
    "  9   12.500 64       25   26.000 60       41  105.000 68       57   58.000 60 ",
    " 10   11.000 60       26   27.000 60       42  107.500 68       58   59.000 60 ",
    " 11   12.000 60       27   28.000 60       43   55.000 64       59   60.000 60 ",
    " 12   32.500 68       28   29.000 60       44   56.250 64       60   61.000 60 ",
    " 13   17.500 64       29   75.000 68       45   57.500 64       61   62.000 60 ",
    " 14   15.000 60       30   38.750 64       46   58.750 64       62   63.000 60 ",
    " 15   40.000 68       31   32.000 60       47   48.000 60       63   64.000 60 ",
};

// The same blocks under another record's title.
std::vector<std::string> retitled(std::vector<std::string> block, const std::string &title) {
  block[0] = title;
  return block;
}

// kEmpty parts the Level 1 single and buffer blocks; kTwoEmpty follows each record's output.
const std::vector<std::string> kEmpty{""};
const std::vector<std::string> kTwoEmpty{"", ""};
// Record 170 lies at 43520 seconds, or 12:05:20, with clock 1000 + 170.
const std::string kSecondTitle = "BOLM Low Priority Rates - 05-Mar-1998 12:05:20.500000    S/C Clock: 0000001170 ";

// 5 March 1998 in slot order from 00:00:00 to 12:09:36 (slot 171); record k
// is stamped dayStart + 256k with clock 1000 + k.
void writeDay(const l1test::TempStore &store) {
  std::vector<RecordBytes> records;
  // 172 records, k from 0 to 171, all built by rateRecord and so alike apart from time and clock.
  for (uint32_t k = 0; k <= 171; ++k) records.push_back(rateRecord(l1test::kMarch5th1998 + k * kPeriod, 1000 + k));
  store.writeDayFile('b', 1998, 3, 5, "lp", records);
}

struct ToolCase {
  const char *tool;
  // Only the two records in the range used below, 169 and 170, print.
  std::vector<std::string> first, second;  // what one record prints, before its two empty lines
};

// From 12:03:00 the working start is 11:58:45, so the record at 12:01:04
// comes first; the stop at 12:10:00 lies in the period of the record at
// 12:09:36, which is dropped, so the one at 12:05:20 is the last.
TEST(BolmLowRateTools, EachRecordPrintsItsBlocksThenTwoEmptyLines) {
  l1test::TempStore store;
  writeDay(store);
  // The Level 1 tool prints both blocks with an empty line between; each Level 1.1 tool prints
  // only one block.
  const std::vector<ToolCase> cases{
      {L1BOLMLORATE_TOOL, concat({kLevel1Single, kEmpty, kLevel1Buffer}),
       concat({retitled(kLevel1Single, kSecondTitle), kEmpty, retitled(kLevel1Buffer, kSecondTitle)})},
      {L11BOLMLOBUF_TOOL, kLevel11Buffer, retitled(kLevel11Buffer, kSecondTitle)},
      {L11BOLMLOSINGLE_TOOL, kLevel11Single, retitled(kLevel11Single, kSecondTitle)},
  };
  for (const ToolCase &c : cases) {
    SCOPED_TRACE(c.tool);
    // The four arguments are start day, start time, stop day and stop time, written as 980305 and
    // 120300.
    const l1test::RunResult result = l1test::runTool(c.tool, {"980305", "120300", "980305", "121000"}, store);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // Each record's block is followed by two empty lines, the last record's included.
    EXPECT_EQ(l1test::splitLines(result.out), concat({c.first, kTwoEmpty, c.second, kTwoEmpty}));
  }
}

TEST(BolmLowRateTools, RangeWithoutRecordsPrintsNothing) {
  l1test::TempStore store;
  writeDay(store);
  for (const char *tool : {L1BOLMLORATE_TOOL, L11BOLMLOBUF_TOOL, L11BOLMLOSINGLE_TOOL}) {
    SCOPED_TRACE(tool);
    // Even the working start 255 seconds before 13:00:00, at 12:55:45, lies after the last record
    // at 12:09:36, so nothing matches.
    const l1test::RunResult result = l1test::runTool(tool, {"980305", "130000", "980305", "140000"}, store);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // No records still means exit status 0 and an empty stderr.
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
