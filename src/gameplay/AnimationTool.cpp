/*
 * Turns named stage actions into calls on the running game, its map, the health bar, audio, saved
 * progress and the activity center. RegisterActions binds each name and argument kind to a member
 * function; a call then unpacks its argument, looks up the target through singletons and returns
 * quietly when something needed is absent. Game, SideCharacter and FindInMap do the shared
 * lookups, and SplitAtColon does the text parsing. Nothing is cached between calls, so an action
 * acts on whatever game and side assignment exist at that moment.
 */
#include "gameplay/AnimationTool.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "achievements/ActionEvent.h"
#include "achievements/ActionEventActivity.h"
#include "achievements/GameActivityCenter.h"
#include "app/GameConstants.h"
#include "app/GameMode.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "chart/LevelData.h"
#include "chart/NoteMappingData.h"
#include "chart/NoteMappingItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/ActionRegistry.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/PlayerHealth2.h"
#include "hud/HealthBar.h"
#include "hud/PreGameOverController.h"
#include "media/AudioManager2.h"
#include "save/PlayerDataPrefs.h"
#include "util/NumberReader.h"

namespace {

// The lambda runs during static initialization, so the reset is registered without anyone calling
// in; the bool exists only to give it a place to run. The callback is static and would otherwise
// outlive the world whose objects it may refer to.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { AnimationTool::showTextGame = nullptr; });
  return true;
}();

// The text before the first colon and the one after it, when there is a colon.
struct ColonPair {
  // Both views point into the text given to SplitAtColon, so they are valid only as long as that
  // text.
  std::string_view first, second;
};
// "1.5:0.3:x" gives "1.5" and "0.3". A lone ":" still gives a pair, of two empty parts; only a
// text without a colon gives nothing.
std::optional<ColonPair> SplitAtColon(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(colon + 1);
  return ColonPair{text.substr(0, colon), rest.substr(0, rest.find(':'))};
}

struct ZoomAndDuration {
  float zoom, duration;
};
// Both parts must read as numbers: "2:abc" gives nothing rather than a zoom with a default
// duration.
std::optional<ZoomAndDuration> ReadZoomText(std::string_view text) {
  auto parts = SplitAtColon(text);
  if (!parts) return std::nullopt;
  auto zoom = NumberReader::Read(parts->first);
  auto duration = NumberReader::Read(parts->second);
  if (!zoom || !duration) return std::nullopt;
  return ZoomAndDuration{*zoom, *duration};
}

using Shaker = void (GameController::*)(const std::string&, const std::string&);
// Shared body of the three shake actions, which differ only in the member function passed in. The
// parts go on as text, with no number check here, and are copied into strings because the shakers
// take std::string.
void ShakeWith(GameController* game, const std::string& text, Shaker shaker) {
  if (!game) return;
  auto parts = SplitAtColon(text);
  if (!parts) return;
  (game->*shaker)(std::string(parts->first), std::string(parts->second));
}

// Without a level controller there is no one to forbid the change, so the answer is true.
bool ToolMayChangeHealth() { return !(LevelController::ins && LevelController::ins->IsIgnoreHealthChangeFromTool()); }

template <class T>
std::shared_ptr<T> AssetOf(const std::any& asset) {
  // The pointer form of any_cast returns null on a mismatch instead of throwing. The held type
  // must be exactly shared_ptr<T>; a shared_ptr to a derived class does not match. A wrong asset
  // therefore reaches the action as null, which PlayBGMusic takes as a request to stop.
  if (auto* held = std::any_cast<std::shared_ptr<T>>(&asset)) return *held;
  return nullptr;
}

// Null, or an object that is not a GameObject, comes out as null, which the object actions ignore.
engine::GameObject* AsGameObject(engine::Object* object) { return dynamic_cast<engine::GameObject*>(object); }

}  // namespace

GameController* AnimationTool::Game() { return GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr; }

Character* AnimationTool::SideCharacter(bool hero) {
  GameController* game = Game();
  MapData* map = game ? game->mapData.get() : nullptr;
  if (!map) return nullptr;
  // The swap has exchanged the stage's slots: the hero then stands in opPlayer.
  const bool swapped = LevelController::ins && LevelController::ins->isSwapCharacter;
  // Unswapped, the hero is myPlayer and the opponent opPlayer. Swapped, hero == true makes the
  // comparison false and picks opPlayer, while hero == false makes it true and picks myPlayer.
  return hero != swapped ? map->myPlayer.get() : map->opPlayer.get();
}

