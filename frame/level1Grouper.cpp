#include "frame/level1Grouper.hpp"

#include <cstdlib>

void *groupLevel1(SecondsSince1996 start, SecondsSince1996 stop, int keep, const char *recordKind, FreeingRule rule,
                  void *&pSaved) {
  if (keep != 0 || rule == FreeingRule::everyCall) std::free(pSaved);
  void *r = getStructs(start, stop, recordKind);
  // With keep 0 a kept array is forgotten without being released.
  pSaved = keep != 0 ? r : nullptr;
  return r;
}
