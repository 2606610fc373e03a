/*
 * Turns a feature number into its remote-configuration key by indexing a fixed table, whose order
 * must therefore follow the enum's numbers: 9 gives "FOOD_MODE", while -1 or 15 gives an empty
 * string.
 */
#include "online/RemoteFeature.h"

#include <array>
#include <string_view>

namespace {

// Indexed by the member's number.
constexpr std::array<std::string_view, 15> kKeys = {
    "ODEFAULT", "ONOTEUP",   "OTWOJV",     "OCHALLEGE", "OSKIPSTONE", "OSHOOTINGG",  "OCHARTEST",   "OLSBT",
    "ISCLLAPI", "FOOD_MODE", "OCHARTEST2", "OFPLMODE",  "CUSTOMMOS",  "SONGOPTIONE", "CHEALTHBARE",
};

}  // namespace

namespace GameExtensions {

std::string GetEnumDescription(RemoteFeature feature) {
  const auto value = static_cast<int32_t>(feature);
  if (value < 0 || value >= static_cast<int32_t>(kKeys.size())) return {};
  return std::string(kKeys[value]);
}

}  // namespace GameExtensions