Character* AnimationTool::GetHeroCharacter() { return SideCharacter(true); }

Character* AnimationTool::GetOpponentCharacter() { return SideCharacter(false); }

engine::GameObject* AnimationTool::FindInMap(const std::string& path) {
  GameController* game = Game();
  MapData* map = game ? game->mapData.get() : nullptr;
  if (!map || path.empty()) return nullptr;
  // The search starts at the map's own transform, so paths are relative to the map root.
  engine::Transform* found = map->transform()->Find(path);
  return found ? found->gameObject() : nullptr;
}

// --- camera -----------------------------------------------------------------

void AnimationTool::FocusCharacter(int which) {
  GameController* game = Game();
  if (!game) return;
  Character* character = nullptr;
  if (which == 0) {
    // The companion is read straight from the map, since the side swap concerns only the other two
    // slots.
    if (game->mapData) character = game->mapData->companionPlayer.get();
  } else {
    character = which == 1 ? GetHeroCharacter() : GetOpponentCharacter();
  }
  // A missing character is still passed on as null, unlike FocusSceneObject, which drops a null
  // object.
  game->FocusCharacter(character);
}

void AnimationTool::FocusSceneObject(engine::GameObject* object) {
  if (GameController* game = Game(); game && object) game->FocusObject(object);
}

void AnimationTool::UnFocusSceneObjectIn(float seconds) {
  if (GameController* game = Game()) game->SetTimeCameraFocusObject(seconds);
}

void AnimationTool::LockFocusCharacter() {
  if (GameController* game = Game()) game->LockFocusCharacter();
}

void AnimationTool::UnlockFocusCharacter() {
  if (GameController* game = Game()) game->UnlockFocusCharacter();
}

void AnimationTool::SetCameraZoom(const std::string& text) {
  GameController* game = Game();
  if (!game) return;
  auto value = ReadZoomText(text);
  if (!value) return;
  // A zoom of -1 divides by zero: the camera would take an infinite size.
  if (!std::isfinite(game->CameraSizeForZoom(value->zoom))) {
    // Only this case is logged; a text that cannot be read was already dropped silently above.
    engine::Log::Warning("SetCameraZoom ignored: " + text);
    return;
  }
  game->SetCameraZoom(value->zoom, value->duration);
}

void AnimationTool::SetMapZoom(const std::string& text) {
  GameController* game = Game();
  if (!game) return;
  if (auto value = ReadZoomText(text)) game->SetMapZoom(value->zoom, value->duration);
}

void AnimationTool::ScreenShakePosition(const std::string& text) {
  ShakeWith(Game(), text, &GameController::ScreenShakePosition);
}
void AnimationTool::ScreenShakeRotation(const std::string& text) {
  ShakeWith(Game(), text, &GameController::ScreenShakeRotation);
}
void AnimationTool::ScreenShakeScale(const std::string& text) {
  ShakeWith(Game(), text, &GameController::ScreenShakeScale);
}

// --- characters -------------------------------------------------------------

void AnimationTool::ChangeMyPlayer(std::shared_ptr<engine::AnimatorController> controller) {
  if (Character* hero = GetHeroCharacter()) hero->ChangeAnimator(std::move(controller));
}

void AnimationTool::ChangeOpponentPlayer(std::shared_ptr<engine::AnimatorController> controller) {
  if (Character* opponent = GetOpponentCharacter()) opponent->ChangeAnimator(std::move(controller));
}

// Reads the companion slot directly; the side lookup knows only hero and opponent.
void AnimationTool::ChangeCompanionPlayer(std::shared_ptr<engine::AnimatorController> controller) {
  GameController* game = Game();
  Character* companion = game && game->mapData ? game->mapData->companionPlayer.get() : nullptr;
  if (companion) companion->ChangeAnimator(std::move(controller));
}

void AnimationTool::ChangeMyPlayerInMap(engine::GameObject* object) {
  GameController* game = Game();
  if (game && game->mapData && object) game->mapData->ChangeMyPlayerInMap(object);
}

