// SkipstoneGameController: the beginning of a run, the frame loop, the
// camera focus, the ball's miss, pausing, reviving, losing, the time skip
// and leaving.
#include "modes/skipstone/SkipstoneGameController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/GameConstants.h"
#include "app/GameMode.h"
#include "app/LevelController.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Character.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/InterstitialGate.h"
#include "gameplay/MapData.h"
#include "gameplay/NoteThemeLookup.h"
#include "gameplay/RenderLayers.h"
#include "gameplay/StageMasking.h"
#include "gameplay/TimeMusicTrigger.h"
#include "hud/PreGameOverController.h"
#include "modes/skipstone/Player.h"
#include "modes/skipstone/SkipstoneGameManager.h"
#include "modes/skipstone/SkipstoneLevelConfig.h"
#include "modes/skipstone/SkipstoneLevelData.h"
#include "modes/skipstone/SkipstoneMusicController.h"
#include "rewards/lucky/LuckyItemManager.h"

namespace Skipstone {

namespace {

void SetLayerBelow(engine::Transform& root, int layer) {
  // Walks the whole subtree, so children nested at any depth take the layer as well as the root.
  root.gameObject()->set_layer(layer);
  for (int i = 0; i < root.childCount(); ++i) SetLayerBelow(*root.GetChild(i), layer);
}

}  // namespace

SkipstoneMusicController* SkipstoneGameController::SkipstoneMusic() const { return skipstoneMusic.get(); }

void SkipstoneGameController::RemapReferences(const engine::CloneMap& map) {
  GameController::RemapReferences(map);
  map.Remap(skipstoneMusic);
}

// Looked up afresh on every call. It is null while there is no manager or the manager has no
// player, so callers test the result before using it.
Player* SkipstoneGameController::Ball() {
  SkipstoneGameManager* manager = SkipstoneGameManager::ins.get();
  return manager ? manager->player.get() : nullptr;
}

// --- the beginning of a run ---------------------------------------------------------

void SkipstoneGameController::Start() {
  // Written before the core's Start runs, so whatever that start reads from the level controller
  // already sees this mode.
  if (LevelController* level = LevelController::ins.get()) level->gameMode = GameMode::SkipstoneFreePlay;
  // The opening zoom never plays in this mode (the start may be under way
  // before the loading below has ended).
  isIntroZoomDone = true;
  GameController::Start();
}

engine::Routine SkipstoneGameController::LoadSongRoutine(std::shared_ptr<Song> song) {
  // The controller can be destroyed while the coroutine is suspended. This reference turns empty
  // then, and the test after the wait stops the routine before it touches any member.
  engine::Ref<SkipstoneGameController> self(this);
  co_await GameController::LoadSongRoutine(std::move(song));
  if (!self || !mapData) co_return;
  engine::Transform* stage = mapData->transform();
  // Multiplies the scale the stage already has, so this must run once per loaded stage; a second
  // pass over the same stage would apply kStageScale twice.
  stage->set_localScale(stage->localScale() * kStageScale);
  MaskMapVisuals();
  if (Player* ball = Ball()) ball->ChangeSpeed();
  isMustHit = true;
  const bool swapped = LevelController::ins && LevelController::ins->isSwapCharacter;
  // Swaps only when the chosen side and the state of the data differ. If both flags are true the
  // data already matches, and another swap would turn it back. Level data of another type is left
  // alone.
  if (swapped != isDataSwap)
    if (auto* tiles = dynamic_cast<SkipstoneLevelData*>(musicController ? musicController->levelData.get() : nullptr))
      tiles->SwapData();
  isIntroZoomDone = true;
}

void SkipstoneGameController::MaskMapVisuals() {
  // The background needs no map, so its layer is set before the early exit. The video move comes
  // last because this sweep would overwrite the layer of any video lying below the background.
  if (background) SetLayerBelow(*background->transform(), RenderLayers::kStage);
  if (!mapData) return;
  StageMasking::ShowSpritesInsideMask(*mapData->gameObject());
  StageMasking::MoveVideosToLayer(*mapData->gameObject(), RenderLayers::kLuckyStar);
}

void SkipstoneGameController::CheckSkipMapAnimations() { ClearMapAnimations(); }

void SkipstoneGameController::ApplyDifficultyConfig(Difficulty difficulty) {
  GameController::ApplyDifficultyConfig(difficulty);
  // Set after the core's own configuration so that this value stands. It is the same constant for
  // each difficulty, and MissPressButton reads it as the cost of a miss.
  damageReceivedWhenMissNote = static_cast<float>(GameConstants::HDCSAM);
}

engine::Routine SkipstoneGameController::LoadTapArea() {
  engine::Ref<SkipstoneGameController> self(this);
  // Hidden ahead of the early exits below, so the tap areas disappear for the default theme and
  // for a theme that fails to load as well.
  HideStageTapAreas();
  const std::string themeId = NoteThemeLookup::StoredId();
  // The default is recorded first and replaced only once a theme has been found, so a failed load
  // leaves the default name together with the default prefabs.
  appliedCosmetics.note = std::string(NoteThemeLookup::kDefaultTheme);
  if (NoteThemeLookup::IsDefault(themeId)) co_return;
  auto found = std::make_shared<NoteThemeLookup::Found>();
  co_await NoteThemeLookup::Load(this, themeId, found);
  if (!self || !found->theme) co_return;
  appliedCosmetics.note = themeId;
  // Each prefab is replaced on its own: a theme with only a short note keeps the current long one.
  if (found->theme->shortNote) boxSquarePrefab = found->theme->shortNote;
  if (found->theme->longNote) boxSquareLongPrefab = found->theme->longNote;
  NoteThemeLookup::TintNotes(themeId, boxSquarePrefab, boxSquareLongPrefab);
}

void SkipstoneGameController::HideStageTapAreas() {
  if (!mapData) return;
  for (const auto& area : {mapData->tapArea, mapData->perfectArea})
    if (area) area->SetActive(false);
}

engine::Routine SkipstoneGameController::PreCachedPrefab() {
  MakeRatingTextPool();
  // A rating text shows for about a second after each landing; the core's
  // count reads note boxes, which this mode has none of.
  const SkipstoneMusicController* music = SkipstoneMusic();
  // The pool is sized by the music controller's largest number of tiles within one second; without
  // a music controller it gets 2 texts.
  co_await FillRatingTextPool(music ? music->GetMaxTilesWithin(1.0f, true) : 2);
}

void SkipstoneGameController::OnSizeChange(float oldSize, float newSize) {
  // An old size of 0 would make the ratio a division by zero, so the stage keeps its place and
  // scale.
  if (!background || oldSize == 0) return;
  const float ratio = newSize / oldSize;
  engine::Transform* stage = background->transform();
  stage->set_localScale(stage->localScale() * ratio);
  // Position scales with size, so the framing stays the same about the world origin. Going from
  // size 5 to 6 gives a ratio of 1.2, and a stage at x 2 moves to 2.4.
  stage->set_position(stage->position() * ratio);
}

void SkipstoneGameController::OnGameReady() {
  GameController::OnGameReady();
  IgnoreEventTouchNote();
}

void SkipstoneGameController::OnMusicStarted() {
  GameController::OnMusicStarted();
  if (SkipstoneGameManager* manager = SkipstoneGameManager::ins.get()) manager->StartGame();
}

// --- the frame loop -------------------------------------------------------------------

void SkipstoneGameController::HandleDeveloperKeys() {
  if (!GameConstants::isDeveloperMode) return;
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::N) || Input::GetKeyDown(KeyCode::RightArrow)) NextLevel();
  if (Input::GetKeyDown(KeyCode::LeftArrow)) PreviousLevel();
  if (Input::GetKeyDown(KeyCode::R)) ReloadLevelWithAds();
  if (Input::GetKeyDown(KeyCode::S)) DebugSwapCharacter();
  if (Input::GetKeyDown(KeyCode::E)) EndSong();
  if (Input::GetKeyDown(KeyCode::D)) opNoteSameWithPlayer = !opNoteSameWithPlayer;
}

