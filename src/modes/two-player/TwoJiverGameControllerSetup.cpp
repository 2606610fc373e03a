// TwoJiverGameController: set-up of the match, the layout of the two halves
// and the end of the game.
#include <string>

#include "ads/AdsManager.h"
#include "ads/BannerArea.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "chart/ChartStats.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/InterstitialGate.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/TapAreaController.h"
#include "hud/DataTransaction.h"
#include "media/AudioManager2.h"
#include "modes/two-player/BattlePlayer.h"
#include "modes/two-player/TwoJiverGameController.h"
#include "modes/two-player/TwoJiverHealthBar.h"
#include "modes/two-player/TwoPlayerGameRecord.h"
#include "modes/two-player/TwoPlayerMatch.h"

namespace {

constexpr int kFirstLayerOrder = 99;
constexpr int kSecondLayerOrder = 98;
constexpr float kHomeDelay = 1;

// A stage may lack a character; its side then gets a null icon instead of a null dereference.
std::shared_ptr<engine::Sprite> IconOf(const engine::Ref<Character>& character) {
  return character ? character->icon : nullptr;
}

// Does nothing for an empty area or one without a TapAreaController, so OnTapAreaChanged can pass
// both halves unchecked. Both get the same pair of orders.
void SetLayerOrders(const engine::Ref<engine::Transform>& area) {
  auto* controller = area ? area->gameObject()->GetComponent<TapAreaController>() : nullptr;
  if (!controller) return;
  controller->ChangeLayer1(kFirstLayerOrder);
  controller->ChangeLayer2(kSecondLayerOrder);
}

void Scale(engine::Transform* t, float ratio, bool scaleToo) {
  if (!t) return;
  t->set_localPosition(t->localPosition() * ratio);
  if (scaleToo) t->set_localScale(t->localScale() * ratio);
}

}  // namespace

// Null when healthBar is empty or is not the two-player bar, so callers test the result before
// they use it.
TwoJiverHealthBar* TwoJiverGameController::TwoPlayerBar() const {
  return dynamic_cast<TwoJiverHealthBar*>(healthBar.get());
}

// Each half has one set of lanes for whichever side plays there, which is why the opponent flag
// makes no difference.
std::array<engine::Ref<engine::Transform>, 4> TwoJiverGameController::GetDefaultBoxPos(bool isPlayer2,
                                                                                      bool /*isOpponent*/) {
  return isPlayer2 ? defaulBoxPos2 : defaulBoxPos;
}

engine::GameObject* TwoJiverGameController::GetBoxsContainer(bool isPlayer2) {
  return (isPlayer2 ? boxsContainer2 : boxsContainer).get();
}

engine::Transform* TwoJiverGameController::GetPerfectArea(bool isPlayer2) {
  return (isPlayer2 ? tTapArea2 : tTapArea).get();
}

bool TwoJiverGameController::IsTouchEffectReversed(BoxBase* box) { return box && box->isNoteDownToUp; }

// With no press line to narrow things down, half and lane come later from the point itself: the
// sign of y picks the half, x the lane. A press that finds no note can therefore count as a miss,
// and presses on UI controls have to be filtered out beforehand by IsPressBlocked.
bool TwoJiverGameController::IsPressLine(float /*x*/, float /*y*/) { return true; }

// With isSelectPlayer1 set, the top half (true) is the second player's; with it clear, the bottom
// half (false) is. Without a LevelController the flag counts as set, as in BuildMatch; the two
// defaults must agree, or hits would be credited to the wrong side.
bool TwoJiverGameController::IsSecondPlayersHalf(bool isPlayer2) const {
  const bool selectPlayer1 = !LevelController::ins || LevelController::ins->isSelectPlayer1;
  return isPlayer2 == selectPlayer1;
}

// --- set-up --------------------------------------------------------------------------

void TwoJiverGameController::LoadConfig() {
  // The two lines lie at equal distances on either side of world y 0, where touches are split into
  // halves. At a screenScale of 1.5 they sit at -1.5 and +1.5 times TFLINEPY.
  tapAreaPositionY = -GameConstants::TFLINEPY * screenScale;
  tapArea2OffsetY = GameConstants::TFLINEPY * screenScale;
  baseBoxSpeed = GameConstants::TFDBSPEED;
}

// `self` is taken before the first suspension because the controller can be destroyed while the
// song loads; after the wait, members are reached only through it. Until BuildMatch has run,
// `match` is empty and HandleTouch ignores all input.
engine::Routine TwoJiverGameController::LoadSongRoutine(std::shared_ptr<Song> song) {
  engine::Ref<TwoJiverGameController> self(this);
  co_await GameController::LoadSongRoutine(std::move(song));
  // A set-up that stopped (no stage, a failed download) has no chart to
  // build a match from; its error path has already run.
  if (!self || !self->mapData || !self->musicController || !self->musicController->levelData) co_return;
  self->BuildMatch();
}

