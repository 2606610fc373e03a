/*
 * Each call to Description throws, so callers must use the achievement's text.
 */
#include "achievements/filters/VolatineCountableFilter.h"

#include <stdexcept>

std::string VolatineCountableFilter::Description() {
  throw std::logic_error("VolatineCountableFilter has no description");
}
