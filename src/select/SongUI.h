#pragma once
// SongUI: the row of every song list, one cell of the recycling list view.
// It shows a song's row number, name, singer, stars and favourite mark,
// whether the song is unlocked in the cell's `gameMode` (set on the cell
// template), and carries the row's actions: play, unlock by rewarded ads,
// unlock with coins, favourite, song options. It owns no data: the per-song
// keys live in PlayerDataPrefs ("unlock_song_", "ads_song_",
// "favorite_song_" + mode + "_" + id) and the choice goes to LevelController.
// The mode cells derive from it and replace its virtual operations.
//
// Every state comes from the last SetInfo (or updateInfo); a recycled cell
// is filled again for each row, and only the unlock operations change it in
// between.
//
// Lock state (SetUnlockState):
//   unlocked: `unlockGroup` (play, best score, swap and direction choosers)
//     and the favourite mark shown; the ad and coin buttons and the lock
//     icon hidden; background colour 1; the header strip shown;
//   locked: `unlockGroup` and the favourite mark hidden, the lock icon
//     shown, background colour 0, the header strip hidden; by the song's
//     unlock type the ad button ("x" + ads left: ALL, BY_ADS) and the coin
//     button (Song::GetUnlockCoinCost: ALL, BY_COIN); BY_EVENT shows neither.
//   Either way `guildText` reads "Difficult" and `songOption` shows only
//   while unlocked.
//
// Actions first make sure the song's stage is on the device
// (CheckAndDownloadMapData): a song in the build acts at once and never
// touches the loading overlay; otherwise the overlay comes up while
// AssetDeliveryDownload fetches it. A failed fetch shows the common popup
// (SceneController's download-failure texts; "OK" only hides it, so the
// player stays on the list; "Contact Us" opens GameConstants::CSDISU), or
// without a popup the toast kLoadAssetFailToast, sends "DownloadSongFail:" +
// id and ends the overlay; no key and no coin changes.
//
// Play -> PlaySong -> (network check when GameConstants::networkCheckBeforePlay
// is 1) -> StartSong: difficulty from `selectMode` (the play state's own
// choice stays without one), the swap choice, LevelController::ResetCustomSong
// (so options a song-option popup left for an earlier game never leak into
// this one), StartGame(FreePlayNoteUp when the direction chooser is on
// DOWN_TO_UP and the song has a note-up chart, else FreePlay), music
// stopped, "confirmMenu", overlay up, EnterGameCor (SongGameEntry), and the
// design event "FreePlay:PlaySong:" + id. A failed network check shows
// kNetworkToast and ends an overlay left up by a download.
//
// Unlock by ads: each rewarded ad adds one to the ads watched; while ads are
// left the cell shows how many, at the last one the song is unlocked
// ("last_songs_unlock", "total_number_song_unlock", toast kUnlockSuccessToast).
// Every watched ad plays the song once and sends "FreePlay:WatchAds:" + id.
// The song, mode and ads needed are taken when the ad starts: a recycled row
// that shows another song when the reward arrives is neither changed nor
// started, and the ad still counts (and unlocks) for the song it was watched
// for, also when the cell is gone.
// No ad: SongGameEntry::NoAdsAvailable, nothing counted. With
// GameConstants::unlockWithoutAds no ad is shown; the count advances and the
// last step reloads the shown tab of GameStatic's song list instead of
// playing.
//
// Unlock with coins: too few coins give kNotEnoughCoinToast and nothing is
// fetched or spent; otherwise, once the stage is present, the song is
// unlocked, the price spent, every coin display refreshed, and the toast
// kUnlockSuccessToast shown.
//
// Callbacks handed to ads, popups and routines hold a Ref to the cell and do
// nothing once it is gone.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/ListCellView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class SelectGameNoteDirection;
class SelectMode;
class Song;
class SwapCharacterSelect;
class TabHeader;

class SongUI : public engine::ListCellView {
  ENGINE_COMPONENT(SongUI)

 public:
  static constexpr std::string_view kHighScorePath = "UnlockGroup/Highscore";
  static constexpr std::string_view kDifficultText = "Difficult";
  static constexpr std::string_view kUnlockSuccessToast = "Unlock song success!";
  static constexpr std::string_view kNotEnoughCoinToast = "Not enough coin to unlock!";
  static constexpr std::string_view kNetworkToast = "Network is not available, please try again later!";
  static constexpr std::string_view kPlayEventPrefix = "FreePlay:PlaySong:";
  static constexpr std::string_view kWatchAdsEventPrefix = "FreePlay:WatchAds:";
  static constexpr std::string_view kVoteSuffix = " Yêu cầu";

