// No calibration: every code gives the quiet NaN (see the header).
#include "hskp/cvtVamAdcToDegC.h"

#include "store/l1store.h"

float cvtVamAdcToDegC(int32_t) { return QuvNaN(); }
