/* L1BolmEventCycle (17144 bytes): the compressed events of one 256-second
 * cycle of the second instrument, back to back, each followed by its 3-byte
 * trailer. */
#ifndef STORE_RECORDS_L1BOLMEVENTCYCLE_H
#define STORE_RECORDS_L1BOLMEVENTCYCLE_H

#include "store/records/level1Record.h"

#define L1BolmEventCycle_FIELDS(FIELD) \
  FIELD(uint32_t, eventNumberBase, ) /* added to each event's number offset */                       \
  FIELD(uint32_t, timeStamp, ) /* SecondsSince1996; 0: no cycle, and the end of a record array */    \
  FIELD(uint32_t, microseconds, )                                                                    \
  FIELD(uint8_t, unused, [128]) /* not used */                                                       \
  FIELD(uint16_t, eventCount, ) /* compressed events in packedEvents, valid or not */                \
  FIELD(uint8_t, packedEvents, [17002])
L1_RECORD(L1BolmEventCycle)

#endif
