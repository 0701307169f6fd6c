/* L1BolmCommandTable: the second instrument's command table over one
 * interval of time (1548 bytes, 676 element values).  Stored big-endian; the
 * store hands records over in host order.  Every element value has one
 * companion byte, kept in `companion` under the element's own name. */
#ifndef STORE_RECORDS_L1BOLMCOMMANDTABLE_H
#define STORE_RECORDS_L1BOLMCOMMANDTABLE_H

#include "store/records/level1Record.h"

/* One companion byte per element value, in record order (bytes 870-1545). */
#define L1BolmCommandTableCompanions_FIELDS(FIELD) \
  FIELD(uint8_t, ecmd, [6])                                              \
  FIELD(uint8_t, phadisc, )                                              \
  FIELD(uint8_t, audgflg, )                                              \
  FIELD(uint8_t, audglim, )                                              \
  FIELD(uint8_t, valcflg, )                                              \
  FIELD(uint8_t, samplim, )                                              \
  FIELD(uint8_t, heflg, )                                                \
  FIELD(uint8_t, hyflg, )                                                \
  FIELD(uint8_t, preoflg, )                                              \
  FIELD(uint8_t, hetlim, )                                               \
  FIELD(uint8_t, hytlim, )                                               \
  FIELD(uint8_t, htcmd, [8])                                             \
  FIELD(uint8_t, rcmd, )                                                 \
  FIELD(uint8_t, qctime, )                                               \
  FIELD(uint8_t, ledtime, )                                              \
  FIELD(uint8_t, sfmisc, )                                               \
  FIELD(uint8_t, camsel, )                                               \
  FIELD(uint8_t, iilima, )                                               \
  FIELD(uint8_t, iilimb, )                                               \
  FIELD(uint8_t, iilims, [4])                                            \
  FIELD(uint8_t, lsarr, [20])                                            \
  FIELD(uint8_t, loarr, [20])                                            \
  FIELD(uint8_t, laymax, )                                               \
  FIELD(uint8_t, remmax, )                                               \
  FIELD(uint8_t, b_xoff, [2])                                            \
  FIELD(uint8_t, rngmsk, [2])                                            \
  FIELD(uint8_t, bparams, [20])                                          \
  FIELD(uint8_t, twotelen, )                                             \
  FIELD(uint8_t, gphaen, )                                               \
  FIELD(uint8_t, stbfon, )                                               \
  FIELD(uint8_t, ncenbox, )                                              \
  FIELD(uint8_t, bcenbox, [64])                                          \
  FIELD(uint8_t, iilim, )                                                \
  FIELD(uint8_t, iignct, )                                               \
  FIELD(uint8_t, iignrf, )                                               \
  FIELD(uint8_t, plxdisc, )                                              \
  FIELD(uint8_t, plxrig0, )                                              \
  FIELD(uint8_t, plxrig1, )                                              \
  FIELD(uint8_t, cdscoff, )                                              \
  FIELD(uint8_t, tdscoff, )                                              \
  FIELD(uint8_t, srgbits, [2])                                           \
  FIELD(uint8_t, dacvals, [52])                                          \
  FIELD(uint8_t, dacsize, [52])                                          \
  FIELD(uint8_t, hdisc2, [12])                                           \
  FIELD(uint8_t, hdisc1, [12])                                           \
  FIELD(uint8_t, hdisc0, [12])                                           \
  FIELD(uint8_t, mdisc2, [12])                                           \
  FIELD(uint8_t, mdisc1, [12])                                           \
  FIELD(uint8_t, mdisc0, [12])                                           \
  FIELD(uint8_t, adcen, [12])                                            \
  FIELD(uint8_t, gdiscen, [12])                                          \
  FIELD(uint8_t, mdiscen, [12])                                          \
  FIELD(uint8_t, hdiscen, [12])                                          \
  FIELD(uint8_t, cnoc1, [7])                                             \
  FIELD(uint8_t, cnoc2, [7])                                             \
  FIELD(uint8_t, ihiprr0, )                                              \
  FIELD(uint8_t, ihiprr1, )                                              \
  FIELD(uint8_t, stimeid, )                                              \
  FIELD(uint8_t, eidmap, [256])
/* The companion list repeats the element list of L1BolmCommandTable_FIELDS below, name for name
   and count for count, with one byte per value whatever the element's width. For example, lsarr is
   20 int16_t values (40 bytes) but has 20 companion bytes. The counts sum to 676, and the elements
   take 844 bytes after the 26-byte header, so the companions run from byte 870 to 1545, and pad's
   2 bytes bring 1546 to 1548, a multiple of 4. Adding, removing or resizing an element needs the
   matching change here at the same position, or every later companion is read under the wrong name
   and the 1548-byte total shifts. */
