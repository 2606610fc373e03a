#pragma once
// RemoteConfig: the game's access to the values the operator changes
// without a release. Each value is cached in the preference store under its
// own key, so the last known values apply from the first frame.
//
// One instance lives for the process: the first one created becomes `ins`
// and is kept across scene changes; a later one destroys its own object
// (deferred), leaving `ins` and the handlers attached to it untouched.
//
// So far it has the instance, the load event, the whole-number getter over
// the cached text, and the first load: once the engine's analytics service
// reports its remote values ready, the per-frame step sets `isLoad` and runs
// LoadNewConfig, then raises onRemoteConfigLoad. LoadNewConfig covers the
// keys the catalogue and the asset delivery read (CatalogueKeys) and those
// of the first-launch tutorial (FirstLaunchKeys), the song lists'
// option cells (SongListKeys) and the chosen stage and music
// (CustomContentKeys); the
// remote-configuration item adds the rest, the refresh on fresh values and
// the override object.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class RemoteConfig : public engine::Component {
  ENGINE_COMPONENT(RemoteConfig)

 public:
  static inline engine::Ref<RemoteConfig> ins;

  // Raised on the main thread after each load of remote values into
  // GameConstants. Handlers attach with Add and detach with Remove.
  engine::Event<> onRemoteConfigLoad;

  // Set once, by the frame that first sees the remote values ready,
  // immediately before LoadNewConfig and the load event.
  bool isLoad = false;

  // The keys LoadNewConfig copies, all GameConstants fields of the same name.
  static const std::vector<std::string_view>& CatalogueKeys();
  // The first-launch game's song and switch, the hit window and the
  // tutorial's record; a value arriving during the game replaces the live one.
  static const std::vector<std::string_view>& FirstLaunchKeys();
  // The song lists' switch of the cells with the song-option button.
  static const std::vector<std::string_view>& SongListKeys();
  // Which of a chosen stage and a chosen music the next game applies.
  static const std::vector<std::string_view>& CustomContentKeys();
  // The login bonus's switch and the mode lockers' required weeks.
  static const std::vector<std::string_view>& RewardKeys();
  // The ads' timing, switches and unit ids.
  static const std::vector<std::string_view>& AdsKeys();
  // The support screen's links and the contact notice's countries.
  static const std::vector<std::string_view>& SupportKeys();
  // The character skins: the resource manager's address and the prices.
  static const std::vector<std::string_view>& CosmeticKeys();
  // The home and week banners' source switches and the REST backup switch.
  static const std::vector<std::string_view>& BannerKeys();
  // Whether LoadNewConfig copies `key`: it stands in one of the lists above.
  static bool IsApplied(std::string_view key);

  void Awake() override;
  void Update() override;

  // Copies each remote value of a key IsApplied() names that is present into its
  // GameConstants field (the field keeps its value when the key is absent
  // or does not parse as the field's type) and caches the text in the
  // preference store under its key.
  static void LoadNewConfig();

  // The text cached under `key` read as a whole number: optional blanks
  // around it and one leading sign, then digits only (no decimal point, no
  // group separators), within 32 bits. `fallback` for an absent or empty
  // text or anything else.
  static int32_t GetRemoteInt(std::string_view key, int32_t fallback);
};
