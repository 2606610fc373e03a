#pragma once
// CharacterTestSongUI: a song row of a character's detail popup in the
// first-generation character test. A ModeSongUI of the CharacterTest mode
// (its game starts in the cell's mode with the cell's difficulty choice
// and loads "GameCharTestSimulator"), whose lock state, ad count and best
// score belong to the pair (song, character): the game scene takes the
// character from the play state's currentCharacterIndex, so the cell hands
// over the song only.
//
// - SetInfo fills the row for (song, currentCharacter), working the lock
//   state out itself (CharacterLockState; the values passed in are not
//   used), refreshes the best-score label "UnlockGroup/Highscore" for the
//   id characterID + "_" + song id in the cell's mode, and hides the
//   favourite toggle.
// - A rewarded ad (the unlock button, after the base's download check):
//   each watched ad stores one more ad for the pair; while ads are left the
//   row shows how many, the one that leaves none unlocks the pair
//   ("last_songs_unlock", "total_number_song_unlock", kUnlockSuccessToast);
//   every watched ad plays the song and sends "CharacterTest:WatchAds:" +
//   character id + ":" + song id. The pair is taken when the ad starts: a
//   row that shows another pair by the reward is neither changed nor
//   started, and the ad still counts. No ad: SongGameEntry::NoAdsAvailable,
//   nothing counted. A skipped ad ends the loading overlay a download left
//   up, and counts nothing.
#include <optional>
#include <string>
#include <string_view>

#include "app/SceneController.h"
#include "modes/charactertest/CharacterData.h"
#include "select/ModeSongUI.h"

class CharacterTestSongUI : public ModeSongUI {
  ENGINE_COMPONENT(CharacterTestSongUI)

 public:
  static constexpr ModeCell kCell{GameMode::CharacterTest, SceneController::SCENE_GAME_CHARACTER_TEST,
                                  "CharacterTestFreePlay:PlaySong:", "CharacterTest:WatchAds:"};

  std::optional<CharacterData> currentCharacter;

  void SetCurrentCharacter(const CharacterData& data) { currentCharacter = data; }
  // The lock rule of one pair: unlocked for an online song without an ad
  // price, else as stored for the pair (PlayerDataPrefs::
  // IsCharacterTestSongUnlocked, free while "NATUSONG" is 0 or less); the
  // ads needed are costAds online and "NATUSONG" otherwise; the ads left 0
  // for a song flagged `unlock`, else the ads needed minus those watched
  // for the pair (not clamped).
  static LockState CharacterLockState(const Song& song, std::string_view characterId);

  using SongUI::SetInfo;
  void SetInfo(const std::string& indexText, const std::shared_ptr<Song>& song, int stars, int numAdsRemain,
               bool isFavorite, bool isUnlocked, int totalAds) override;
  void _viewAdsToUnlock() override;
  const ModeCell& Cell() const override { return kCell; }

 private:
  struct PairTarget {
    std::string songId;
    std::string characterId;
    int totalAds = 0;
  };
  static void OnPairAdRewarded(CharacterTestSongUI* cell, const PairTarget& target);
};
