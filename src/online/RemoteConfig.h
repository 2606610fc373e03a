#pragma once
// RemoteConfig: the game's access to the values the operator changes
// without a release. Each value is cached in the preference store under its
// own key, so the last known values apply from the first frame.
//
// One instance lives for the process: the first one created becomes `ins`
// and is kept across scene changes; a later one destroys its own object
// (deferred), leaving `ins` and the handlers attached to it untouched.
//
// The tunables of GameConstants are written twice per run at most: at
// creation from the cache (the analytics service is normally not ready
// yet), and in the first frame in which the service reports its values
// ready (fresh values, which also reach the cache). Each load raises
// onRemoteConfigLoad; later values of the service reach the tunables only at
// the next launch, through the cache.
//
// Lookups resolve a key's text by precedence: the development table (in
// development mode only), a member of the override object "MULTI_CONFIG",
// the service's value (when ready), the cached text, the caller's default.
// Numbers are read in the invariant form ("." decimal point, no group
// separators), the form the operator writes, so a device locale never
// changes a tunable.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class RemoteConfig : public engine::Component {
  ENGINE_COMPONENT(RemoteConfig)

 public:
  static inline engine::Ref<RemoteConfig> ins;

  // The key whose value may be a JSON object overriding any other key.
  static constexpr std::string_view multiConfigKey = "MULTI_CONFIG";
  // Answered from this table in development mode, parallel lists.
  static inline const std::vector<std::string> devOverrideKeys{"OBOXT"};
  static inline const std::vector<std::string> devOverrideValues{"2.5"};
  // Development mode: the values count as ready at once, "MULTI_CONFIG"
  // reads as empty and the development table answers first. There is no
  // authoring environment in this game, so it stays false; tests set it,
  // and every new world starts with it false again.
  static inline bool developmentMode = false;

  // Raised on the main thread after each load of remote values into
  // GameConstants. Handlers attach with Add and detach with Remove.
  engine::Event<> onRemoteConfigLoad;

  // Set once, by the frame that first sees the remote values ready,
  // immediately before LoadNewConfig and the load event.
  bool isLoad = false;

  void Awake() override;
  void Update() override;

  // Every remote field of GameConstants, in RemoteFields() order, gets the
  // typed getter's result with its current value as the default, so an
  // absent or unusable value leaves it as it is. The override object is
  // resolved and parsed once per load, and a cache entry is written only when
  // its text changes.
  static void LoadNewConfig();

  // True in development mode, else the analytics service's readiness.
  static bool IsRemoteConfigsReady();
  // The service's text for `key` (`defaultValue` when it has none); in
  // development mode "MULTI_CONFIG" reads as "".
  static std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue);

  // The resolved text (see above). Keys longer than 12 characters log an
  // error and are still looked up. When the values are ready the service's
  // text is cached under the key, also when the override object wins.
  static std::string GetRemoteString(std::string_view key, std::string_view defaultValue = {});
  // Optional blanks around it and one leading sign, then digits only, within
  // 32 bits; `defaultValue` for anything else.
  static int32_t GetRemoteInt(std::string_view key, int32_t defaultValue);
  // A finite decimal number; logs "KEY = value" when one is read.
  static float GetRemoteFloat(std::string_view key, float defaultValue);
  // "#" and 3, 4, 6 or 8 hexadecimal digits; colour names give the default.
  static engine::Color GetRemoteColor(std::string_view key, engine::Color defaultValue);
};
