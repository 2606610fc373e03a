#pragma once
// RemoteFeature: the feature switches of remote configuration. Scene data
// stores the number; the switch is looked up under the member's key, which
// is its description text (GameExtensions::GetEnumDescription), not its
// name. Only FOOD_MODE's key equals its name.
#include <cstdint>
#include <string>

enum class RemoteFeature : int32_t {
  DEFAULT = 0,                     // "ODEFAULT"
  NOTE_UP_MODE = 1,                // "ONOTEUP"
  TWO_JIVER_MODE = 2,              // "OTWOJV"
  CHALLENGE_MODE = 3,              // "OCHALLEGE"
  SKIPSTONE_MODE = 4,              // "OSKIPSTONE"
  SHOOTING_GAME_MODE = 5,          // "OSHOOTINGG"
  CHARACTER_TEST_MODE = 6,         // "OCHARTEST"
  LUCKY_STAR_BOOST_ITEM = 7,       // "OLSBT"
  IS_CALL_API_REQUEST = 8,         // "ISCLLAPI"
  FOOD_MODE = 9,                   // "FOOD_MODE"
  CHARACTER_TEST_MODE2 = 10,       // "OCHARTEST2"
  FREE_PLAY_LANDSCAPE_MODE = 11,   // "OFPLMODE"
  CUSTOM_MAP_OR_SONG = 12,         // "CUSTOMMOS"
  CUSTON_SONG_OPTION_ENABLE = 13,  // "SONGOPTIONE"
  CUSTOM_HEALTH_BAR_ENABLE = 14,   // "CHEALTHBARE"
};

namespace GameExtensions {
// The member's remote-configuration key; "" for a number that names no member.
std::string GetEnumDescription(RemoteFeature feature);
}  // namespace GameExtensions
