# add_dump_routine(<target> <spec file> HEADER <header>)
#
# Generates a dump routine with formgen from a dump specification file (path
# relative to the calling directory's source dir, or absolute) into
# ${CMAKE_CURRENT_BINARY_DIR}/generated/<spec name>.c and compiles it into
# <target> as C.  HEADER names the header (path from the project root) that
# declares the routine for its callers: the generated text is compiled with
# it included first, so a declaration that disagrees fails the build.  Call it in the directory that creates <target>.  The
# specification's include lines are resolved through <target>'s include
# directories (the project root is always one).  The routine is generated
# again when the specification or formgen changes; when formgen fails, the
# build fails and formgen leaves no output (an earlier one stays as it was).
#
# The generated text must compile without warnings under -Wall -Wextra
# -Wformat=2, so every value expression of a dictionary converts its value to
# the type its conversion expects: (long) for %ld, (unsigned long) for %lu,
# (unsigned int) for %x and %u, (int) for %d, (double) for %f.
get_filename_component(FORMGEN_RUN_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/../formgen/runFormgen.cmake" ABSOLUTE)

function(add_dump_routine target spec)
  cmake_parse_arguments(DUMP "" "HEADER" "" ${ARGN})
  if(NOT DUMP_HEADER)
    message(FATAL_ERROR "add_dump_routine(${target} ${spec}): HEADER names the header that declares the routine")
  endif()
  if(IS_ABSOLUTE "${spec}")
    set(specPath "${spec}")
  else()
    set(specPath "${CMAKE_CURRENT_SOURCE_DIR}/${spec}")
  endif()
  get_filename_component(name "${specPath}" NAME_WLE)
  set(outputDir "${CMAKE_CURRENT_BINARY_DIR}/generated")
  set(output "${outputDir}/${name}.c")
  file(MAKE_DIRECTORY "${outputDir}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DFORMGEN=$<TARGET_FILE:formgen> -DSPEC=${specPath} -DOUTPUT=${output}
            -P ${FORMGEN_RUN_SCRIPT}
    DEPENDS formgen "${specPath}" ${FORMGEN_RUN_SCRIPT}
    COMMENT "Generating dump routine ${name}.c"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
  # The generated text names a table `template`, so it is compiled as C.  A
  # routine is one long run of formatting statements in one function, on which
  # the optimizer's passes take minutes; it only prints, so it is compiled
  # without optimization.
  set_source_files_properties("${output}" PROPERTIES
    LANGUAGE C
    COMPILE_OPTIONS "-O0;-Wall;-Wextra;-Wformat=2")
  set_property(SOURCE "${output}" APPEND PROPERTY COMPILE_OPTIONS "-include;${PROJECT_SOURCE_DIR}/${DUMP_HEADER}")
endfunction()
