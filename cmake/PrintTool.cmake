# add_print_tool(<name> GROUPER <fn> RECORD <type> DUMP <fn> TIME <field>
#                BLANK_LINES <ON|OFF> HEADERS <header>... LIBRARIES <lib>...)
# A printing tool is one row of its tools table: the grouper it calls, the
# record it prints with its time word, its print routine, and whether "\n\n"
# follows each record.  Its main routine is the shared frame.
function(add_print_tool name)
  cmake_parse_arguments(TOOL "" "GROUPER;RECORD;DUMP;TIME;BLANK_LINES" "HEADERS;LIBRARIES" ${ARGN})
  set(TOOL_INCLUDES "")
  foreach(header IN LISTS TOOL_HEADERS)
    string(APPEND TOOL_INCLUDES "#include \"${header}\"\n")
  endforeach()
  if(TOOL_BLANK_LINES)
    set(TOOL_BLANK_LINES true)
  else()
    set(TOOL_BLANK_LINES false)
  endif()
  set(main ${CMAKE_CURRENT_BINARY_DIR}/tools/${name}.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/printToolMain.cpp.in ${main} @ONLY)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${TOOL_LIBRARIES} frame l1store)
endfunction()
