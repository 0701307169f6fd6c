/* Level 1 data store library: time base, record catalogue, day-file store
 * and record retrieval.  Readable from C (generated print routines) and C++. */
#ifndef L1STORE_H
#define L1STORE_H

#include <stddef.h>
#include <stdint.h>
#include <time.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Seconds since 1996-01-01 00:00:00, leap seconds counted. */
typedef uint32_t SecondsSince1996;
/* Day number: 1 is 1 January 1996. */
typedef int32_t Day1996;

typedef struct {
  int32_t year;   /* four digits */
  int32_t month;  /* 1 to 12 */
  int32_t day;    /* 1 to 31 */
  int32_t hour;   /* 0 to 23; 24 for an inserted leap second */
  int32_t minute;
  int32_t second;
} DateTime1996;

/* Time base. */
SecondsSince1996 cvtToSec1996(DateTime1996 calendar);
SecondsSince1996 cvtToSec1996_ymd_hms(int32_t ymd, int32_t hms);
DateTime1996 cvtFromSec1996(SecondsSince1996 t);
struct tm *getDateFromSecondsSince1996(SecondsSince1996 t);
struct tm *getDateFromDay1996(Day1996 d);
SecondsSince1996 getSecondsSince1996FromDate(struct tm *record);
Day1996 getDay1996FromSecondsSince1996(SecondsSince1996 t);
void initTabSec1996(uint32_t table[540]);
char *stringDate1996(SecondsSince1996 t);
uint32_t expandUint16(uint32_t v);
/* The single-precision quiet NaN with the bits 0x7FC00000: the value of a
 * housekeeping code or conversion input that has no engineering value. */
float QuvNaN(void);

/* Record catalogue. */
int32_t getStructSizeFromName(const char *name);
int32_t getDataTypePeriodFromStructName(const char *name);
void getDataFileSuffixFromStructName(char *suffix, const char *name);
char getInstrumentIDFromStructName(const char *name);
uint32_t getTimeStamp(const void *record, const char *name);
uint32_t getStopTimeStamp(const void *record, const char *name);

/* Day-file store. */
void generateDataFilePath(char *path, const struct tm *date, char instrument, const char *suffix);
int32_t getFilesStructCount(const char *path, int32_t size, int headerFlag);
int fileExists(const char *path);
int directoryExists(const char *path);
/* Reads count bytes whole; returns count, or -1 after a reported failure
 * when failures do not end the process. */
int64_t readFromFile(int fd, void *buffer, uint32_t count);
int getAppTerminatePermission(void);
void setAppTerminatePermission(int v);

/* Retrieval.  Record arrays end with an all-zero record; the caller frees
 * them with free(). */
typedef struct {
  int32_t first;
  int32_t last;
} BlockNumbers;

typedef struct {
  uint32_t begin;
  uint32_t end;
} BeginEndPair;

void *getStructs(SecondsSince1996 start, SecondsSince1996 stop, const char *name);
/* The same retrieval without the final trimming: the last record stays even
 * when it is still in force at the stop. */
void *getStructsUntrimmed(SecondsSince1996 start, SecondsSince1996 stop, const char *name);
SecondsSince1996 getWorkingStartTime(SecondsSince1996 start, const char *name);
SecondsSince1996 getStartForStructWithStopTime(SecondsSince1996 t, const char *name);
void *getSubsetOfDaysStructs(Day1996 day, const char *path, const char *name,
                             SecondsSince1996 lo, SecondsSince1996 stop);
void getDataBlockStartAndStopNumbers(Day1996 day, int fd, const char *name, SecondsSince1996 lo,
                                     SecondsSince1996 stop, int32_t count, BlockNumbers *result);
void getBeginEndSecsOfStructPriorTo(BeginEndPair *result, SecondsSince1996 t, const char *path,
                                    const char *name);
int zeroLastStructIfValidAtStopTime(void *array, const char *name, SecondsSince1996 stop, int32_t n);
int32_t countNonzeroStructsInArray(const void *array, const char *name);

/* A zeroed block of count records of size bytes each.  A block that cannot
 * be had ends the process with status 1 after a message naming the records. */
void *allocateRecords(size_t count, size_t size, const char *what);

#ifdef __cplusplus
}
#endif

#endif