void SkipstoneGameController::Update() {
  // Runs ahead of the state test, so in developer mode the keys also work while the game is not in
  // PLAYING.
  HandleDeveloperKeys();
  if (gameState() != GameState::PLAYING || !musicController) return;
  // The end of the song is tested before any note is fetched, and the return keeps a finished song
  // from singing another note in that frame.
  if (musicController->CheckEndSong()) {
    EndSong();
    if (Player* ball = Ball()) ball->StopMoving();
    return;
  }
  // At most one opponent note is handled per frame. The local shared pointer keeps the note alive
  // while the raw pointer is passed on below.
  const std::shared_ptr<TileNote> note = GetOpNoteByTime(musicController->GetCurrentTimePlay(), isMustHit);
  if (!note) return;
  SingOpponentNote(*note);
  TruePressButton(true);
  OnBoxTriggerPrefectLine(note.get());
}

void SkipstoneGameController::SingOpponentNote(const TileNote& note) {
  if (note.length > 2 * SkipstoneLevelConfig::holdStep) {
    if (!note.isHoldPart) {
      PlayCharacterSingLongStart(note.noteId, false);
    } else if (note.isHoldEnd) {
      PlayCharacterSingLongEnd(note.noteId, false);
    }
  } else {
    PlayCharacterSing(note.noteId, false);
  }
  PlayCharacterSing(note.noteId, false);
}