// An unknown or empty path becomes a null object, which the object overload ignores, so the map
// keeps its current player.
void AnimationTool::ChangeMyPlayerInMap(const std::string& path) { ChangeMyPlayerInMap(FindInMap(path)); }

void AnimationTool::ChangeOpPlayerInMap(engine::GameObject* object) {
  GameController* game = Game();
  if (game && game->mapData && object) game->mapData->ChangeOpPlayerInMap(object);
}

void AnimationTool::ChangeOpPlayerInMap(const std::string& path) { ChangeOpPlayerInMap(FindInMap(path)); }

void AnimationTool::ChangeCompanionInMap(engine::GameObject* object) {
  GameController* game = Game();
  if (game && game->mapData && object) game->mapData->ChangeCompanionInMap(object);
}

// --- health and damage ------------------------------------------------------

float AnimationTool::ScaledDamage(GameController& game, float amount) {
  // With a ratio of 0.5, -10 becomes -5 while +10 stays +10: healing is never scaled here.
  return amount < 0 ? amount * game.bfDamageReceivedRatio : amount;
}

void AnimationTool::ChangeMainPlayerHealth(int amount) {
  GameController* game = Game();
  if (!game || !ToolMayChangeHealth()) return;
  // Truncation comes after scaling and goes toward zero: -5 at a ratio of 0.5 is -2.5, then -2, so
  // the player loses 2. Rounding first would lose nothing of the fraction the ratio creates.
  const float scaled = std::trunc(ScaledDamage(*game, static_cast<float>(amount)));
  // DecreaseHP takes a loss, so the sign is flipped: a change of -2 becomes a loss of 2, and a
  // positive change becomes a negative loss.
  game->DecreaseHP(-scaled, -1);
}

// Same path as the integer overload, but the fraction is kept: -5 at a ratio of 0.5 costs 2.5.
void AnimationTool::ChangeMainPlayerHealth(float amount) {
  GameController* game = Game();
  if (!game || !ToolMayChangeHealth()) return;
  game->DecreaseHP(-ScaledDamage(*game, amount), -1);
}

// The amount is seen from the hero's side, while DecreaseHP works on the player's health, so a
// swap reverses the sign.
void AnimationTool::ChangeBfHealth(float amount) {
  GameController* game = Game();
  if (!game || !ToolMayChangeHealth()) return;
  const bool swapped = LevelController::ins && LevelController::ins->isSwapCharacter;
  // Swapped, the hero's gain is the player's loss: scale the gain, then flip it.
  if (swapped) {
    // Swapped, at a ratio of 0.5: +10 becomes 5, then -5, so the player loses 5. A hero loss of
    // -10 is not scaled and becomes a player gain of 10. Scaling must come before the flip,
    // because the test for a gain relies on the original sign.
    if (amount > 0) amount *= game->bfDamageReceivedRatio;
    amount = -amount;
  } else {
    amount = ScaledDamage(*game, amount);
  }
  game->DecreaseHP(-amount, -1);
  // Done after the health change, so it overwrites whatever reason was recorded up to then, on
  // gains as well as losses.
  if (PreGameOverController::Instance) PreGameOverController::Instance->gameOverReason = GameOverReason::NONE;
}

// This and ChangePlayerHealth2 go to the PlayerHealth2 singleton. They need no game controller and
// do not consult ToolMayChangeHealth.
void AnimationTool::SetPlayerHealth2(int value) {
  if (PlayerHealth2::ins) PlayerHealth2::ins->SetHP(value);
}

void AnimationTool::ChangePlayerHealth2(int delta) {
  if (PlayerHealth2::ins) PlayerHealth2::ins->Change(delta);
}

void AnimationTool::ChangeHealthIncreaseRatio(float ratio) {
  GameController* game = Game();
  if (game && game->healthBar) game->healthBar->ChangeHealthIncreaseRatio(ratio);
}

void AnimationTool::ResetHealthIncreaseRatio() {
  GameController* game = Game();
  if (game && game->healthBar) game->healthBar->ResetHealthIncreaseRatio();
}