// The first player always takes the chart's player segments, notes and ratio, and the second the
// opponent's; only the labels depend on the seat. With isSelectPlayer1 clear, the first player
// sits on top and is therefore named "Player 2" and "P2". A missing stage costs only the icons.
void TwoJiverGameController::BuildMatch() {
  const ChartStats stats(musicController ? musicController->levelData : engine::Ref<LevelData>());
  const bool selectPlayer1 = !LevelController::ins || LevelController::ins->isSelectPlayer1;
  const std::string first = selectPlayer1 ? "1" : "2";
  const std::string second = selectPlayer1 ? "2" : "1";
  const MapData* stage = mapData.get();
  auto firstPlayer = std::make_shared<BattlePlayer>("Player " + first, "P" + first, stats.playerSegments,
                                                    stats.playerNotes, stage ? IconOf(stage->myPlayer) : nullptr,
                                                    stats.playerScoreRatio);
  auto secondPlayer = std::make_shared<BattlePlayer>("Player " + second, "P" + second, stats.opponentSegments,
                                                     stats.opponentNotes, stage ? IconOf(stage->opPlayer) : nullptr,
                                                     stats.opponentScoreRatio);
  TwoJiverHealthBar* bar = TwoPlayerBar();
  // The multipliers the sides play with: an empty chart's ratios are no
  // numbers and play as 1.
  if (bar) bar->UpdateScoreRatioText(firstPlayer->ScoreMultiplier(), secondPlayer->ScoreMultiplier());
  // Both pointers are moved from here, so the multipliers have to be read before this line. The
  // bar's first UpdateBar needs the finished match and so comes after it.
  match = std::make_shared<TwoPlayerMatch>(std::move(firstPlayer), std::move(secondPlayer));
  if (bar) bar->UpdateBar(*match);
}

// The co_await is what makes this body a coroutine; without it the function would have to return a
// Routine by other means.
engine::Routine TwoJiverGameController::LoadCustomHealthBar(engine::Ref<MapData> /*stage*/) {
  // The two-player bar stays whatever skin the player chose.
  co_await engine::NextFrame{};
}

void TwoJiverGameController::OnTapAreaChanged() {
  SetLayerOrders(tTapArea);
  SetLayerOrders(tTapArea2);
}

void TwoJiverGameController::OnGameReady() { IgnoreEventTouchNote(); }

// --- layout ------------------------------------------------------------------------------

void TwoJiverGameController::OnSizeChange(float oldSize, float newSize) {
  // The guard avoids a division by zero: going from 10 to 12 gives 1.2, while an old size of 0
  // gives 1 and leaves the lines at plain TFLINEPY.
  const float ratio = oldSize != 0 ? newSize / oldSize : 1.0f;
  // The base puts both tap areas at these heights as it fits the lines.
  tapAreaPositionY = -GameConstants::TFLINEPY * ratio;
  tapArea2OffsetY = GameConstants::TFLINEPY * ratio;
  // Has to follow the two assignments above, since the base reads those heights.
  GameController::OnSizeChange(oldSize, newSize);
  Scale(bottom2Transform.get(), screenScale, false);
  // The mask needs its size scaled as well as its position, or its rectangle would stop matching
  // the upper half; the bottom2Transform marker is only a height, so its position is enough.
  Scale(spriteMask ? spriteMask->transform() : nullptr, screenScale, true);
}

void TwoJiverGameController::MoveBoxes() {
  GameController::MoveBoxes();
  // The top container keeps a travelled distance of its own, separate from the one the base keeps
  // for the bottom container.
  ScrollContainer(boxsContainer2.get(), container2YSum_, true);
}

void TwoJiverGameController::ResetBoxesContainer() {
  GameController::ResetBoxesContainer();
  PlaceContainer(boxsContainer2.get(), true);
}

void TwoJiverGameController::ResetSpawnState(bool destroyBoxes) {
  GameController::ResetSpawnState(destroyBoxes);
  if (boxsContainer2) boxsContainer2->transform()->set_localPosition({0, 0, 0});
}

void TwoJiverGameController::BeginPlay() {
  GameController::BeginPlay();
  if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(true);
  if (BannerArea* area = BannerArea::ins.get()) area->Hide();
}

void TwoJiverGameController::ResumeGame() {
  GameController::ResumeGame();
  if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(true);
}

// --- the end of the game -------------------------------------------------------------------

