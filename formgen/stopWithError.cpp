/*
 * Throws FormgenFailure with the message, which main prints before returning status 1.
 */
#include "formgen/formgen.hpp"

void stopWithError(const std::string &message) { throw FormgenFailure{message}; }
