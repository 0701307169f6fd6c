/*
 * Looks up the record in force at t through that day's file; returns its begin when t lies within
 * its nonzero end, else t itself.
 */
#include "store/storeInternal.hpp"

SecondsSince1996 getStartForStructWithStopTime(SecondsSince1996 t, const char *name) {
  char suffix[16];
  getDataFileSuffixFromStructName(suffix, name);
  char path[l1::pathBufferBytes];
  generateDataFilePath(path, getDateFromSecondsSince1996(t), getInstrumentIDFromStructName(name), suffix);
  BeginEndPair inForce;
  getBeginEndSecsOfStructPriorTo(&inForce, t, path, name);
  return inForce.end != 0 && t <= inForce.end ? inForce.begin : t;
}
