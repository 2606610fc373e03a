#pragma once
// SwapCharacterSelect: the two-icon toggle on a song cell that chooses
// whether the player plays the song's own character (character 1) or its
// opponent (character 2, the swap). The cell copies `isSwapCharacter` into
// the play state when it starts a game.
//
// The swap is free for the songs of `defaultUnlockSongIds`, for every song
// while the remote switch "ISLKSWCH" is below 1, and for a song once its
// "IsUnlockChar2" + id key is set (Song::IsCharacterSwapUnlocked); the key
// has no mode, so one unlock serves the song everywhere. Otherwise choosing
// character 2 asks for one rewarded ad:
//   - rewarded: the alpha overlay ends (0.5 s), the song is unlocked, the
//     lock mark goes, character 2 is selected and the design event
//     "SwapCharacter:Unlock:" + id is sent;
//   - no ad: toast kNoAdsToast; skipped: toast kSkipAdsToast; the toggle
//     stays on character 1 and the lock stays.
// Without an AdsManager the no-ad path runs. The reward unlocks the song the
// ad was asked for; if the toggle was filled with another song meanwhile,
// that song's selection is left alone.
//
// Init(song) always ends on character 1, so a recycled cell never carries a
// swap over to another song. An icon the song lacks keeps the picture the
// image showed before.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdMessages.h"
#include "catalogue/Song.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class SwapCharacterSelect : public engine::Component {
  ENGINE_COMPONENT(SwapCharacterSelect)

 public:
  static inline const std::vector<std::string>& defaultUnlockSongIds = Song::kDefaultSwapUnlockedSongIds;
  static constexpr std::string_view kNoAdsToast = AdMessages::kNoAdsToast;
  static constexpr std::string_view kSkipAdsToast = "You skip ads! Finish ads to unlock character!";
  static constexpr std::string_view kUnlockEventPrefix = "SwapCharacter:Unlock:";
  static constexpr float kLoadingFadeSeconds = 0.5f;

  engine::Ref<engine::Image> char1Image;
  engine::Ref<engine::Image> char2Image;
  engine::Ref<engine::GameObject> gSelect1;
  engine::Ref<engine::GameObject> gSelect2;
  engine::Ref<engine::GameObject> gLockChar2;
  std::shared_ptr<Song> song;
  bool isSwapCharacter = false;

  void Init(std::shared_ptr<Song> newSong);
  void SelectChar1();
  void SelectChar2();
  void SwapCharacter();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  bool IsUnlocked() const;
  void RefreshLock();
  void OnSwapAdWatched(const std::shared_ptr<Song>& watchedFor);
  void ShowSelection(bool second);
};
