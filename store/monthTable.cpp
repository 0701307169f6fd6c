/*
 * Builds the month table on first use; later calls return the same array.
 */
#include "store/storeInternal.hpp"

namespace {
uint32_t tabSec1996[540];
int nmonth = 0;
}  // namespace

namespace l1 {

const uint32_t *monthTable() {
  if (nmonth == 0) {
    initTabSec1996(tabSec1996);
    nmonth = 540;
  }
  return tabSec1996;
}

}  // namespace l1
