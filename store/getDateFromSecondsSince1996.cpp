/*
 * Converts seconds since 1996 into one static struct tm, so each call overwrites the record
 * returned by the previous call.
 */
#include "store/l1store.h"

namespace {
struct tm tmStruct;
}

struct tm *getDateFromSecondsSince1996(SecondsSince1996 t) {
  const DateTime1996 calendar = cvtFromSec1996(t);
  tmStruct.tm_year = calendar.year - 1900;
  tmStruct.tm_mon = calendar.month - 1;
  tmStruct.tm_mday = calendar.day;
  tmStruct.tm_hour = calendar.hour;
  tmStruct.tm_min = calendar.minute;
  tmStruct.tm_sec = calendar.second;
  return &tmStruct;
}
