/* A small record printed by the generated routine dumpFormgenTestRecord.
 * Readable from C (the generated routine) and C++ (the test driver). */
#ifndef FORMGEN_TEST_RECORD_H
#define FORMGEN_TEST_RECORD_H

typedef struct {
  long count;
  unsigned long total;
  unsigned int flags;
  int values[3];
  double level;
} FormgenTestRecord;

#ifdef __cplusplus
extern "C" {
#endif

void dumpFormgenTestRecord(FormgenTestRecord record);

#ifdef __cplusplus
}
#endif

#endif
