/*
 * Builds one-line text summaries of a run from the objects alive at the moment of the call. The
 * overloads without parameters look up their source and return none when it is absent; most then
 * pass it to an overload that only formats what it is given. The methods keep no state between
 * calls, so they can be called in any order, and the order of the printed lines is up to the
 * caller. Optional parts such as a health bar or a text object fall back to a fixed value instead
 * of dropping the line.
 */
#include "devtools/RunReport.h"

#include <cstdio>

#include "ads/AdsManager.h"
#include "ads/AppOpenAdsManager.h"
#include "ads/BannerArea.h"
#include "engine/core/Objects.h"
#include "engine/render/RichText.h"
#include "engine/services/Ads.h"

#include <cmath>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/Objects.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "hud/DataTransaction.h"
#include "hud/GameResultSceneController.h"
#include "hud/HealthBar.h"
#include "hud/KovraGameResult.h"
#include "modes/challenge/BaseChallenge.h"
#include "modes/challenge/ChallengeBrokenGameResult.h"
#include "modes/challenge/ChallengeGameResult.h"
#include "modes/challenge/ChallengeGameResultController.h"
#include "modes/challenge/ChallengeGameRules.h"
#include "modes/two-player/TwoPlayerMatch.h"
#include "online/RemoteConfig.h"
#include "util/TextUtil.h"

namespace {

// Toward zero, and never "-0" for a health just below zero.
std::string Truncated(float value) {
  // Infinity and NaN have no whole part to cut to, so they are written as they are.
  if (!std::isfinite(value)) return TextUtil::ShortestText(value);
  const float whole = std::trunc(value);
  // A health of -0.4 truncates to -0, which compares equal to 0 and so prints "0"; 37.9 prints
  // "37".
  return whole == 0 ? "0" : TextUtil::ShortestText(whole);
}

// Rich-text tags out, line breaks as " | ". The engine's own parser decides
// what a tag is, so a "<" in a condition such as "Miss < 3" stays text.
std::string PlainLine(const std::string& text) {
  std::string plain;
  // Tags are removed from the whole text before the walk, so a tag is recognised even if it stands
  // next to a line break.
  for (char c : engine::StripRichTextTags(text)) {
    if (c == '\n') plain += " | ";
    else plain += c;
  }
  return plain;
}

// Returns a copy, and an empty string for a missing text object, so callers can join the result
// without a test.
std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : std::string(); }

}  // namespace

std::optional<std::string> RunReport::PlayLine() {
  const GameController* game = GameController::THIS.get();
  if (!game) return std::nullopt;
  return PlayLine(*game);
}

std::string RunReport::PlayLine(const GameController& game) {
  // The bar may be null; both health numbers below test it separately and then read 0.
  const HealthBar* bar = game.healthBar.get();
  return "play: state " + std::string(GameController::GameStateName(game.gameState())) + " score " +
         std::to_string(game.score) + " combo " + std::to_string(game.combo) + " perfect " +
         std::to_string(game.perfectCount) + " good " + std::to_string(game.goodCount) + " cool " +
         std::to_string(game.coolCount) + " bad " + std::to_string(game.badCount) + " miss " +
         std::to_string(game.missCount) + " health " + Truncated(bar ? bar->currentHealth : 0) + "/" +
         TextUtil::ShortestText(bar ? bar->MAX_HEALTH : 0);
}

std::optional<std::string> RunReport::MatchLine() {
  // Found, not asked for: the run is quitting, and the singleton accessor
  // makes nothing then.
  const DataTransaction* handOver = engine::FindObjectOfType<DataTransaction>(true);
  // A hand-over object exists for other runs too; only one that holds a match gives a line.
  if (!handOver || !handOver->twoJiverGamePlay) return std::nullopt;
  return MatchLine(*handOver->twoJiverGamePlay);
}

