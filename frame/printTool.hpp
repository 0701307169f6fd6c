// The frame of every printing tool: four arguments make a time range, one
// grouper fetches its records, one print routine prints each of them.
#pragma once

#include <unistd.h>

#include <cstdio>

#include "store/l1store.h"

struct TimeRange {
  SecondsSince1996 start;
  SecondsSince1996 stop;
};

// The range of the tool's four arguments; a missing argument, one that is
// not a decimal number of one to six digits, or a date outside the time base
// (a start or stop before its first second among them) ends the process
// with status 2.
TimeRange toolTimeRange(int argc, char **argv);

// Ends the process with status 1 and one line on stderr when a write to
// standard output has failed; with flush, the buffered output is written
// first.  A closed pipe ends the process earlier, by SIGPIPE.
void checkStandardOutput(const char *tool, bool flush);

template <typename Record>
int runPrintTool(int argc, char **argv, Record *(*grouper)(SecondsSince1996, SecondsSince1996, int),
                 void (*dump)(Record), SecondsSince1996 Record::*timeWord, bool blankLinesAfterRecord) {
  // Output to a file or a pipe goes out in blocks of 1 MiB (a terminal keeps
  // its lines); the C library takes the size only with a buffer of its own.
  static char outputBuffer[std::size_t{1} << 20];
  if (isatty(STDOUT_FILENO) == 0) std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  const TimeRange range = toolTimeRange(argc, argv);
  for (const Record *p = grouper(range.start, range.stop, 1); p->*timeWord != 0; ++p) {
    Record local = *p;
    dump(local);
    if (blankLinesAfterRecord) std::fputs("\n\n", stdout);
    checkStandardOutput(argv[0], false);
  }
  checkStandardOutput(argv[0], true);
  return 0;
}
