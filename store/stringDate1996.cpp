#include <cstdio>

#include "store/l1store.h"

namespace {
constexpr const char *month[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
char dateText[21];
}  // namespace

// Times far beyond 2040 give days of more than two digits; the text is then
// cut at its 20 characters.
char *stringDate1996(SecondsSince1996 t) {
  const DateTime1996 c = cvtFromSec1996(t);
  char text[96];
  std::snprintf(text, sizeof text, "%2.2ld-%s-%4.4ld %2.2ld:%2.2ld:%2.2ld", long{c.day}, month[c.month - 1],
                long{c.year}, long{c.hour}, long{c.minute}, long{c.second});
  std::snprintf(dateText, sizeof dateText, "%.20s", text);
  return dateText;
}
