/* L1VamCommandTable: the first instrument's command table over one interval
 * of time (2284 bytes, 1075 element values).  Stored big-endian; the store
 * hands records over in host order.  Every element value has one companion
 * byte, kept in `companion` under the element's own name. */
#ifndef STORE_RECORDS_L1VAMCOMMANDTABLE_H
#define STORE_RECORDS_L1VAMCOMMANDTABLE_H

#include "store/records/level1Record.h"

/* One companion byte per element value, in record order (bytes 1206-2280). */
#define L1VamCommandTableCompanions_FIELDS(FIELD) \
  FIELD(uint8_t, coinmsk, )                                              \
  FIELD(uint8_t, stbfon, )                                               \
  FIELD(uint8_t, leakint, )                                              \
  FIELD(uint8_t, hkbltim, [2])                                           \
  FIELD(uint8_t, oadjflg, )                                              \
  FIELD(uint8_t, vrefflg, )                                              \
  FIELD(uint8_t, scycflg, )                                              \
  FIELD(uint8_t, mtarget, )                                              \
  FIELD(uint8_t, mscale, )                                               \
  FIELD(uint8_t, mbounds, [2])                                           \
  FIELD(uint8_t, mnav, [2])                                              \
  FIELD(uint8_t, aulkflg, )                                              \
  FIELD(uint8_t, ttpflg, )                                               \
  FIELD(uint8_t, rnglim, )                                               \
  FIELD(uint8_t, claslim, [2])                                           \
  FIELD(uint8_t, audgflg, )                                              \
  FIELD(uint8_t, audglim, )                                              \
  FIELD(uint8_t, samplim, )                                              \
  FIELD(uint8_t, heflg, )                                                \
  FIELD(uint8_t, hyflg, )                                                \
  FIELD(uint8_t, hetlim, )                                               \
  FIELD(uint8_t, hytlim, )                                               \
  FIELD(uint8_t, htcmd, [4])                                             \
  FIELD(uint8_t, stmask, )                                               \
  FIELD(uint8_t, ecmd, [2])                                              \
  FIELD(uint8_t, hiprcmd, [36])                                          \
  FIELD(uint8_t, sdacval, [26])                                          \
  FIELD(uint8_t, sdacsiz, [26])                                          \
  FIELD(uint8_t, dacval0, [42])                                          \
  FIELD(uint8_t, dacsiz0, [42])                                          \
  FIELD(uint8_t, dacval1, [6])                                           \
  FIELD(uint8_t, dacsiz1, [6])                                           \
  FIELD(uint8_t, hdisc2, [8])                                            \
  FIELD(uint8_t, hdisc0, [8])                                            \
  FIELD(uint8_t, mdisc2, [8])                                            \
  FIELD(uint8_t, mdisc0, [8])                                            \
  FIELD(uint8_t, adcen, [8])                                             \
  FIELD(uint8_t, gdiscen, [8])                                           \
  FIELD(uint8_t, mdiscen, [8])                                           \
  FIELD(uint8_t, hdiscen, [8])                                           \
  FIELD(uint8_t, dirbits, [32])                                          \
  FIELD(uint8_t, calen, [64])                                            \
  FIELD(uint8_t, compen, [64])                                           \
  FIELD(uint8_t, clasmap, [32])                                          \
  FIELD(uint8_t, imthrsh, [4])                                           \
  FIELD(uint8_t, imflag, [2])                                            \
  FIELD(uint8_t, im0arr, [20])                                           \
  FIELD(uint8_t, im1arr, [20])                                           \
  FIELD(uint8_t, strplim, [4])                                           \
  FIELD(uint8_t, mcntlim, [4])                                           \
  FIELD(uint8_t, anglim, [2])                                            \
  FIELD(uint8_t, cnoc1, [8])                                             \
  FIELD(uint8_t, cnoc2, [8])                                             \
  FIELD(uint8_t, stimeid, )                                              \
  FIELD(uint8_t, eidmap, [512])                                          \
  FIELD(uint8_t, nbadstp, )                                              \
  FIELD(uint8_t, badstrp, [16])
/* The companion list repeats the element list of L1VamCommandTable_FIELDS below, name for name and
   count for count, with one byte per value whatever the element's width or sign. For example,
   hiprcmd is 36 uint16_t values (72 bytes) but has 36 companion bytes, and the int16_t stbfon
   still gets one uint8_t. The counts sum to 1075, and the elements take 1180 bytes after the
   26-byte header, so the companions run from byte 1206 to 2280, and pad's 3 bytes bring 2281 to
   2284, a multiple of 4. A change to any element needs the matching change here at the same
   position. */