  // --- set on the cell template ----------------------------------------------
  engine::Ref<engine::Text> indexTxt;
  engine::Ref<engine::Text> songNameTxt;
  engine::Ref<engine::Text> singerTxt;  // may be unset
  engine::Ref<engine::Text> numVoteTxt;
  engine::Ref<engine::Text> rankText;
  std::vector<engine::Ref<engine::GameObject>> Stars;
  engine::Ref<TabHeader> favoriteStar;
  engine::Ref<engine::Text> guildText;
  engine::Ref<engine::GameObject> unlockGroup;
  engine::Ref<engine::GameObject> unlockButton;
  engine::Ref<engine::GameObject> iconLock;
  engine::Ref<engine::Text> numAdsRemainText;
  engine::Ref<engine::Image> mainBackground;
  engine::Ref<engine::Image> tabHeader;  // may be unset
  std::vector<engine::Color> backgroundColor;  // 0 locked, 1 unlocked
  engine::Ref<engine::GameObject> unlockByCoinObject;
  engine::Ref<engine::Text> numCoinNeedText;
  engine::Ref<engine::GameObject> songOption;  // may be unset
  engine::Ref<engine::Image> avatar;           // may be unset
  engine::Ref<SelectMode> selectMode;          // may be unset
  engine::Ref<SwapCharacterSelect> swapCharacterSelect;
  engine::Ref<SelectGameNoteDirection> selectGameNoteDirection;
  GameMode gameMode = GameMode::FreePlay;

  // The one lock rule of a song row in `mode`, used by the list and by the
  // mode cells: unlocked when the song is online without an ad price, else
  // as PlayerDataPrefs::IsSongUnlocked gives it for the mode; the ads needed
  // are costAds online and GameConstants::NATUSONG otherwise; the ads left
  // are 0 for a song flagged `unlock`, else the ads needed minus those
  // watched in the mode (not clamped).
  struct LockState {
    bool unlocked = false;
    int adsNeeded = 0;
    int adsLeft = 0;
  };
  static LockState SongLockState(GameMode mode, const Song& song);

  // --- the shown song ----------------------------------------------------------
  std::string songID;
  int totalNumAdsToUnlock = 0;
  std::shared_ptr<Song> song;

  // --- virtual operations, in slot order -------------------------------------
  // False: after a download the overlay stays up for the game that follows.
  virtual bool EndLoadingAfterDownload() { return false; }
  virtual void _viewAdsToUnlock();
  virtual void LoadGameScene();
  virtual void StartSong();
  virtual void SetInfo(const std::string& indexText, const std::shared_ptr<Song>& song, int stars,
                       int numAdsRemain, bool isFavorite, bool isUnlocked, int totalAds);
  virtual void ToggleFavorite(GameMode mode);
  virtual void toggleLikeSong();

  // A row without a song object: the same fill up to totalNumAdsToUnlock.
  void SetInfo(const std::string& indexText, const std::string& songName, const std::string& singer, int stars,
               const std::string& songId, int numAdsRemain, bool isFavorite, bool isUnlocked, int totalAds);
  // Song, id, name, singer and, with an avatar image, the disc picture of
  // SongDiscAvatar::ins (kept when there is none).
  void updateInfo(std::shared_ptr<Song> newSong);
  void SetVoteNumber(int count);
  void SetUnlockState(bool isUnlocked, int numAdsRemain);

  // --- button handlers ---------------------------------------------------------
  void Play();
  void viewAdsToUnlock();
  void OnClickUnlockByCoin();
  void OnClickCustomSongOptionPopup();
  void ShowLeaderBoard() {}
  void DownloadSong() {}

  void PlaySong();
  void CheckNetworkAndPlay();
  // SongGameEntry::EnterGameCor with this cell's LoadGameScene.
  engine::Routine EnterGameCor();

  void OnEnable() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // Runs `followUp` once the song's stage is present (see above).
  engine::Routine CheckAndDownloadMapData(std::function<void()> followUp);
  // What a rewarded ad was started for.
  struct AdUnlockTarget {
    std::shared_ptr<Song> song;
    std::string songId;
    GameMode mode = GameMode::FreePlay;
    int totalAds = 0;
  };
  // A rewarded ad for the song shown now (see above); `watchAdsEvent` + id is
  // sent for it, the mode cells pass their own event. With
  // `endOverlayOnSkip` a skipped ad ends the loading overlay a download left
  // up (the character-test cells); otherwise a skip runs nothing.
  void ShowUnlockAd(std::string_view watchAdsEvent, bool endOverlayOnSkip = false);
  // Ends the loading overlay when it is up.
  static void EndOverlayIfUp();
  // The start of StartSong in `mode`: the choices into the play state, the
  // entry into the mode's game scene, and `playEvent` + id; the mode cells
  // start their own games through it.
  void EnterGameAs(GameMode mode, std::string_view playEvent);
  void OnUnlockWithoutAd();
  void ShowStars(int count);
  AdUnlockTarget ShownTarget() const;
  // One ad more watched for the target; the ads still left (0 or less:
  // unlocked now).
  static int CountWatchedAd(const AdUnlockTarget& target);
  static void StoreUnlock(const AdUnlockTarget& target);

 private:
  // The steps after a rewarded ad; `cell` is the row it was started on, if
  // it still exists.
  static void OnUnlockAdRewarded(SongUI* cell, const AdUnlockTarget& target, std::string_view watchAdsEvent);

  void FillTexts(const std::string& indexText, const std::string& songName, const std::string& singer);
  void ShowDownloadFail(const std::shared_ptr<Song>& failed);
};
