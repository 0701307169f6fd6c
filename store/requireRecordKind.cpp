#include <cstdio>
#include <cstdlib>

#include "store/storeInternal.hpp"

namespace l1 {

// An unknown record kind ends the process with status 1: a caller asking
// for a kind the store cannot read has not been served.
void reportUnknownKind(const char *name, const char *headLine) {
  std::fputs(headLine, stderr);
  std::fprintf(stderr, "  Struct name ->%s<- not recognized.  Exiting.\n\n", name);
  std::exit(1);
}

const RecordKind &requireRecordKind(const char *name, const char *headLine) {
  const RecordKind *kind = findRecordKind(name);
  if (kind == nullptr) reportUnknownKind(name, headLine);
  return *kind;
}

}  // namespace l1
