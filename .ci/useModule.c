/* A program outside the project that uses one object module, chosen with
 * -DUSE_<module> (the module's name without "mod-"), or both event readers
 * (-DUSE_getEvents_v -DUSE_getEvents_b), built by
 * .ci/check-install from the installed headers and libraries alone.  Level 1
 * records and the groupers' and readers' records come from the sample store
 * (L1_VAM_DATA_BASE_DIRECTORY, L1_BOLM_DATA_BASE_DIRECTORY); the Level 1.1
 * print routines print records that the program fills in itself. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "store/l1store.h"

/* 12:00:00 on 5 March 1998, inside every kind of the sample store. */
#define NOON cvtToSec1996_ymd_hms(980305, 120000)

#if defined(USE_dumpL1VamDacOffset1)
#include "cmdtab/dumpL1VamDacOffset1.h"

/* The DAC offsets in force at noon. */
static void use(void) {
  L1VamDacOffset1 *records = getStructs(NOON, NOON, "L1VamDacOffset1");
  if (records[0].timeStamp != 0) dumpL1VamDacOffset1(records[0]);
  free(records);
}

#elif defined(USE_dumpL1_1BolmLowPriorityRate)
#include "rates/dumpL1_1BolmLowPriorityRate.h"

static void use(void) {
  L1_1BolmLowPriorityRate r;
  memset(&r, 0, sizeof r);
  r.timeStamp = NOON;
  r.scClock = 68644801;
  r.livetim = 230.5f;
  r.trg0rat = 12.25f;
  r.bufferRate[3] = 1.5f;
  r.dataRate[3] = 0.75f;
  dumpL1_1BolmLowPriorityRate(r);
}

#elif defined(USE_cvtVamAdcToScaledVoltage)
#include "hskp/cvtVamAdcToScaledVoltage.h"

static void use(void) {
  printf("scaled voltage of codes 0, 1023, 1024: %.5f %.5f %.5f\n", cvtVamAdcToScaledVoltage(0),
         cvtVamAdcToScaledVoltage(1023), cvtVamAdcToScaledVoltage(1024));
}

#elif defined(USE_cvtVamAdcToMonitorValue)
#include "hskp/cvtVamAdcToMonitorValue.h"

static void use(void) {
  printf("monitor value of code 0 on channels 0, 16, 44: %.3f %.3f %.3f\n", cvtVamAdcToMonitorValue(0, 0),
         cvtVamAdcToMonitorValue(16, 0), cvtVamAdcToMonitorValue(44, 0));
}

#elif defined(USE_cvtVamAdcToLeakageCurrent)
#include "hskp/cvtVamAdcToLeakageCurrent.h"

static void use(void) {
  printf("leakage current of codes 503, 703 on channel 24: %.2f %.2f\n", cvtVamAdcToLeakageCurrent(24, 503),
         cvtVamAdcToLeakageCurrent(24, 703));
}

#elif defined(USE_getGroupHskps_ve)
#include "hskp/cvtVamAdcToDegC.h"
#include "hskp/getGroupHskps_ve.h"

/* The program's own temperature calibration. */
float cvtVamAdcToDegC(int32_t adcCode) { return 0.25f * (float)adcCode - 100.0f; }

/* The housekeeping from noon to 13:00. */
static void use(void) {
  L1_1VamHskp *records = getGroupHskps_ve(NOON, NOON + 3600, 0);
  int n = 0;
  while (records[n].timeStamp != 0) ++n;
  printf("%d records from %s\n", n, n > 0 ? stringDate1996(records[0].timeStamp) : "-");
  for (int i = 0; i < n; ++i)
    printf("%s  +5V %.2f V  motherboard %.2f DegC  T1A %.2f microA\n", stringDate1996(records[i].timeStamp),
           records[i].monitorValue[1], records[i].temperatureDegC[0], records[i].leakageCurrent[0]);
  free(records);
}

