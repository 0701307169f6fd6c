// formgen specification-file output-file [anything]
// Writes the dump routine described by the specification; a third argument
// adds the revision-control comment block.
#include "formgen/formgen.hpp"

namespace {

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

  std::FILE *out = std::fopen(outputPath, "w");
  if (out == nullptr) {
    stopWithError(std::string("Cannot create output file ") + outputPath + ".");
  }
  try {
    writeDumpRoutine(out, spec, withRevisionBlock);
  } catch (const FormgenFailure &) {
    std::fclose(out);  // keeps the text written so far
    throw;
  }
  if (std::fclose(out) != 0) {
    stopWithError(std::string("Cannot write output file ") + outputPath + ".");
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
