/* L1_1VamEvent: one first-instrument compressed event unpacked (memory
 * only).  The fields of a block that the event does not carry hold all ones.
 * An array of them ends with a record whose eventNumber, timeStamp and
 * microseconds are 0. */
#ifndef EVENTS_L1_1VAMEVENT_H
#define EVENTS_L1_1VAMEVENT_H

#include <stdint.h>

typedef struct {
  uint32_t eventNumber;  /* the cycle's eventNumberBase plus the trailer's offset */
  uint32_t timeStamp;    /* the cycle's */
  uint32_t microseconds; /* the cycle's */
  uint8_t stimulatedFlag;
  uint8_t maybeFlag;
  uint8_t hazardFlag;
  uint8_t peakTimeFlag;
  /* Stimulation block. */
  uint16_t stimMask;
  uint16_t calSequence;
  uint8_t gain_f1;
  uint8_t gain_f2;
  uint8_t vref;
  uint8_t vref1;
  uint8_t vref2;
  uint8_t MatrixGndSide;
  uint8_t AMatrixHvSide;
  uint8_t BMatrixHvSide;
  int16_t matrix[4][64]; /* groups m1-, m1+, m2-, m2+ by strip; -1 for no value */
  int16_t stackA[8];     /* t1a to t8a; -1 for an empty slot */
  int16_t stackB[8];     /* t1b to t8b */
  uint8_t rangeA;        /* number of stack A pulse heights */
  uint8_t rangeB;
  uint8_t statusA;       /* 1 when stack A holds the pulse heights, else 2 or 0 */
  uint8_t statusB;
  uint8_t NumMatrixStrips;
  uint8_t OtherMatrixGroups;
  uint8_t timeTag;
  uint8_t phase;
  /* Peak-time block. */
  uint8_t peakTimeM1;
  uint8_t peakTimeM2;
  uint8_t peakTimeT1;
  int8_t M1GndSideOffset;
  int8_t M1HvSideOffset;
  int8_t M2GndSideOffset;
  int8_t M2HvSideOffset;
  uint8_t BufferId;
  uint8_t EventOffset; /* trailer byte 2 */
  uint8_t length;      /* L */
} L1_1VamEvent;

#endif