#elif defined(USE_dumpL1_1VamHskp)
#include "hskp/dumpL1_1VamHskp.h"

static void use(void) {
  L1_1VamHskp r;
  memset(&r, 0, sizeof r);
  r.timeStamp = NOON;
  r.scClock = 68644801;
  r.monitorValue[1] = 5.02f;
  r.temperatureDegC[0] = 21.5f;
  r.leakageCurrent[0] = 0.35f;
  dumpL1_1VamHskp(r);
}

#elif defined(USE_dumpL1BolmSubset) || defined(USE_dumpL1BolmSubsetTelemetry)
#if defined(USE_dumpL1BolmSubset)
#include "subsum/dumpL1BolmSubset.h"
#define DUMP dumpL1BolmSubset
#else
#include "subsum/dumpL1BolmSubsetTelemetry.h"
#define DUMP dumpL1BolmSubsetTelemetry
#endif

/* The subset stamped at noon. */
static void use(void) {
  L1BolmSubset *records = getStructs(NOON, NOON, "L1BolmSubset");
  if (records[0].timeStamp != 0) DUMP(records[0]);
  free(records);
}

#elif defined(USE_dumpL1_1BolmSubset) || defined(USE_dumpL1_1BolmSubsetTelemetry)
#if defined(USE_dumpL1_1BolmSubset)
#include "subsum/dumpL1_1BolmSubset.h"
#define DUMP dumpL1_1BolmSubset
#else
#include "subsum/dumpL1_1BolmSubsetTelemetry.h"
#define DUMP dumpL1_1BolmSubsetTelemetry
#endif

static void use(void) {
  L1_1BolmSubset s;
  memset(&s, 0, sizeof s);
  s.timeStamp = NOON;
  s.scClock = 68644801;
  s.MJF[0] = 2;
  s.MainBusVoltage = 28.125f;
  s.BolmCurrent = 0.25f;
  s.InternalTemperature1 = 20.5f;
  s.data[0] = 0xAB;
  DUMP(s);
}

#elif defined(USE_getEvents_v) || defined(USE_getEvents_b)
/* One event reader, or both in one program. */
#if defined(USE_getEvents_v)
#include "events/getEvents_v.h"

/* The events of the Vam cycle in force at 00:05:00. */
static void useVam(void) {
  const L1_1VamEvent *e = getEvents_v((int32_t)cvtToSec1996_ymd_hms(980305, 500));
  int n = 0;
  while (e[n].timeStamp != 0) ++n;
  printf("%d events in the cycle of %s\n", n, n > 0 ? stringDate1996(e[0].timeStamp) : "-");
  for (int i = 0; i < n; ++i)
    printf("event %u at offset %u: buffer %u, %u stack A pulse heights, %u matrix strips\n", e[i].eventNumber,
           e[i].EventOffset, e[i].BufferId, e[i].rangeA, e[i].NumMatrixStrips);
}
#endif

#if defined(USE_getEvents_b)
#include "events/getEvents_b.h"

/* The events of the Bolm cycle in force at 00:05:00. */
static void useBolm(void) {
  const L1_1BolmEvent *e = getEvents_b((int32_t)cvtToSec1996_ymd_hms(980305, 500));
  int n = 0;
  while (e[n].timeStamp != 0) ++n;
  printf("%d events in the cycle of %s\n", n, n > 0 ? stringDate1996(e[0].timeStamp) : "-");
  for (int i = 0; i < n; ++i)
    printf("event %u at offset %u: buffer %u, %u blobs, second telescope %u\n", e[i].eventNumber, e[i].EventOffset,
           e[i].buffer, e[i].nblobs, e[i].secondTel);
}
#endif

static void use(void) {
#if defined(USE_getEvents_v)
  useVam();
#endif
#if defined(USE_getEvents_b)
  useBolm();
#endif
}

#else
#error "no module chosen: -DUSE_<module>"
#endif

int main(void) {
  use();
  return 0;
}
