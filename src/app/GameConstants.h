#pragma once
// GameConstants: the game's tunables (switches, limits, timings, prices,
// ad settings, colours and links) as public static fields, each with a
// built-in default. Readers take a field whenever they need it, so a value
// changed by a remote-configuration load takes effect at the next read.
//
// Writers: remote configuration walks RemoteFields() and overwrites each
// listed field (it is the only writer besides the tutorial's ISOPNINTU);
// tests set fields directly. ResetToDefaults() puts every built-in value
// back; it is registered as an engine static reset, so each World — the
// game's one, or each test's — starts from the defaults. The defaults are
// therefore in place from the creation of the first World on.
//
// The fields and their defaults are listed once, in GameConstantFields.inc.
// Fields with a remote key are named after it, except six ..._ENABLE(D)
// switches whose keys RemoteFields() gives. Colours are the engine's RGBA
// floats (0-255 channel values divided by 255); COLOR_SHIFT is in the same
// units. brColor and daColor default to the built-in maColor plus and minus
// COLOR_SHIFT, not clamped, so a remote maColor never moves them.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

enum class RemoteKind { Int, Float, String, Colour };

// One field that remote configuration overwrites: its key, and the field,
// whose type tells which typed getter reads it.
struct RemoteField {
  std::string key;
  std::variant<int32_t*, float*, std::string*, engine::Color*> field;

  RemoteKind kind() const { return static_cast<RemoteKind>(field.index()); }
};

class GameConstants {
 public:
#define GAME_CONSTANT(type, name, value) static type name;
#include "app/GameConstantFields.inc"
#undef GAME_CONSTANT

  static void ResetToDefaults();

  // The 130 remote fields in the order remote configuration applies them:
  // the colours first, then the whole-number, decimal and text keys in one
  // fixed sequence. Fields without a remote key are not in it.
  static const std::vector<RemoteField>& RemoteFields();

  // The integer switches a scene object may name as the source of its
  // default (IS_LOGIN_BONUS_ENABLED, IS_REWARD_ACHIEVEMENT_ENABLED,
  // IS_COIN_SYSTEM_ENABLED, CUSTOM_MAP_OR_SONG_ENABLE, CUSTOM_MAP_ENABLE,
  // CUSTOM_SONG_ENABLE, CUSTOM_HEALTH_BAR_ENABLE, CUSTOM_SONG_OPTION_ENABLE),
  // looked up by exact field name. Null for any other name. The pointer is
  // to the live field, so its value is the one loaded by then.
  static const int32_t* FindIntByName(std::string_view name);

  // A length of time taken from a tunable (a remote value may be anything):
  // `value` when it is finite and above 0, else `fallback`, with the
  // warning "<key> <value> ignored, using <fallback>".
  static float PositiveSeconds(std::string_view key, float value, float fallback);
};
