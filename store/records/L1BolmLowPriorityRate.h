/* L1BolmLowPriorityRate (784 bytes): the second instrument's low-priority
 * rates, one record every 256 seconds.  Stored big-endian; the store hands
 * records over in host order.  The 128 quality bytes from singleQuality to
 * counterQuality belong in order to the 128 words from stmco to nhdwrej. */
#ifndef STORE_RECORDS_L1BOLMLOWPRIORITYRATE_H
#define STORE_RECORDS_L1BOLMLOWPRIORITYRATE_H

#include "store/records/level1Record.h"

/* The words map onto the quality arrays in order. The 48 single counts stmco to g7cd go with
   singleQuality, bufCount goes with bufQuality index for index, and the 16 counters livetim to
   nhdwrej go with counterQuality, so counterQuality[3] covers trg0rat and counterQuality[15]
   covers nhdwrej. All 64 evtCount values share the one QualityNumberEvents byte. Most counts are
   plain, but trg0rat, trg1rat, trg01 and nhdwrej hold compressed values. The live times use
   different units: a livetim of 1000 is 0.128 s, while a helivet of 1000 is 0.256 s. */
#define L1BolmLowPriorityRate_FIELDS(FIELD) \
  FIELD(uint32_t, scClock, ) /* spacecraft clock */                               \
  FIELD(uint32_t, timeStamp, ) /* SecondsSince1996; 0 ends a record array */      \
  FIELD(uint32_t, microseconds, ) /* sub-second part of timeStamp */              \
  FIELD(uint32_t, stmco, ) /* single counts, plain, stmco to g7cd */              \
  FIELD(uint32_t, stmoff, )                                                       \
  FIELD(uint32_t, z1ab, )                                                         \
  FIELD(uint32_t, z2ab, )                                                         \
  FIELD(uint32_t, z_gt_2ab, )                                                     \
  FIELD(uint32_t, z1cd, )                                                         \
  FIELD(uint32_t, z2cd, )                                                         \
  FIELD(uint32_t, z_gt_2cd, )                                                     \
  FIELD(uint32_t, hazard, )                                                       \
  FIELD(uint32_t, gh, )                                                           \
  FIELD(uint32_t, mor, )                                                          \
  FIELD(uint32_t, hor, )                                                          \
  FIELD(uint32_t, adc2ab, )                                                       \
  FIELD(uint32_t, mnrgab, )                                                       \
  FIELD(uint32_t, adc2cd, )                                                       \
  FIELD(uint32_t, mnrgcd, )                                                       \
  FIELD(uint32_t, e1a, )                                                          \
  FIELD(uint32_t, e1b, )                                                          \
  FIELD(uint32_t, e2ab, )                                                         \
  FIELD(uint32_t, e3ab, )                                                         \
  FIELD(uint32_t, e4ab, )                                                         \
  FIELD(uint32_t, e5ab, )                                                         \
  FIELD(uint32_t, e6ab, )                                                         \
  FIELD(uint32_t, e7ab, )                                                         \
  FIELD(uint32_t, e8ab, )                                                         \
  FIELD(uint32_t, e9ab, )                                                         \
  FIELD(uint32_t, g2ab, )                                                         \
  FIELD(uint32_t, g3ab, )                                                         \
  FIELD(uint32_t, g4ab, )                                                         \
  FIELD(uint32_t, g5ab, )                                                         \
  FIELD(uint32_t, g6ab, )                                                         \
  FIELD(uint32_t, g7ab, )                                                         \
  FIELD(uint32_t, e1c, )                                                          \
  FIELD(uint32_t, e1d, )                                                          \
  FIELD(uint32_t, e2cd, )                                                         \
  FIELD(uint32_t, e3cd, )                                                         \
  FIELD(uint32_t, e4cd, )                                                         \
  FIELD(uint32_t, e5cd, )                                                         \
  FIELD(uint32_t, e6cd, )                                                         \
  FIELD(uint32_t, e7cd, )                                                         \
  FIELD(uint32_t, e8cd, )                                                         \
  FIELD(uint32_t, e9cd, )                                                         \
  FIELD(uint32_t, g2cd, )                                                         \
  FIELD(uint32_t, g3cd, )                                                         \
  FIELD(uint32_t, g4cd, )                                                         \
  FIELD(uint32_t, g5cd, )                                                         \
  FIELD(uint32_t, g6cd, )                                                         \
  FIELD(uint32_t, g7cd, )                                                         \
  FIELD(uint32_t, bufCount, [64]) /* plain counts of buffers 0 to 63 */           \
  FIELD(uint32_t, livetim, ) /* live time, units of 128 us */                     \
  FIELD(uint32_t, helivet, ) /* live time, units of 256 us */                     \
  FIELD(uint32_t, hylivet, ) /* live time, units of 256 us */                     \
  FIELD(uint32_t, trg0rat, ) /* compressed (uncompressBolmRate) */                \
  FIELD(uint32_t, trg1rat, ) /* compressed */                                     \
  FIELD(uint32_t, trg01, ) /* compressed */                                       \
  FIELD(uint32_t, ntagint, ) /* plain counters, ntagint to nmacsys */             \
  FIELD(uint32_t, nvldint, )                                                      \
  FIELD(uint32_t, nevproc, )                                                      \
  FIELD(uint32_t, nrtproc, )                                                      \
  FIELD(uint32_t, nplxerr, )                                                      \
  FIELD(uint32_t, nbadid, )                                                       \
  FIELD(uint32_t, ncebful, )                                                      \
  FIELD(uint32_t, nrebful, )                                                      \
  FIELD(uint32_t, nmacsys, )                                                      \
  FIELD(uint32_t, nhdwrej, ) /* compressed */                                     \
  FIELD(uint16_t, evtCount, [64]) /* plain counts of buffers 0 to 63 */           \
  FIELD(uint8_t, singleQuality, [48]) /* one per single count */                  \
  FIELD(uint8_t, bufQuality, [64]) /* one per bufCount */                         \
  FIELD(uint8_t, counterQuality, [16]) /* one per counter, livetim to nhdwrej */  \
  FIELD(uint8_t, QualityNumberEvents, ) /* covers all of evtCount */              \
  FIELD(uint8_t, spare, [3]) /* read by no part of the system */
/* The list lays out 784 bytes with no alignment gaps. The 12 header bytes and 128 four-byte words
   end at byte 524, evtCount's 64 two-byte counts end at 652, the 128 quality bytes at 780 and
   QualityNumberEvents at 781, and spare's 3 bytes bring the total to 784, a multiple of 4 as the
   uint32_t fields need. Every uint32_t starts at a multiple of 4 and evtCount at an even offset.
   Inserting a field of another width mid-list, or dropping spare, moves the offsets that the
   stored bytes are laid out by. */
L1_RECORD(L1BolmLowPriorityRate)

#endif
