/*
 * Moves a start by the kind's rule: back by one period less a second, forward one second,
 * unchanged, or to the begin of the record in force.
 */
#include "store/storeInternal.hpp"

SecondsSince1996 getWorkingStartTime(SecondsSince1996 start, const char *name) {
  const l1::RecordKind &kind = l1::requireRecordKind(name, "getWorkingStartTime: ERROR\n");
  switch (kind.workingStart) {
    case l1::WorkingStart::minusPeriodLessOne: {
      // A working start that would fall before the epoch is the epoch.
      const auto reach = static_cast<uint32_t>(kind.period - 1);
      // Period 60: start 100 gives 41, start 30 gives 0.
      return start > reach ? start - reach : 0;
    }
    case l1::WorkingStart::plusOne:
      return start + 1;
    case l1::WorkingStart::same:
      return start;
    case l1::WorkingStart::inForce:
      break;
  }
  return getStartForStructWithStopTime(start, name);
}
