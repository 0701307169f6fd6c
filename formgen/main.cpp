// formgen specification-file output-file [anything]
// Writes the dump routine described by the specification; a third argument
// adds the revision-control comment block.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "formgen/formgen.hpp"

namespace {

// Writes the routine and closes the file, also when the writing fails;
// false when a write or the close failed.
bool writeAndClose(std::FILE *out, const DumpSpecification &spec, bool withRevisionBlock) {
  try {
    writeDumpRoutine(out, spec, withRevisionBlock);
  } catch (const FormgenFailure &) {
    std::fclose(out);
    throw;
  }
  const bool writesSucceeded = std::ferror(out) == 0;
  return std::fclose(out) == 0 && writesSucceeded;
}

// An output that is not a regular file (a device, or a symbolic link such
// as /dev/stdout) is written through as it stands: moving a file into its
// place would replace the link or the device itself.
void writeThrough(const char *outputPath, const DumpSpecification &spec, bool withRevisionBlock) {
  std::FILE *out = std::fopen(outputPath, "w");
  if (out == nullptr) {
    stopWithError(std::string("Cannot create output file ") + outputPath + ".");
  }
  if (!writeAndClose(out, spec, withRevisionBlock)) {
    stopWithError(std::string("Cannot write output file ") + outputPath + ".");
  }
}

// The routine is written into a new file in the output file's directory,
// given the output's permissions, and moved into its place only when it is
// whole: a failure leaves no new or partial file, and an existing output
// file as it was.
void writeBesideAndMove(const char *outputPath, mode_t permissions, const DumpSpecification &spec,
                        bool withRevisionBlock) {
  const std::filesystem::path directory = std::filesystem::path(outputPath).parent_path();
  std::string besidePath = (directory.empty() ? std::filesystem::path(".") : directory) / ".formgen-XXXXXX";
  const int descriptor = mkstemp(besidePath.data());
  if (descriptor < 0) {
    stopWithError(std::string("Cannot create output file ") + outputPath + ".");
  }
  std::FILE *out = fchmod(descriptor, permissions) == 0 ? fdopen(descriptor, "w") : nullptr;
  if (out == nullptr) {
    close(descriptor);
    unlink(besidePath.c_str());
    stopWithError(std::string("Cannot create output file ") + outputPath + ".");
  }
  bool written = false;
  try {
    written = writeAndClose(out, spec, withRevisionBlock);
  } catch (const FormgenFailure &) {
    unlink(besidePath.c_str());
    throw;
  }
  if (!written) {
    unlink(besidePath.c_str());
    stopWithError(std::string("Cannot write output file ") + outputPath + ".");
  }
  if (std::rename(besidePath.c_str(), outputPath) != 0) {
    unlink(besidePath.c_str());
    stopWithError(std::string("Cannot create output file ") + outputPath + ".");
  }
}

void generate(const char *specPath, const char *outputPath, bool withRevisionBlock) {
  std::FILE *specFile = std::fopen(specPath, "r");
  if (specFile == nullptr) {
    stopWithError(std::string("Cannot open specification file ") + specPath + ".");
  }
  std::vector<std::string> lines;
  try {
    lines = readSpecLines(specFile);
  } catch (const FormgenFailure &) {
    std::fclose(specFile);
    throw;
  }
  const bool readFailed = std::ferror(specFile) != 0;
  std::fclose(specFile);
  if (readFailed) {
    stopWithError(std::string("Cannot read specification file ") + specPath + ".");
  }
  const DumpSpecification spec = parseDumpSpecification(lines);

  struct stat existing;
  if (lstat(outputPath, &existing) != 0) {
    // A new output file gets the permissions fopen would give it.
    const mode_t mask = umask(0);
    umask(mask);
    writeBesideAndMove(outputPath, 0666 & ~mask, spec, withRevisionBlock);
  } else if (S_ISREG(existing.st_mode)) {
    writeBesideAndMove(outputPath, existing.st_mode & 07777, spec, withRevisionBlock);
  } else {
    writeThrough(outputPath, spec, withRevisionBlock);
  }
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fputs("Usage: formgen specification-file output-file [revision-block]", stderr);
    return 1;
  }
  try {
    generate(argv[1], argv[2], argc > 3);
  } catch (const FormgenFailure &failure) {
    std::fputs(failure.message.c_str(), stderr);
    return 1;
  }
  return 0;
}