// Picks the stage's own player or the opponent by the flag. Without a map, or with that side
// empty, nothing is sung; the three methods below choose their singer the same way.
void SkipstoneGameController::PlayCharacterSing(int noteId, bool isPlayer) {
  if (Character* singer = mapData ? (isPlayer ? mapData->myPlayer : mapData->opPlayer).get() : nullptr)
    singer->Sing(noteId);
}

void SkipstoneGameController::PlayCharacterSingLongStart(int noteId, bool isPlayer) {
  if (Character* singer = mapData ? (isPlayer ? mapData->myPlayer : mapData->opPlayer).get() : nullptr)
    singer->SingLongStart(noteId);
}

void SkipstoneGameController::PlayCharacterSingLongEnd(int noteId, bool isPlayer) {
  if (Character* singer = mapData ? (isPlayer ? mapData->myPlayer : mapData->opPlayer).get() : nullptr)
    singer->SingLongEnd(noteId);
}

void SkipstoneGameController::PlayCharacterMiss(int noteId, bool isPlayer) {
  if (Character* singer = mapData ? (isPlayer ? mapData->myPlayer : mapData->opPlayer).get() : nullptr)
    singer->MissNote(noteId);
}

// Returns null both when there is no music controller and when it has no note to give; Update
// treats the two alike and ends its frame.
std::shared_ptr<TileNote> SkipstoneGameController::GetOpNoteByTime(float time, bool mustHit) {
  SkipstoneMusicController* music = SkipstoneMusic();
  return music ? music->GetOpNoteByTime(time, mustHit) : nullptr;
}

std::shared_ptr<TileNote> SkipstoneGameController::GetNextNote(bool mustHit) {
  SkipstoneMusicController* music = SkipstoneMusic();
  return music ? music->GetNextNote(mustHit) : nullptr;
}

std::shared_ptr<TileNote> SkipstoneGameController::GetNextNoteTemp(bool mustHit) {
  SkipstoneMusicController* music = SkipstoneMusic();
  return music ? music->GetNextNoteTemp(mustHit) : nullptr;
}