void AnimationTool::ChangeHpBonusByLongNoteRatio(float ratio) {
  if (GameController* game = Game()) game->hpBonusByLongNoteRatio = ratio;
}

void AnimationTool::ResetHpBonusByLongNoteRatio() {
  // Goes back to the shared constant, not to the value held before the last change, so changes do
  // not nest.
  if (GameController* game = Game()) game->hpBonusByLongNoteRatio = GameConstants::HP_BONUS_LONG_NOTE_RATIO;
}

// The value is stored on the current map, not on the game controller, as is the minimum remaining
// health below.
void AnimationTool::ChangeEnemyDamage(float damage) {
  GameController* game = Game();
  if (game && game->mapData) game->mapData->enemyDamage = damage;
}

void AnimationTool::ChangeMinHPRemainWhenEnemyDamage(int remain) {
  GameController* game = Game();
  if (game && game->mapData) game->mapData->minHPRemainWhenEnemyDamage = remain;
}

void AnimationTool::ChangeHPReduceWhenMissNote(float damage) {
  if (GameController* game = Game()) game->damageReceivedWhenMissNote = damage;
}

void AnimationTool::ResetHPReduceWhenMissNote() {
  // The difficulty is read at the time of the call, so the reset follows the difficulty now in
  // force.
  if (GameController* game = Game()) game->ResetHpReduceWhenMissNote(LevelController::CurrentDifficulty());
}

void AnimationTool::ChangeHPReduceWhenPressWrongNote(float damage) {
  if (GameController* game = Game()) game->damageReceivedWhenPressWrongNote = damage;
}

void AnimationTool::ResetHPReduceWhenPressWrongNote() {
  if (GameController* game = Game()) game->ResetHPReduceWhenPressWrongNote(LevelController::CurrentDifficulty());
}

// --- score and notes --------------------------------------------------------

void AnimationTool::AddGameScore(int points) {
  // Goes through updateScore rather than writing the field, as the overload below does.
  if (GameController* game = Game()) game->updateScore(game->score + points);
}

void AnimationTool::AddGameScore(float factor) {
  // Despite sharing a name with the integer overload, this one multiplies: a score of 301 with 0.5
  // gives 150.5, stored as 150. The product is formed in double because float cannot hold every
  // large int exactly.
  if (GameController* game = Game()) game->updateScore(static_cast<int>(std::trunc(game->score * static_cast<double>(factor))));
}

void AnimationTool::MappingNote(std::shared_ptr<NoteMappingData> mapping) {
  GameController* game = Game();
  // A custom map keeps its own note mapping, so the action leaves it alone.
  if (!game || game->isUseCustomMap || !game->mapData) return;
  MergeNoteMapping(mapping.get(), game->mapData->noteMappingData.get());
}

// Replaces the runtime items that share id, tag and noteType with a source item, then appends the
// whole source list. Runtime [A, B] merged with [B2], where B2 has B's key, becomes [A, B2]. The
// target's own `list` is not touched, and the appended items are shared with the source, not
// copied.
void AnimationTool::MergeNoteMapping(const NoteMappingData* source, NoteMappingData* target) {
  if (!source || !target) return;
  auto& runtime = target->listRuntime;
  // Matches are gathered first and erased afterwards, because erasing inside the loop over runtime
  // would invalidate its iterators.
  std::vector<std::shared_ptr<NoteMappingItem>> replaced;
  for (const auto& wanted : source->list) {
    if (!wanted) continue;
    for (const auto& item : runtime)
      if (item && item->id == wanted->id && item->tag == wanted->tag && item->noteType == wanted->noteType)
        replaced.push_back(item);
  }
  for (const auto& item : replaced) {
    auto first = std::find(runtime.begin(), runtime.end(), item);
    // Two source items with the same key collect the same runtime item twice; the second search
    // may then find nothing, and erasing end() would be undefined.
    if (first != runtime.end()) runtime.erase(first);
  }
  // Source order is kept. Merging the same mapping again first removes the items added before, so
  // its non-null items do not pile up.
  runtime.insert(runtime.end(), source->list.begin(), source->list.end());
  // Notes still to come take the new mapping; notes on screen keep theirs.
  GameController* game = Game();
  LevelData* chart = game && game->musicController ? game->musicController->levelData.get() : nullptr;
  // Must follow the changes to the runtime list, so that the chart is processed against the
  // finished mapping. It also runs when nothing was replaced.
  if (chart) chart->ProcessData();
}

