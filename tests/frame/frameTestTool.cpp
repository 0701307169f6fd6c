// A printing tool on the shared frame whose grouper makes its records up:
// FRAME_TEST_RECORDS records (1 when unset), each printed as the range the
// frame passed and its index.  The last record's print also writes
// "last record printed" on stderr, so a test sees whether the frame went on
// printing after a failed write.
#include <cstdio>
#include <cstdlib>

#include "frame/printTool.hpp"

namespace {

struct FrameTestRecord {
  SecondsSince1996 timeStamp;  // 0 ends the array
  SecondsSince1996 start;
  SecondsSince1996 stop;
  unsigned index;
  unsigned count;
};

FrameTestRecord *getGroupFrameTestRecords(SecondsSince1996 start, SecondsSince1996 stop, int) {
  static FrameTestRecord *pSaved = nullptr;
  const char *countText = std::getenv("FRAME_TEST_RECORDS");
  const unsigned count = countText != nullptr ? static_cast<unsigned>(std::atol(countText)) : 1;
  pSaved = static_cast<FrameTestRecord *>(std::calloc(count + 1, sizeof(FrameTestRecord)));
  for (unsigned i = 0; i < count; ++i) pSaved[i] = {i + 1, start, stop, i, count};
  return pSaved;
}

void dumpFrameTestRecord(FrameTestRecord record) {
  std::printf("%u %u %u\n", record.start, record.stop, record.index);
  if (record.index + 1 == record.count) std::fputs("last record printed\n", stderr);
}

}  // namespace

int main(int argc, char **argv) {
  return runPrintTool<FrameTestRecord>(argc, argv, getGroupFrameTestRecords, dumpFrameTestRecord,
                                       &FrameTestRecord::timeStamp, true);
}
