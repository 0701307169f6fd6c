// The frame of every printing tool: four arguments make a time range, one
// grouper fetches its records, one print routine prints each of them.
#pragma once

#include <cstdio>

#include "store/l1store.h"

struct TimeRange {
  SecondsSince1996 start;
  SecondsSince1996 stop;
};

// The range of the tool's four arguments; a missing argument or a date
// outside the time base ends the process with status 2.
TimeRange toolTimeRange(int argc, char **argv);

template <typename Record>
int runPrintTool(int argc, char **argv, Record *(*grouper)(SecondsSince1996, SecondsSince1996, int),
                 void (*dump)(Record), SecondsSince1996 Record::*timeWord, bool blankLinesAfterRecord) {
  const TimeRange range = toolTimeRange(argc, argv);
  for (const Record *p = grouper(range.start, range.stop, 1); p->*timeWord != 0; ++p) {
    Record local = *p;
    dump(local);
    if (blankLinesAfterRecord) std::fputs("\n\n", stdout);
  }
  return 0;
}