L1_NESTED(L1VamCommandTableCompanions)

#define L1VamCommandTable_FIELDS(FIELD) \
  FIELD(uint32_t, startClock, ) /* spacecraft clock at the table's start */                \
  FIELD(uint32_t, stopClock, ) /* spacecraft clock at the table's stop */                  \
  FIELD(uint32_t, startTime, ) /* SecondsSince1996; the time stamp, 0 ends an array */     \
  FIELD(uint32_t, startMicroseconds, )                                                     \
  FIELD(uint32_t, stopTime, ) /* SecondsSince1996; the stop word */                        \
  FIELD(uint32_t, stopMicroseconds, )                                                      \
  FIELD(uint16_t, echoCount, )                                                             \
  FIELD(uint16_t, coinmsk, )                                                               \
  FIELD(int16_t, stbfon, )                                                                 \
  FIELD(uint16_t, leakint, )                                                               \
  FIELD(uint8_t, hkbltim, [2])                                                             \
  FIELD(int16_t, oadjflg, )                                                                \
  FIELD(int16_t, vrefflg, )                                                                \
  FIELD(int16_t, scycflg, )                                                                \
  FIELD(uint16_t, mtarget, )                                                               \
  FIELD(uint16_t, mscale, )                                                                \
  FIELD(uint16_t, mbounds, [2])                                                            \
  FIELD(uint16_t, mnav, [2])                                                               \
  FIELD(uint16_t, aulkflg, )                                                               \
  FIELD(int16_t, ttpflg, )                                                                 \
  FIELD(uint16_t, rnglim, )                                                                \
  FIELD(uint16_t, claslim, [2])                                                            \
  FIELD(int16_t, audgflg, )                                                                \
  FIELD(uint16_t, audglim, )                                                               \
  FIELD(uint16_t, samplim, )                                                               \
  FIELD(uint16_t, heflg, )                                                                 \
  FIELD(uint16_t, hyflg, )                                                                 \
  FIELD(uint16_t, hetlim, )                                                                \
  FIELD(uint16_t, hytlim, )                                                                \
  FIELD(uint8_t, htcmd, [4])                                                               \
  FIELD(uint16_t, stmask, )                                                                \
  FIELD(uint8_t, ecmd, [2])                                                                \
  FIELD(uint16_t, hiprcmd, [36])                                                           \
  FIELD(uint8_t, sdacval, [26])                                                            \
  FIELD(uint8_t, sdacsiz, [26])                                                            \
  FIELD(uint8_t, dacval0, [42])                                                            \
  FIELD(uint8_t, dacsiz0, [42])                                                            \
  FIELD(uint8_t, dacval1, [6])                                                             \
  FIELD(uint8_t, dacsiz1, [6])                                                             \
  FIELD(uint8_t, hdisc2, [8])                                                              \
  FIELD(uint8_t, hdisc0, [8])                                                              \
  FIELD(uint8_t, mdisc2, [8])                                                              \
  FIELD(uint8_t, mdisc0, [8])                                                              \
  FIELD(uint8_t, adcen, [8])                                                               \
  FIELD(uint8_t, gdiscen, [8])                                                             \
  FIELD(uint8_t, mdiscen, [8])                                                             \
  FIELD(uint8_t, hdiscen, [8])                                                             \
  FIELD(uint8_t, dirbits, [32])                                                            \
  FIELD(uint8_t, calen, [64])                                                              \
  FIELD(uint8_t, compen, [64])                                                             \
  FIELD(uint8_t, clasmap, [32])                                                            \
  FIELD(uint16_t, imthrsh, [4])                                                            \
  FIELD(uint8_t, imflag, [2])                                                              \
  FIELD(uint8_t, im0arr, [20])                                                             \
  FIELD(uint8_t, im1arr, [20])                                                             \
  FIELD(uint8_t, strplim, [4])                                                             \
  FIELD(uint16_t, mcntlim, [4])                                                            \
  FIELD(uint16_t, anglim, [2])                                                             \
  FIELD(uint16_t, cnoc1, [8])                                                              \
  FIELD(uint16_t, cnoc2, [8])                                                              \
  FIELD(uint16_t, stimeid, )                                                               \
  FIELD(uint8_t, eidmap, [512])                                                            \
  FIELD(uint16_t, nbadstp, )                                                               \
  FIELD(uint16_t, badstrp, [16])                                                           \
  FIELD(L1VamCommandTableCompanions, companion, )                                          \
  FIELD(uint8_t, pad, [3])
L1_RECORD(L1VamCommandTable)

#endif
