/*
 * Accepts a switch value when the configured list contains it.
 */
#include "online/conditional/GroupObjectEnableController.h"

#include <algorithm>

bool GroupObjectEnableController::Accepts(int32_t value) const {
  return std::ranges::find(objectEnableConfigValues, value) != objectEnableConfigValues.end();
}