void AnimationTool::ChangeTapArea(engine::GameObject* tapArea) {
  if (GameController* game = Game(); game && tapArea) game->ChangeTapArea(tapArea);
}

// --- music, flow and progress -----------------------------------------------

void AnimationTool::PlaySound(std::shared_ptr<engine::AudioClip> clip) {
  if (!clip) return;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::move(clip), "");
}

// Unlike PlaySound, a null clip has a meaning here: it stops the background music.
void AnimationTool::PlayBGMusic(std::shared_ptr<engine::AudioClip> clip) {
  AudioManager2* audio = AudioManager2::Instance();
  if (!audio) return;
  if (clip)
    audio->PlayBGMusic(std::move(clip), true);
  else
    audio->StopBGM();
}

void AnimationTool::GoToHome() {
  if (GameController* game = Game()) game->GoToHome();
}

void AnimationTool::NextLevel() {
  if (GameController* game = Game()) game->NextLevel();
}

// Writes straight to the saved player data. The game mode is part of the call, so the story and
// note-up unlocks of one week are set separately.
void AnimationTool::UnlockWeekStoryMode(const std::string& weekId) {
  PlayerDataPrefs::SetWeekUnlocked(GameMode::StoryMode, weekId, 1);
}

void AnimationTool::UnlockWeekStoryModeNoteUp(const std::string& weekId) {
  PlayerDataPrefs::SetWeekUnlocked(GameMode::StoryModeNoteUp, weekId, 1);
}

void AnimationTool::ChangeListSongWeekStoryMode(const std::string& text) {
  LevelController* level = LevelController::ins.get();
  if (!level || !level->IsStoryMode()) return;
  level->ChangeListSongWeek(text);
  // Set after the new list is in place, so the flag marks a list that has already changed.
  level->needUpdateListSong = true;
}

void AnimationTool::ShowTextGameController(int maxTime) {
  // Calling an empty std::function would throw, hence the test.
  if (showTextGame) showTextGame(maxTime);
}

void AnimationTool::FireActionEvent(std::shared_ptr<ActionEvent> actionEvent) {
  if (!actionEvent) return;
  if (GameActivityCenter* center = GameActivityCenter::Instance())
    center->PushActivity(std::make_shared<ActionEventActivity>(std::move(actionEvent)));
}

// --- registration -----------------------------------------------------------

