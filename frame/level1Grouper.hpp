// The pattern of every Level 1 grouper: one retrieval of its record kind and
// a rule for the array it keeps.
#pragma once

#include "store/l1store.h"

enum class FreeingRule {
  whenKeeping,  // first instrument: the kept array is released only by a call with keep set
  everyCall,    // second instrument: the kept array is released by every call
};

// pSaved is the calling grouper's own static pointer.
void *groupLevel1(SecondsSince1996 start, SecondsSince1996 stop, int keep, const char *recordKind, FreeingRule rule,
                  void *&pSaved);