// --- the camera ------------------------------------------------------------------------

void SkipstoneGameController::OnBoxTriggerPrefectLine(TileNote* note) {
  if (!note || note->isLineHandled) return;
  const float elapsed = engine::Time::timeSinceLevelLoad() - lastFocusChangeTime;
  const float least = GameConstants::MINTCF;
  const std::shared_ptr<TileNote> next = note->next.lock();
  // A note with no living predecessor opens the chart and ignores the time limit. It aims at the
  // side of the note after it, or at its own side when it is also the last.
  if (note->prev.expired()) {
    FocusSide(next ? next->mustHit : note->mustHit, *note);
  } else if (next && next->mustHit != note->mustHit && elapsed > least) {
    FocusSide(next->mustHit, *note);
  } else if (isFocusOnOpponent == note->mustHit && elapsed > least) {
    FocusSide(note->mustHit, *note);
  }
  // Marked even when the focus stayed put, so a note gets one decision and is not weighed again
  // later.
  note->isLineHandled = true;
}

void SkipstoneGameController::FocusSide(bool side, const TileNote& note) {
  // The side, the singer list and the time are updated even if FocusCharacter then returns early
  // because an object holds the camera.
  isFocusOnOpponent = !side;
  focusSingers.clear();
  if (mapData) {
    if (side) {
      mapData->GetMyPlayer(note.tag, focusSingers);
    } else {
      mapData->GetOpPlayer(note.tag, focusSingers);
    }
  }
  // Several singers can share a tag, but the stage is aimed at the first; with none found, null
  // sends it back to the centre.
  FocusCharacter(focusSingers.empty() ? nullptr : focusSingers.front().get());
  lastFocusChangeTime = engine::Time::timeSinceLevelLoad();
}

void SkipstoneGameController::FocusCharacter(Character* character) {
  // While an object has the focus, the request is dropped whole: focusedCharacter and the timer
  // stay as they were.
  if (isFocusingObject) return;
  focusedCharacter = engine::Ref<Character>(character);
  focusTimer = 0;
  if (!background) return;
  engine::Transform* stage = background->transform();
  // Another move of the stage stops where it is; the focus move is re-aimed.
  engine::Tweens::KillByTarget(stage);
  const engine::Vec3 at = stage->localPosition();
  // No character, or a locked focus, brings the stage back to x 0 and y 0. Its depth is kept, as
  // in the aimed move below.
  if (!character || isFocusLocked) {
    MoveStageFocus({0, 0, at.z});
    return;
  }
  const Character* me = mapData ? mapData->myPlayer.get() : nullptr;
  const Character* them = mapData ? mapData->opPlayer.get() : nullptr;
  const bool rightOfOther = (character == me && them && character->GetCenterPosition().x > them->GetCenterPosition().x) ||
                            (character == them && me && character->GetCenterPosition().x > me->GetCenterPosition().x);
  // Aims at the edge facing the other singer: the one standing further right is framed by its left
  // edge, the other by its right edge. A focus transform on the character overrides both
  // coordinates.
  float x = rightOfOther ? character->GetLeftPosition().x : character->GetRightPosition().x;
  float y = character->GetFootPosition().y;
  if (const engine::Transform* focus = character->GetFocusTransform()) {
    x = focus->position().x;
    y = focus->position().y;
  }
  // The stage moves instead of the camera, so the offset is subtracted: with the stage at x 1 and
  // the point at x 3, the target is -2.
  MoveStageFocus({at.x - x, at.y - y, at.z});
}

void SkipstoneGameController::FocusObject(engine::GameObject* /*object*/) {}

// --- the ball's miss, pausing, reviving, losing -------------------------------------------