void AnimationTool::RegisterActions() {
  using engine::ActionRegistry;
  using T = AnimationTool;
  // The names below, joined to this prefix, are what stage content refers to. Changing a string
  // breaks that content, while a member function can be renamed freely.
  const std::string prefix = std::string(kTypeName) + ".";
  // Each helper's inner lambda captures `action` by value because the registry keeps it after this
  // function returns; only the helpers themselves hold references to locals. The parameter type of
  // `action` also selects the right overload when a method name has several.
  auto none = [&](const char* name, void (T::*action)()) {
    ActionRegistry::Register<T>(prefix + name, [action](T& tool) { (tool.*action)(); });
  };
  auto integer = [&](const char* name, void (T::*action)(int)) {
    ActionRegistry::RegisterInt<T>(prefix + name, [action](T& tool, int v) { (tool.*action)(v); });
  };
  auto real = [&](const char* name, void (T::*action)(float)) {
    ActionRegistry::RegisterFloat<T>(prefix + name, [action](T& tool, float v) { (tool.*action)(v); });
  };
  auto text = [&](const char* name, void (T::*action)(const std::string&)) {
    ActionRegistry::RegisterText<T>(prefix + name, [action](T& tool, const std::string& v) { (tool.*action)(v); });
  };
  auto object = [&](const char* name, void (T::*action)(engine::GameObject*)) {
    ActionRegistry::RegisterObject<T>(prefix + name,
                                      [action](T& tool, engine::Object* o) { (tool.*action)(AsGameObject(o)); });
  };
  // A is deduced from the member function's parameter, so each asset action accepts exactly the
  // asset type it declares.
  auto asset = [&]<class A>(const char* name, void (T::*action)(std::shared_ptr<A>)) {
    ActionRegistry::RegisterAsset<T>(prefix + name,
                                     [action](T& tool, const std::any& a) { (tool.*action)(AssetOf<A>(a)); });
  };

  integer("FocusCharacter", &T::FocusCharacter);
  object("FocusSceneObject", &T::FocusSceneObject);
  real("UnFocusSceneObjectIn", &T::UnFocusSceneObjectIn);
  none("LockFocusCharacter", &T::LockFocusCharacter);
  none("UnlockFocusCharacter", &T::UnlockFocusCharacter);
  text("SetCameraZoom", &T::SetCameraZoom);
  text("SetMapZoom", &T::SetMapZoom);
  text("ScreenShakePosition", &T::ScreenShakePosition);
  text("ScreenShakeRotation", &T::ScreenShakeRotation);
  text("ScreenShakeScale", &T::ScreenShakeScale);

  asset("ChangeMyPlayer", &T::ChangeMyPlayer);
  asset("ChangeOpponentPlayer", &T::ChangeOpponentPlayer);
  asset("ChangeCompanionPlayer", &T::ChangeCompanionPlayer);
  // One name is registered under two argument kinds, an object and a path text, each leading to
  // its own overload.
  object("ChangeMyPlayerInMap", &T::ChangeMyPlayerInMap);
  text("ChangeMyPlayerInMap", &T::ChangeMyPlayerInMap);
  object("ChangeOpPlayerInMap", &T::ChangeOpPlayerInMap);
  text("ChangeOpPlayerInMap", &T::ChangeOpPlayerInMap);
  object("ChangeCompanionInMap", &T::ChangeCompanionInMap);

  // Also registered twice: the integer kind truncates the scaled damage, the float kind keeps the
  // fraction.
  integer("ChangeMainPlayerHealth", &T::ChangeMainPlayerHealth);
  real("ChangeMainPlayerHealth", &T::ChangeMainPlayerHealth);
  real("ChangeBfHealth", &T::ChangeBfHealth);
  integer("SetPlayerHealth2", &T::SetPlayerHealth2);
  integer("ChangePlayerHealth2", &T::ChangePlayerHealth2);
  real("ChangeHealthIncreaseRatio", &T::ChangeHealthIncreaseRatio);
  none("ResetHealthIncreaseRatio", &T::ResetHealthIncreaseRatio);
  real("ChangeHpBonusByLongNoteRatio", &T::ChangeHpBonusByLongNoteRatio);
  none("ResetHpBonusByLongNoteRatio", &T::ResetHpBonusByLongNoteRatio);
  real("ChangeEnemyDamage", &T::ChangeEnemyDamage);
  integer("ChangeMinHPRemainWhenEnemyDamage", &T::ChangeMinHPRemainWhenEnemyDamage);
  real("ChangeHPReduceWhenMissNote", &T::ChangeHPReduceWhenMissNote);
  none("ResetHPReduceWhenMissNote", &T::ResetHPReduceWhenMissNote);
  real("ChangeHPReduceWhenPressWrongNote", &T::ChangeHPReduceWhenPressWrongNote);
  none("ResetHPReduceWhenPressWrongNote", &T::ResetHPReduceWhenPressWrongNote);

  // The argument kind decides the effect: integer 2 adds two points, float 2 doubles the score.
  integer("AddGameScore", &T::AddGameScore);
  real("AddGameScore", &T::AddGameScore);
  asset("MappingNote", &T::MappingNote);
  object("ChangeTapArea", &T::ChangeTapArea);

  asset("PlaySound", &T::PlaySound);
  asset("PlayBGMusic", &T::PlayBGMusic);
  none("GoToHome", &T::GoToHome);
  none("NextLevel", &T::NextLevel);
  text("UnlockWeekStoryMode", &T::UnlockWeekStoryMode);
  text("UnlockWeekStoryModeNoteUp", &T::UnlockWeekStoryModeNoteUp);
  text("ChangeListSongWeekStoryMode", &T::ChangeListSongWeekStoryMode);
  integer("ShowTextGameController", &T::ShowTextGameController);
  asset("FireActionEvent", &T::FireActionEvent);
}
