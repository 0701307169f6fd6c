/* L1_1BolmEvent: one second-instrument compressed event unpacked (memory
 * only).  The fields of a block that the event does not carry hold all ones.
 * An array of them ends with a record whose eventNumber, timeStamp and
 * microseconds are 0. */
#ifndef EVENTS_L1_1BOLMEVENT_H
#define EVENTS_L1_1BOLMEVENT_H

#include <stdint.h>

/* One hodoscope blob; an entry without a blob has x = y = -1 and intensity 0. */
typedef struct {
  int16_t x;
  int16_t y;
  uint32_t intensity; /* from the blob's 5-bit intensity code */
} L1_1BolmBlob;

typedef struct {
  uint32_t eventNumber;  /* the cycle's eventNumberBase plus the trailer's offset */
  uint32_t timeStamp;    /* the cycle's */
  uint32_t microseconds; /* the cycle's */
  int32_t npix;          /* expanded npix code */
  uint8_t EventOffset;   /* trailer byte 2 */
  int8_t camera;         /* 1 for every unpacked event */
  uint8_t length;        /* L */
  uint8_t stim;
  uint8_t prime;
  uint8_t buffer;
  uint8_t guardOr;
  uint8_t hazard;
  uint8_t noGuards1;
  uint8_t range1;        /* 2 to 9 */
  uint8_t secondTel;
  uint8_t guards;
  uint8_t centErr;
  uint8_t nblobs;
  uint8_t age;
  uint8_t activity;
  uint8_t noGuards2;     /* 0 without a second telescope */
  uint8_t range2;        /* 2 to 9; 0 without a second telescope */
  L1_1BolmBlob hodoscope[31];
  uint16_t tags1;
  int16_t center1[10];   /* e1, e1, e2 ... e9; -1 beyond range1 */
  int16_t guard1[6];     /* by guard number 2 to 7; -1 for no value */
  uint16_t tags2;        /* not written without a second telescope */
  int16_t center2[10];
  int16_t guard2[6];
  /* Stimulation block. */
  uint8_t centerHighGain;
  uint8_t centerPulsers;
  uint8_t centerDacLevel;
  uint8_t guardHighGain;
  uint8_t guardPulsers;
  uint8_t guardDacLevel;
  uint8_t ploxLedPulse;
} L1_1BolmEvent;

#endif
