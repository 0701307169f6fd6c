# add_print_tool(<name> GROUPER <fn> RECORD <type> DUMP <fn> TIME <field>
#                BLANK_LINES <ON|OFF> HEADERS <header>... LIBRARIES <lib>...)
# A printing tool is one row of its family's tools: the grouper it calls, the
# record it prints with its time word, its print routine, and whether "\n\n"
# follows each record.  Its main routine is the shared frame
# (printToolMain.cpp.in); the tool is installed into bin/ and listed in the
# global property L1_PRINT_TOOLS.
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
  configure_file(${PROJECT_SOURCE_DIR}/frame/printToolMain.cpp.in ${main} @ONLY)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${TOOL_LIBRARIES} frame l1store)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Every printing tool, for the tests that run them all.
  set_property(GLOBAL APPEND PROPERTY L1_PRINT_TOOLS ${name})
endfunction()

# add_object_module(<name> HEADERS <header>...)
# An object module for programs outside the tools: a library of its own,
# installed into lib/ with the headers (paths from the project root) that
# declare it and its records into include/.  Sources and add_dump_routine
# calls follow on the target.
function(add_object_module name)
  cmake_parse_arguments(MODULE "" "" "HEADERS" ${ARGN})
  add_library(${name} STATIC)
  target_link_libraries(${name} PUBLIC l1store)
  install(TARGETS ${name} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  foreach(header IN LISTS MODULE_HEADERS)
    get_filename_component(folder "${header}" DIRECTORY)
    install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
  endforeach()
endfunction()
