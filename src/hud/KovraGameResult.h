#pragma once
// KovraGameResult: the result panel. On its first frame it points its
// banner at "result-" + the singer of the week's first song, asks for a
// store review (not after the tutorial week), restarts the app-open ad's
// cooldown, lays out its buttons and may post the story total. While
// enabled it reveals the result one line a second, each with "confirmMenu":
// song, score, counts with accuracy, and the top percent (only at 90 or
// less). A panel disabled mid-reveal starts again on its next enable; once
// the reveal ended it never repeats.
//
// Buttons: home, next, replay (one replay per scene however often it is
// pressed), unlock the current or next song by rewarded ad (each ad lets
// the player go on; the one that reaches the price unlocks), and unlock the
// next song with coins. A coin price below zero counts as 0: a negative
// spend would add coins.
#include <memory>
#include <string>
#include <string_view>

#include "ads/AdMessages.h"
#include "ads/BannerAds.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

class Song;

class KovraGameResult : public engine::Component {
  ENGINE_COMPONENT(KovraGameResult)

 public:
  static constexpr float kLineSeconds = 1.0f;
  static constexpr int kTopLineMaxPercent = 90;
  static constexpr std::string_view kBannerPrefix = "result-";
  static constexpr std::string_view kTutorialSongId = "tutorial";
  static constexpr std::string_view kRevealSound = "confirmMenu";
  static constexpr std::string_view kVictoryCaption = "<color=#FBEF73>VICTORY</color>";
  static constexpr std::string_view kLoseCaption = "<color=#FF1300>LOSE</color>";
  static constexpr std::string_view kUnlockSuccessToast = "Unlock song success!";
  static constexpr std::string_view kNoAdsToast = AdMessages::kNoAdsToast;
  static constexpr std::string_view kNotEnoughCoinToast = "Not enough coin to unlock!";
  static constexpr std::string_view kWatchAdsEventPrefix = "FreePlay:WatchAds:";

  engine::Ref<engine::Text> txtResult;
  engine::Ref<BannerAds> banner;
  bool isFinished = false;
  engine::Ref<engine::GameObject> btnHome;
  engine::Ref<engine::GameObject> btnNext;
  engine::Ref<engine::GameObject> btnUnlockAndNext;
  engine::Ref<engine::GameObject> btnReplay;
  engine::Ref<engine::GameObject> btnUnlockAndReplay;
  engine::Ref<engine::GameObject> btnUnlockByCoinAndNext;
  engine::Ref<engine::Text> txtNumAdsRemainCurrentSong;
  engine::Ref<engine::Text> txtNumAdsRemainNextSong;
  engine::Ref<engine::Text> txtNumCoinNeedNextSong;
  engine::Ref<engine::Text> gameResultText;
  engine::Ref<engine::GameObject> coinObject;
  engine::Ref<engine::Text> coinText;

  // --- virtual operations, in slot order ----------------------------------------
  void Start() override;
  virtual void UpdateButtons();
  virtual void OnClickBtnNext();
  virtual void OnClickButtonUnlockByCoinAndNext();
  virtual void OnClickBtnReplay();
  virtual void OnClickBtnUnlockAndNext();
  virtual engine::Routine ShowResultCor();

  void OnEnable() override;
  void OnClickBtnUnlockAndReplay();
  void OnClickBtnHome();

  // The lines of the reveal, each starting with its line break but the first.
  static std::string SongLine(const Song& song, std::string_view difficulty);
  static std::string ScoreLine(int score, int best);
  static std::string CountsLine(int perfect, int good, int cool, int bad, int misses, float accuracy);
  static std::string TopLine(int topPercent);
  // Ads still needed to unlock `song` in the current mode.
  static int AdsRemaining(const Song& song);
  // The coin price, never below 0.
  static int CoinPrice(const Song& song);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Routine ReplayWithDelay();
  void StartReplay();
  // The ad flow of both unlock-by-ad buttons; `then` goes on with the song.
  void UnlockByAd(std::shared_ptr<Song> song, bool replay);
  static void MarkUnlocked(const Song& song);
  static int AdPrice(const Song& song);
};
