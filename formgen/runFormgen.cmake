# cmake -DFORMGEN=<formgen> -DSPEC=<spec file> -DOUTPUT=<output file> -P runFormgen.cmake
# Runs formgen and names the specification when it fails (formgen itself
# leaves no output then).
execute_process(COMMAND "${FORMGEN}" "${SPEC}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "\nformgen failed on ${SPEC}")
endif()
