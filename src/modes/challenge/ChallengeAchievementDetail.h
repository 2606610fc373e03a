#pragma once
// ChallengeAchievementDetail: the panel over the road map for one challenge
// achievement: title, conditions, the song's opponent icon, the difficulty
// mark, one tab per allowed mode (one TabController group) and Play.
//
// Show fills it and picks the first allowed mode as
// LevelController::gameModeChallenge; the tabs only change that mode.
//
// Play (OnPlayButtonClicked) runs one start at a time; a press while one is
// under way is ignored. A start ends when the scene changes or it fails:
//  - the song is not in the song list: toast kLoadAssetFailToast, nothing
//    changes; the chosen mode has no challenge scene: kNoSceneLog + mode,
//    nothing changes;
//  - got over by an ad before: a rewarded ad first (kRequireAdsLog);
//    OnWatchAdsToPlay is sent whatever happens; a failed ad shows
//    kNoAdsToast, a skipped one does nothing;
//  - PlayChallenge: PlaySong, then the pair becomes the playing pair;
//  - PlaySong: with GameConstants::networkCheckBeforePlay 1 a network
//    check first (false: kNetworkToast, no play state, no scene);
//  - StartChallengeGame: difficulty, no swap, StartGame(Challenge, song),
//    music stopped, "confirmMenu", overlay up, EnterGameCor, then
//    OnStartedChallenge;
//  - EnterGameCor: 1 s; a song not in the build is fetched, and one still
//    missing shows the download-failure popup (SceneController's texts;
//    "OK" only hides it, "Contact Us" opens GameConstants::CSDISU through
//    the link opener) or the toast kLoadAssetFailToast, sends
//    "DownloadSongFail:" + id and ends the overlay (the play state stays);
//    then the interstitial gate (skipped below TPGSCSA games or after a
//    rewarded ad) and the direct load of the challenge scene.
#include <memory>
#include <string_view>

#include "ads/AdMessages.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/challenge/BaseChallenge.h"

class TabHeader;

class ChallengeAchievementDetail : public engine::Component {
  ENGINE_COMPONENT(ChallengeAchievementDetail)

 public:
  static constexpr std::string_view kRequireAdsLog = "REQUIRE ADS!!!";
  static constexpr std::string_view kNoAdsLog = AdMessages::kNoAdsLog;
  static constexpr std::string_view kNoAdsToast = AdMessages::kNoAdsToast;
  static constexpr std::string_view kNetworkToast = "Network is not available, please try again later!";
  static constexpr std::string_view kNoSceneLog = "No challenge scene for ";
  static constexpr float kEnterWaitSeconds = 1.0f;

  engine::Ref<engine::Text> txtDescription;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::GameObject> adsIcon;
  engine::Ref<engine::Image> imgIcon;
  std::shared_ptr<ChallengeAchievement> challengeAchievement;
  std::shared_ptr<BaseChallenge> challenge;
  engine::Ref<TabHeader> noteDownButton;
  engine::Ref<TabHeader> noteUpButton;
  engine::Ref<TabHeader> skipstoneButton;
  engine::Ref<TabHeader> shootingGameButton;
  engine::Ref<engine::GameObject> gameDificultModeEasy;
  engine::Ref<engine::GameObject> gameDificultModeNormal;
  engine::Ref<engine::GameObject> gameDificultModeHard;
  engine::Ref<engine::GameObject> gameDificultModeHell;

  void Show(std::shared_ptr<BaseChallenge> owner, std::shared_ptr<ChallengeAchievement> achievement);
  void OnPlayButtonClicked();
  void SelectNoteDownMode();
  void SelectNoteUpMode();
  void SelectSkipstoneMode();
  void SelectShootingGameMode();
  // Bound to the panel's Close control.
  void Close();

  bool IsStarting() const { return starting_; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  virtual void LoadChallengeScene();
  virtual void StartChallengeGame(const std::shared_ptr<ChallengeAchievement>& achievement);

 private:
  void PlayChallenge();
  void PlaySong(const std::shared_ptr<ChallengeAchievement>& achievement);
  engine::Routine EnterGameCor(std::string songId);
  void OnInterstitialShown(bool isShow);
  void OnInterstitialClosed();
  void OnPlayAdWatched();
  void ShowDownloadFail(const std::shared_ptr<Song>& song);
  void EndStart() { starting_ = false; }

  bool starting_ = false;
};
