#pragma once
// TwoJiverGameResult: the panel of the two-player result scene. Given the
// finished match it reveals, animTime apart and each with "clickText", the
// verdict ("Draw" or "Win: " + the winner's name), the first player's card,
// the second player's card and last the buttons. A decided match plays
// "cheeringppl" once; the loser's icon is greyed, a draw keeps both white.
//
// Buttons: Replay for a song that is free in the two-player mode, else
// Unlock-and-replay, which counts one rewarded ad towards the song's price
// (its costAds online, "NATUSONG" otherwise), unlocks it on the ad that
// reaches the price and replays after every ad. A replay asks the result
// scene to hold a load of the game scene, waits kReplayDelaySeconds and
// lets the scene's replay go on.
//
// Decisions:
// - One replay per panel: a second press (or an ad rewarded while a replay
//   is already under way) starts nothing, so the scene never passes the
//   interstitial gate twice.
// - Show without a match (a scene opened without a finished game) logs an
//   error and shows the buttons only, so the players can still leave.
#include <memory>
#include <string>
#include <string_view>

#include "ads/AdMessages.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/two-player/BattleResult.h"

class IBattlePlayer;
class ITwoPlayerMatch;

class TwoJiverGameResult : public engine::Component {
  ENGINE_COMPONENT(TwoJiverGameResult)

 public:
  static constexpr std::string_view kDrawText = "Draw";
  static constexpr std::string_view kWinPrefix = "Win: ";
  static constexpr std::string_view kCheerSound = "cheeringppl";
  static constexpr std::string_view kRevealSound = "clickText";
  static constexpr std::string_view kUnlockSuccessToast = "Unlock song success!";
  static constexpr std::string_view kNoAdsToast = AdMessages::kNoAdsToast;
  static constexpr std::string_view kNoAdsLog = AdMessages::kNoAdsLog;
  static constexpr std::string_view kWatchAdsEventPrefix = "FreePlay:WatchAds:";
  static constexpr std::string_view kNoMatchError = "TwoJiverGameResult: no match to show";
  static constexpr float kReplayDelaySeconds = 1.0f;
  static constexpr engine::Color kLoserTint{0.5f, 0.5f, 0.5f, 1};

  engine::Ref<engine::Text> gameResult;
  engine::Ref<engine::GameObject> firstPlayerContainer;
  engine::Ref<engine::GameObject> secondPlayerContainer;
  engine::Ref<engine::Image> firstPlayerIcon;
  engine::Ref<engine::Image> secondPlayerIcon;
  engine::Ref<engine::Text> txtFirstPlayerTag;
  engine::Ref<engine::Text> txtSecondPlayerTag;
  engine::Ref<engine::Text> firstPlayerGameInformation;
  engine::Ref<engine::Text> secondPlayerGameInformation;
  engine::Ref<engine::GameObject> buttonContainer;
  engine::Ref<engine::GameObject> btnReplay;
  engine::Ref<engine::GameObject> btnUnlockAndReplay;
  engine::Ref<engine::GameObject> title;
  float animTime = 0.5f;

  void Show(std::shared_ptr<ITwoPlayerMatch> match);
  void OnClickBtnReplay();
  void OnClickBtnUnlockAndReplay();

  // "Score: <n>\nPerfect: <n>\nGood: <n>\nCool: <n>\nBad: <n>\nMiss: <n>".
  static std::string GameInformation(const IBattlePlayer& player);
  // "Draw", or "Win: " + the winner's name.
  static std::string Verdict(const ITwoPlayerMatch& match);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Routine ShowResultCor(std::shared_ptr<ITwoPlayerMatch> match);
  engine::Routine ReplayCor();
  void StartReplay();
  void FillCard(const IBattlePlayer& player, bool isLoser, const engine::Ref<engine::Image>& icon,
                const engine::Ref<engine::Text>& tag, const engine::Ref<engine::Text>& information);

  bool isReplaying_ = false;
};