std::string RunReport::MatchLine(const ITwoPlayerMatch& match) {
  // Formats one player's part with a leading space, so that the parts can be joined directly after
  // the result.
  auto side = [](const char* which, const IBattlePlayer& p) {
    return std::string(" ") + which + " " + p.Name() + " score " + std::to_string(p.Score()) + " perfect " +
           std::to_string(p.PerfectCount()) + " good " + std::to_string(p.GoodCount()) + " cool " +
           std::to_string(p.CoolCount()) + " bad " + std::to_string(p.BadCount()) + " miss " +
           std::to_string(p.MissCount());
  };
  // Both players are dereferenced without a test, so a match passed in must already have its two
  // sides.
  return "match: " + std::string(ToString(match.Result())) + side("first", *match.FirstPlayer()) +
         side("second", *match.SecondPlayer());
}

std::optional<std::string> RunReport::SelectionLine() {
  const LevelController* level = LevelController::ins.get();
  if (!level) return std::nullopt;
  // The game controller may be null here; the overload then leaves out its part of the line.
  return SelectionLine(*level, GameController::THIS.get());
}

std::string RunReport::SelectionLine(const LevelController& level, const GameController* game) {
  // A null song and a song with an empty id both read "none", so the field is never blank.
  auto idOf = [](const std::shared_ptr<Song>& song) { return song && !song->id.empty() ? song->id : "none"; };
  std::string line = "selection: mode " + ToString(level.gameMode) + " song " + idOf(level.GetCurrentSong()) +
                     " difficulty " + std::string(ToString(level.gameDifficultMode)) + " swap " +
                     (level.isSwapCharacter ? "1" : "0") + " player1 " + (level.isSelectPlayer1 ? "1" : "0");
  // Without a game controller the line ends after the player1 field.
  if (!game) return line;
  const MusicController* music = game->musicController.get();
  line += " map " + (game->customMapId.empty() ? std::string("-") : game->customMapId) + " custom-map " +
          (game->isUseCustomMap ? "1" : "0") + " music " + idOf(music ? music->currentSong : nullptr);
  return line;
}

std::optional<std::string> RunReport::ResultLine() {
  const GameResultSceneController* result = GameResultSceneController::ins.get();
  if (!result) return std::nullopt;
  // A broken challenge shows its own panel; the win panel stays hidden.
  if (const auto* challenge = dynamic_cast<const ChallengeGameResultController*>(result)) {
    const ChallengeBrokenGameResult* broken = challenge->challengeBrokenGameResult.get();
    // A missing or inactive broken panel falls through to the ordinary result panel below. The
    // test is on the hierarchy, so a panel under an inactive parent counts as hidden.
    if (broken && broken->gameObject()->activeInHierarchy()) return ResultLine(*broken);
  }
  if (!result->gGameResult) return std::nullopt;
  const KovraGameResult* panel = result->gGameResult->GetComponent<KovraGameResult>();
  if (!panel) return std::nullopt;
  return ResultLine(*panel);
}

std::string RunReport::ResultLine(const KovraGameResult& panel) {
  // A challenge panel writes its verdict to its own title, not the caption.
  const auto* challenge = dynamic_cast<const ChallengeGameResult*>(&panel);
  // TextOf returns a temporary; binding it to a const reference keeps it alive until the function
  // returns.
  const std::string& title = TextOf(challenge ? challenge->txtGameResult : panel.gameResultText);
  // A title "WIN" with the text "Score" and "100" on two lines gives "result: WIN | Score | 100".
  std::string line = "result: " + PlainLine(title) + " | " + PlainLine(TextOf(panel.txtResult));
  // The panel's own coin text ("+N"): the hand-over object is gone by the
  // time a run that quits on this scene reports.
  if (panel.coinObject && panel.coinObject->activeSelf()) line += " | " + PlainLine(TextOf(panel.coinText));
  return line;
}

std::string RunReport::ResultLine(const ChallengeBrokenGameResult& panel) {
  // The caption is fixed text here; only the conditions come from the panel.
  return "result: CHALLENGE BROKEN | " + PlainLine(TextOf(panel.txtContent));
}

std::optional<std::string> RunReport::CosmeticsLine() {
  const GameController* game = GameController::THIS.get();
  if (!game) return std::nullopt;
  return CosmeticsLine(*game);
}

