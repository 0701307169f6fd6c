// Prints three test records with the generated routine dumpFormgenTestRecord.
#include "tests/formgen/formgenTestRecord.h"

int main() {
  const FormgenTestRecord records[] = {
      {42, 123, 0x0a, {1, -2, 3}, 3.14159},
      {7, 123456789, 0xff, {123456789, -1234567, 0}, -0.5},
      {123456789012345, 12345678901, 0x1ff, {0, 0, 0}, 12345.678},
  };
  for (const FormgenTestRecord &record : records) {
    FormgenTestRecord copy = record;
    dumpFormgenTestRecord(copy);
  }
  return 0;
}
