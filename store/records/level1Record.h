/* Level 1 records as field lists.  A record header defines its list,
 *
 *   #define L1VamHskp_FIELDS(FIELD) \
 *     FIELD(uint32_t, scClock, )    \
 *     FIELD(uint16_t, adc, [64])
 *
 * one FIELD(element type, name, array dimensions) per field in stored order,
 * and then L1_RECORD(L1VamHskp).  A group of fields that another record uses
 * as an element type is declared the same way with L1_NESTED.  From the one
 * list come the C struct that print routines read (here, plain C and C++
 * from C++11 on), and, inside the store library, the runs of big-endian
 * elements that retrieval turns into host order and the compile-time checks
 * that the list leaves no padding and, for a record kind, that its size is
 * the catalogue's (store/records/recordFields.hpp, store/catalogue.hpp). */
#ifndef STORE_RECORDS_LEVEL1RECORD_H
#define STORE_RECORDS_LEVEL1RECORD_H

#include <stdint.h>

#define L1_STRUCT_MEMBER(type, name, dims) type name dims;

#define L1_NESTED(Name)             \
  typedef struct {                  \
    Name##_FIELDS(L1_STRUCT_MEMBER) \
  } Name;

#define L1_RECORD(Name) L1_NESTED(Name)

#endif
