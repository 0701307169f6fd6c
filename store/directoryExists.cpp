/*
 * Returns 1 when opendir succeeds on the path, else 0.
 */
#include <dirent.h>

#include "store/l1store.h"

int directoryExists(const char *path) {
  DIR *directory = opendir(path);
  if (directory == nullptr) return 0;
  closedir(directory);
  return 1;
}