L1_NESTED(L1BolmCommandTableCompanions)

#define L1BolmCommandTable_FIELDS(FIELD) \
  FIELD(uint32_t, startClock, ) /* spacecraft clock at the table's start */                 \
  FIELD(uint32_t, stopClock, ) /* spacecraft clock at the table's stop */                   \
  FIELD(uint32_t, startTime, ) /* SecondsSince1996; the time stamp, 0 ends an array */      \
  FIELD(uint32_t, startMicroseconds, )                                                      \
  FIELD(uint32_t, stopTime, ) /* SecondsSince1996; the stop word */                         \
  FIELD(uint32_t, stopMicroseconds, )                                                       \
  FIELD(uint16_t, echoCount, )                                                              \
  FIELD(uint8_t, ecmd, [6])                                                                 \
  FIELD(uint16_t, phadisc, )                                                                \
  FIELD(uint16_t, audgflg, )                                                                \
  FIELD(uint16_t, audglim, )                                                                \
  FIELD(uint16_t, valcflg, )                                                                \
  FIELD(uint16_t, samplim, )                                                                \
  FIELD(uint16_t, heflg, )                                                                  \
  FIELD(uint16_t, hyflg, )                                                                  \
  FIELD(uint16_t, preoflg, )                                                                \
  FIELD(uint16_t, hetlim, )                                                                 \
  FIELD(uint16_t, hytlim, )                                                                 \
  FIELD(uint16_t, htcmd, [8])                                                               \
  FIELD(uint16_t, rcmd, )                                                                   \
  FIELD(uint16_t, qctime, )                                                                 \
  FIELD(uint16_t, ledtime, )                                                                \
  FIELD(uint16_t, sfmisc, )                                                                 \
  FIELD(uint16_t, camsel, )                                                                 \
  FIELD(uint16_t, iilima, )                                                                 \
  FIELD(uint16_t, iilimb, )                                                                 \
  FIELD(uint16_t, iilims, [4])                                                              \
  FIELD(int16_t, lsarr, [20])                                                               \
  FIELD(int16_t, loarr, [20])                                                               \
  FIELD(uint16_t, laymax, )                                                                 \
  FIELD(uint16_t, remmax, )                                                                 \
  FIELD(uint8_t, b_xoff, [2])                                                               \
  FIELD(uint16_t, rngmsk, [2])                                                              \
  FIELD(uint8_t, bparams, [20])                                                             \
  FIELD(uint16_t, twotelen, )                                                               \
  FIELD(uint16_t, gphaen, )                                                                 \
  FIELD(uint16_t, stbfon, )                                                                 \
  FIELD(uint16_t, ncenbox, )                                                                \
  FIELD(uint16_t, bcenbox, [64])                                                            \
  FIELD(uint16_t, iilim, )                                                                  \
  FIELD(uint16_t, iignct, )                                                                 \
  FIELD(uint16_t, iignrf, )                                                                 \
  FIELD(uint16_t, plxdisc, )                                                                \
  FIELD(uint16_t, plxrig0, )                                                                \
  FIELD(uint16_t, plxrig1, )                                                                \
  FIELD(uint16_t, cdscoff, )                                                                \
  FIELD(uint16_t, tdscoff, )                                                                \
  FIELD(uint16_t, srgbits, [2])                                                             \
  FIELD(uint8_t, dacvals, [52])                                                             \
  FIELD(uint8_t, dacsize, [52])                                                             \
  FIELD(uint8_t, hdisc2, [12])                                                              \
  FIELD(uint8_t, hdisc1, [12])                                                              \
  FIELD(uint8_t, hdisc0, [12])                                                              \
  FIELD(uint8_t, mdisc2, [12])                                                              \
  FIELD(uint8_t, mdisc1, [12])                                                              \
  FIELD(uint8_t, mdisc0, [12])                                                              \
  FIELD(uint8_t, adcen, [12])                                                               \
  FIELD(uint8_t, gdiscen, [12])                                                             \
  FIELD(uint8_t, mdiscen, [12])                                                             \
  FIELD(uint8_t, hdiscen, [12])                                                             \
  FIELD(uint16_t, cnoc1, [7])                                                               \
  FIELD(uint16_t, cnoc2, [7])                                                               \
  FIELD(uint16_t, ihiprr0, )                                                                \
  FIELD(uint16_t, ihiprr1, )                                                                \
  FIELD(uint16_t, stimeid, )                                                                \
  FIELD(uint8_t, eidmap, [256])                                                             \
  FIELD(L1BolmCommandTableCompanions, companion, )                                          \
  FIELD(uint8_t, pad, [2])
L1_RECORD(L1BolmCommandTable)

#endif
