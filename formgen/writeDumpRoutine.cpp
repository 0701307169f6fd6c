/*
 * Writes the whole C source of the dump routine. The parts come in this order: an include guard
 * named after the upper-case routine name, an optional revision-control comment block, and the
 * standard headers with the specification's include lines. Then come the function head built from
 * the argument words, and a local array holding every template line as a string literal. Last are
 * genDumpLine's statements for each template line in turn.
 */
#include "formgen/formgen.hpp"

namespace {

// Author field of the revision-control block.
constexpr const char *revisionAuthor = "formgen";

}  // namespace

void writeDumpRoutine(std::FILE *out, const DumpSpecification &spec, bool withRevisionBlock) {
  // For example, the routine "dumpVam" gives the guard DUMPVAM_C.
  std::fprintf(out, "#ifndef %s_C\n", spec.upperRoutineName.c_str());
  std::fprintf(out, "   #define %s_C\n", spec.upperRoutineName.c_str());
  std::fprintf(out, "\n");
  if (withRevisionBlock) {
    std::fprintf(out, "   /* $Id: formgen,v 1.1 1998/05/04 17:56:56 %s Exp $ */\n", revisionAuthor);
    std::fprintf(out, "\n");
    std::fprintf(out, "   /* $RCSfile: formgen,v $ */\n");
    std::fprintf(out, "   /* $Author: %s $ */\n", revisionAuthor);
    std::fprintf(out, "   /* $Date: 1998/05/04 17:56:56 $ */\n");
    std::fprintf(out, "   /* $Revision: 1.1 $ */\n");
    std::fprintf(out, "\n");
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "   #include <memory.h>\n");
  std::fprintf(out, "   #include <stdio.h>\n");
  for (const std::string &include : spec.includeLines) {
    std::fprintf(out, "   %s\n", include.c_str());
  }
  std::fprintf(out, "\n");

  std::string head = "   void " + spec.routineName + "(";
  for (std::size_t i = 0; i < spec.argumentWords.size(); ++i) {
    // fieldBreak split the argument list on blanks, so the words are rejoined with one blank each;
    // "struct rec r" is rebuilt as "(struct rec r)".
    head += (i == 0 ? "" : " ") + spec.argumentWords[i];
  }
  head += ")";
  std::fprintf(out, "%s\n", head.c_str());

  std::fprintf(out, "   {\n");
  // genDumpLine's column offsets and snprintf bound rely on these two 256-byte buffers.
  std::fprintf(out, "      char line[256];\n");
  std::fprintf(out, "      char segmentValue[256];\n");
  // templateLines[0] is read without a check because parseDumpSpecification stops the run on an
  // empty template. checkTemplateLine has already refused quotes, backslashes and trigraphs, so
  // each line stands as a literal.
  std::fprintf(out, "      char *template[] = {\"%s\"", spec.templateLines[0].c_str());
  for (std::size_t k = 1; k < spec.templateLines.size(); ++k) {
    std::fprintf(out, ",\n                          \"%s\"", spec.templateLines[k].c_str());
  }
  std::fprintf(out, "};\n");
  std::fprintf(out, "\n");
  // Each k matches the array index that genDumpLine's strcpy reads.
  for (std::size_t k = 0; k < spec.templateLines.size(); ++k) {
    genDumpLine(out, k, spec.templateLines[k], spec);
  }
  std::fprintf(out, "   }\n");
  std::fprintf(out, "\n");
  std::fprintf(out, "#endif\n");
}