void SkipstoneGameController::MissPressButton(int lane, bool /*flag*/) {
  // The reason is stored before the exits below, so it is written even when ghost tap or a lucky
  // item spares the health.
  if (PreGameOverController* screen = PreGameOverController::Instance.get())
    screen->gameOverReason = GameOverReason::WRONG_NOTE;
  if (GameplayModifiers::isGhostTap) return;
  if (LuckyItemManager::ins && LuckyItemManager::ins->IsNotLoseHpWhenTouchWrong()) return;
  // The fraction is cut off, so 4.9 costs 4. A value between 0 and 1 costs 0 and does not fall
  // back to the map's own figure, which applies only at 0 or less.
  const int damage = damageReceivedWhenMissNote > 0 ? static_cast<int>(std::trunc(damageReceivedWhenMissNote))
                                                    : (mapData ? mapData->hpReduceWhenPressWrong : 0);
  ApplyMiss(lane, damage);
}

void SkipstoneGameController::PauseGame() {
  GameController::PauseGame();
  // Pausing also rewinds the ball, so play resumes from a platform and not from the middle of a
  // hop.
  if (Player* ball = Ball()) ball->Revive();
}

void SkipstoneGameController::Revival(bool halfHealth) {
  GameController::Revival(halfHealth);
  if (Player* ball = Ball()) ball->Revive();
}

void SkipstoneGameController::PreGameOver() {
  GameController::PreGameOver();
  // The ball is stopped after the core has entered its own pre-game-over state; a later Revival
  // puts it back on its platform.
  if (Player* ball = Ball()) ball->StopMoving();
}

// --- the time skip --------------------------------------------------------------------------

void SkipstoneGameController::SkipTime(float seconds) {
  MusicController* music = musicController.get();
  // The skip is relative to the current play time, or to 0 without a music controller. The music
  // is moved before the notes are skipped to the same target.
  const float target = (music ? music->GetCurrentTimePlay() : 0.0f) + seconds;
  if (music) {
    music->SetTimePlayMusic(target);
    music->SkipNoteToTime(target);
  }
  // Held as references because a trigger's effect may destroy another trigger; the loop tests each
  // one before calling it.
  std::vector<engine::Ref<TimeMusicTrigger>> triggers;
  for (TimeMusicTrigger* trigger : engine::FindObjectsOfType<TimeMusicTrigger>()) triggers.emplace_back(trigger);
  // The stage's timed effects and chart events up to the new time (and up
  // to one step past it), in time order to within a step. The steps are
  // counted: a float sum stops growing once the step is below half the
  // spacing of floats there (past 524,288 s at 60 steps a second).
  const double step = std::max(engine::Time::deltaTime(), kLeastSkipStep);
  // An infinite target would keep the loop below running without end.
  if (!std::isfinite(target)) return;
  // Steps start from time 0, not from the old position. With a step of 0.25 and a target of 1.1,
  // the calls get 0.25, 0.5, 0.75, 1 and 1.25, the last being the one step past the target.
  for (int64_t steps = 0; static_cast<double>(steps) * step < target;) {
    const auto t = static_cast<float>(static_cast<double>(++steps) * step);
    for (const auto& trigger : triggers)
      if (trigger) trigger->CheckAndTrigger(t);
    if (DataEventHandler::ins) DataEventHandler::ins->TriggerEvent(t);
  }
}

// --- the end of a run ------------------------------------------------------------------------

int SkipstoneGameController::GetCoinBonus(ChallengeResult result) {
  return SongCoinBonus(result, GameConstants::NCOINBESTH);
}

engine::Routine SkipstoneGameController::GoToHomeCor() {
  engine::Ref<SkipstoneGameController> self(this);
  co_await engine::WaitForSeconds(kHomeDelaySeconds);
  if (!self) co_return;
  // The scene change is handed over as a callback that can run after this routine has ended, so it
  // captures the reference and tests it again.
  InterstitialGate::Then("GoToHome", [self] {
    if (self) self->ChangeScene(std::string(SCENE_LEVEL_SELECT_SKIPSTONE));
  });
}

}  // namespace Skipstone
