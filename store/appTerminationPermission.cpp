/*
 * Holds a process-wide termination flag that starts at 1; setting it stores any nonzero value as
 * 1.
 */
#include "store/l1store.h"

namespace {
int appTerminationPermission = 1;
}

int getAppTerminatePermission(void) { return appTerminationPermission; }

void setAppTerminatePermission(int v) { appTerminationPermission = v != 0 ? 1 : 0; }