void TwoJiverGameController::FinishSong() {
  AudioManager2* audio = AudioManager2::Instance();
  if (audio) audio->StopBGM();
  isStartAllowed = true;
  // Starts only after StopBGM above, and only if the stage has a `musicInst`; otherwise the game
  // ends in silence.
  if (audio && mapData && mapData->musicInst) audio->PlayBGMusic(mapData->musicInst);
  GameplayModifiers::ClearAll();
  InterstitialGate::ShowBanner();
  engine::Ref<TwoJiverGameController> self(this);
  // Only free play passes through the interstitial gate before the result. Without a
  // LevelController the game counts as not free play and goes on directly.
  const bool freePlay = LevelController::ins && LevelController::ins->gameMode == GameMode::FreePlay;
  if (!freePlay) {
    GoToWinResult();
    return;
  }
  // The callback may run after this controller is gone, so it holds a Ref and tests it rather than
  // capturing `this`.
  InterstitialGate::Then("FinishSong", [self] {
    if (self) self->GoToWinResult();
  });
}

// The order matters. The match is decided first, UpdateResultRecord then fills the record,
// RecordFirstPlayersSide overwrites its counts and score with the match's, and only then is the
// activity pushed, so that it carries the final numbers. The scene change comes last.
void TwoJiverGameController::GoToWinResult() {
  if (match) match->CalculateResult();
  UpdateResultRecord();
  RecordFirstPlayersSide();
  PushFinishedGameActivity();
  // Sharing ownership lets the match outlive this controller across the scene change. An empty
  // match is handed over too, replacing whatever was there before.
  if (DataTransaction* handOver = DataTransaction::Instance()) handOver->twoJiverGamePlay = match;
  GameController::GoToWinResult();
}

// The base's counters are never updated in this mode; the record is the
// first player's side (the song's own character), by the game's rules. The
// player's boxes the base counts as passed are that side's.
void TwoJiverGameController::RecordFirstPlayersSide() {
  const IBattlePlayer* first = match ? match->FirstPlayer().get() : nullptr;
  // Without a match the record stays as UpdateResultRecord left it.
  if (!first) return;
  // The values are matched by position, so their order must follow the fields of RatingCounts. Bad
  // hits go into the accuracy calculation but are not written to the record as a count.
  const RatingCounts counts{first->PerfectCount(), first->GoodCount(), first->CoolCount(), first->BadCount(),
                            first->MissCount()};
  const float accuracy = AccuracyOf(counts);
  resultRecord->SetMissCount(counts.miss);
  resultRecord->SetPerfectCount(counts.perfect);
  resultRecord->SetGoodCount(counts.good);
  resultRecord->SetCoolCount(counts.cool);
  resultRecord->SetScore(first->Score());
  resultRecord->SetAccuracy(accuracy);
  resultRecord->SetTopPercent(TopPercentOf(accuracy, PerfectPercentOf(counts.perfect, passedPlayerBoxCount)));
}

// Only the concrete type is special to this mode; FillNewRecord sets the song, week and difficulty
// fields, and callers see the record through its base class.
std::shared_ptr<GameResultRecord> TwoJiverGameController::CreateResultRecord(const std::string& songId, int week,
                                                                            const std::string& weekId,
                                                                            Difficulty difficulty) {
  auto record = std::make_shared<TwoPlayerGameRecord>();
  FillNewRecord(*record, songId, week, weekId, difficulty);
  return record;
}

// The result scene reads the match, not the base's counters.
void TwoJiverGameController::EndGame(ChallengeResult /*result*/) {}

void TwoJiverGameController::updateScore(int /*newScore*/) {}

// EndGame is empty in this mode, so every ChallengeResult leads to the same result scene; who won
// is read from the match.
void TwoJiverGameController::GoToResultScreen(ChallengeResult result) {
  EndGame(result);
  LoadScene(std::string(SCENE_TWO_JIVER_GAME_RESULT));
}

void TwoJiverGameController::OnReplayButtonClicked() { LoadScene(std::string(SCENE_GAME_TWO_JIVER)); }

// The controller can vanish during the one-second wait and again before the gate calls back, so
// `self` is tested at both points.
engine::Routine TwoJiverGameController::GoToHomeCor() {
  engine::Ref<TwoJiverGameController> self(this);
  co_await engine::WaitForSeconds(kHomeDelay);
  if (!self) co_return;
  InterstitialGate::Then("GoToHome", [self] {
    if (self) self->ChangeScene(std::string(SCENE_LEVEL_SELECT_TWO_JIVER));
  });
}

// Scene references this class adds must be listed here, or a clone would go on pointing at the
// objects of its source. A new Ref member needs its own line; `match` is no scene object and is
// left out.
void TwoJiverGameController::RemapReferences(const engine::CloneMap& map) {
  GameController::RemapReferences(map);
  for (auto& lane : defaulBoxPos2) map.Remap(lane);
  map.Remap(boxsContainer2);
  map.Remap(bottom2Transform);
  map.Remap(spriteMask);
}
