/* Print routines of the command tables, generated from
 * dumpL1VamCommandTable.form and dumpL1BolmCommandTable.form: each prints
 * one record, passed by value, on standard output. */
#ifndef CMDTAB_DUMPROUTINES_H
#define CMDTAB_DUMPROUTINES_H

#include "store/records/L1BolmCommandTable.h"
#include "store/records/L1VamCommandTable.h"

#ifdef __cplusplus
extern "C" {
#endif

void dumpL1VamCommandTable(L1VamCommandTable table);  /* 154 lines */
void dumpL1BolmCommandTable(L1BolmCommandTable table);  /* 104 lines */

#ifdef __cplusplus
}
#endif

#endif