std::string RunReport::CosmeticsLine(const GameController& game) {
  const GameController::AppliedCosmetics& applied = game.appliedCosmetics;
  return "cosmetics: hero " + applied.hero + " companion " + applied.companion + " opponent " + applied.opponent +
         " note " + applied.note + " healthbar " + applied.healthBar;
}

std::optional<std::string> RunReport::AdsLine() {
  const AdsManager* ads = AdsManager::ins.get();
  if (!ads) return std::nullopt;
  // The test of bannerView comes first, so the ads service is asked only when there is a view
  // whose unit id can be read.
  const bool bannerOnScreen = ads->bannerView && engine::Ads::Get().IsBannerVisible(ads->bannerView->unitId);
  // Read without Instance(), which would make one.
  const AppOpenAdsManager* appOpen = engine::FindObjectOfType<AppOpenAdsManager>();
  char ratio[32];
  // Four decimals are printed even for a round value, so 0.25 reads "0.2500"; snprintf cuts
  // anything longer to the buffer's size.
  std::snprintf(ratio, sizeof ratio, "%.4f", double(BannerArea::heightDevideWidth));
  return std::string("ads: banner ") + (bannerOnScreen ? "1" : "0") + " ratio " + ratio + " app-open " +
         std::to_string(appOpen ? appOpen->shownCount : 0);
}

namespace {

// " result <WIN|LOSE|CHALLENGE_BROKEN> coins <n>" once a challenge game has
// ended in this run, from the hand-over the result scene reads.
std::string ChallengeEndingSuffix() {
  // Until a challenge game has ended the suffix is empty, so the result left in the hand-over
  // object is not reported early.
  if (!ChallengeGameRules::HasEnded()) return "";
  // Read without Instance(), which answers none while the game quits.
  const DataTransaction* handOver = engine::FindObjectOfType<DataTransaction>();
  if (!handOver) return "";
  static constexpr const char* kResults[] = {"WIN", "LOSE", "CHALLENGE_BROKEN"};
  // The number indexes kResults, so the names must stay in the order of the enum's values: 0 is
  // WIN, 1 LOSE, 2 CHALLENGE_BROKEN. A value outside 0 to 2 prints "UNKNOWN" instead of reading
  // past the array.
  const int result = static_cast<int>(handOver->gameResult);
  return std::string(" result ") + (result >= 0 && result < 3 ? kResults[result] : "UNKNOWN") + " coins " +
         std::to_string(handOver->coinBonus);
}

}  // namespace

std::optional<std::string> RunReport::ChallengeLine() {
  const auto& challenge = BaseChallenge::PlayingChallenge;
  const auto& achievement = BaseChallenge::PlayingChallengeAchievement;
  // Both halves of the pair are dereferenced below, so one without the other gives no line.
  if (!challenge || !achievement) return std::nullopt;
  // The level controller may be absent; the mode then prints as that of GameMode::FreePlay.
  const LevelController* level = LevelController::ins.get();
  return "challenge: " + challenge->id + " achievement " + achievement->id + " mode " +
         ToString(level ? level->gameModeChallenge : GameMode::FreePlay) + " got-over " +
         (achievement->IsGotOver(challenge->id) ? "1" : "0") + " by-ads " +
         (achievement->IsGotOverByAds(challenge->id) ? "1" : "0") + ChallengeEndingSuffix();
}

std::optional<std::string> RunReport::RemoteLine() {
  const RemoteConfig* remote = RemoteConfig::ins.get();
  if (!remote) return std::nullopt;
  // The three tunables are read from GameConstants, not from the remote object, so the line shows
  // the values in force even when loaded is 0.
  return "remote: loaded " + std::string(remote->isLoad ? "1" : "0") + " ISCLLAPI " +
         std::to_string(GameConstants::ISCLLAPI) + " TPGSCSA " + std::to_string(GameConstants::TPGSCSA) +
         " DBSPEED " + TextUtil::ShortestText(GameConstants::DBSPEED);
}
