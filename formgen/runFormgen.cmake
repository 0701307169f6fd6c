# cmake -DFORMGEN=<formgen> -DSPEC=<spec file> -DOUTPUT=<output file> -P runFormgen.cmake
# Runs formgen and removes its partial output when it fails.
execute_process(COMMAND "${FORMGEN}" "${SPEC}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "\nformgen failed on ${SPEC}")
endif()
