/* BrowseVam (152 bytes): the words the store reads; the rest of the record is
 * kept as stored bytes until a print routine needs its fields. */
#ifndef STORE_RECORDS_BROWSEVAM_H
#define STORE_RECORDS_BROWSEVAM_H

#include "store/records/level1Record.h"

#define BrowseVam_FIELDS(FIELD) \
  FIELD(double, timeStamp, ) /* SecondsSince1996 as a double */                                      \
  FIELD(uint8_t, unlaid, [144]) /* the rest of the record, not laid out: stored bytes as they are */
L1_RECORD(BrowseVam)

#endif
