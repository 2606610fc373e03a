/*
 * Plays one segment of a song on a default stage instead of the song's own. LoadSongRoutine
 * prepares the loaded stage and silences both tracks, SkipTime brings the character over and
 * empties the event buses, and from then on presses arrive in TryTouchBox while hits set the voice
 * volume. These three let the base work first and then change its result, so their order matters.
 * isCharacterSwapped, timeMoved, playerNoteEndTime and stateBeforePause carry state from one call
 * to the next.
 */
#include "modes/charactertest/CharacterTestSimulatorGameControllerV2.h"

#include <string>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "chart/NoteMappingData.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/services/Haptics.h"
#include "gameplay/AllModLoader.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/EventHandler.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/OnTapSprite.h"
#include "hud/TextScoreBonusEffect.h"
#include "media/MusicPlayer.h"
#include "modes/charactertest/CharacterTestRules.h"
#include "ui/GameObjectPool.h"

namespace {

// First argument of MusicPlayer::SetVolume: true picks the voice track, false the instrumental.
constexpr bool kVoiceTrack = true;
constexpr bool kInstrumentalTrack = false;

}  // namespace

// --- loading ---------------------------------------------------------------------------

engine::Routine CharacterTestSimulatorGameControllerV2::LoadSongRoutine(std::shared_ptr<Song> song) {
  // The controller can go away while the base load is awaited. This reference, taken before the
  // wait, lets the check after it stop before a member is touched.
  engine::Ref<CharacterTestSimulatorGameControllerV2> self(this);
  co_await GameController::LoadSongRoutine(song);
  if (!self || !mapData) co_return;
  if (const auto& mapping = mapData->noteMappingData) {
    auto own = std::make_shared<NoteMappingData>(*mapping);
    own->listNotePrefab.clear();
    mapData->noteMappingData = std::move(own);
  }
  // The shown ones, and the stage's own: the segment's start may have hidden
  // the stage already. Templates stay as they are.
  for (OnTapSprite* sprite : engine::FindObjectsOfType<OnTapSprite>()) sprite->gameObject()->SetActive(false);
  if (background)
    for (OnTapSprite* sprite : background->GetComponentsInChildren<OnTapSprite>(true))
      sprite->gameObject()->SetActive(false);
  if (MusicPlayer* player = musicController ? musicController->musicPlayer.get() : nullptr) {
    player->SetVolume(kVoiceTrack, 0);
    player->SetVolume(kInstrumentalTrack, 0);
  }
  mapData->isShowOpNote = false;
  // Every rating popup moves under the shown map as it is taken: room for
  // the whole pool there now, not in play.
  if (defaultMapObject && textTouchEffPool) {
    engine::Transform* shown = defaultMapObject->transform();
    // Popups in use count as well as free ones, since either kind can end up under the map: 3
    // children, 8 free and 2 in use reserve room for 13.
    const size_t popups = textTouchEffPool->freeObjects.size() + textTouchEffPool->inUseObjects.size();
    shown->ReserveChildren(shown->childCount() + static_cast<int>(popups));
  }
}

void CharacterTestSimulatorGameControllerV2::CheckSkipMapAnimations() {
  ClearMapAnimations();
  if (mapData) mapData->isAllowChangeCharacter = false;
}

// ShowCharacterOnDefaultStage tests the same flag, so whichever of the two runs first makes the
// swap and the other skips it. Without a map the flag stays false and a later call can still swap.
void CharacterTestSimulatorGameControllerV2::ApplyCharacterSwap(std::shared_ptr<Song> /*song*/) {
  if (isCharacterSwapped || !mapData) return;
  if (LevelController* level = LevelController::ins.get()) level->isSwapCharacter = true;
  mapData->SwapCharacter();
  isCharacterSwapped = true;
}

// The base skip and the stage change run while both buses are still set; code that reads either
// `ins` afterwards finds an empty reference.
void CharacterTestSimulatorGameControllerV2::SkipTime(float seconds) {
  GameController::SkipTime(seconds);
  ShowCharacterOnDefaultStage();
  engine::Log::Info(std::string(kEventsOffLine));
  DataEventHandler::ins = engine::Ref<DataEventHandler>();
  Kovra::EventHandler::ins = engine::Ref<Kovra::EventHandler>();
}

// The stage must be hidden last. A character still under it would disappear with it, and members
// of myPlayers under it would no longer count as active and so would not be raised.
void CharacterTestSimulatorGameControllerV2::ShowCharacterOnDefaultStage() {
  if (LevelController* level = LevelController::ins.get()) level->isSwapCharacter = true;
  if (!mapData) return;
  if (!isCharacterSwapped) {
    mapData->SwapCharacter();
    isCharacterSwapped = true;
  }
  Character* player = mapData->myPlayer.get();
  if (player) Raise(*player);
  // The player's character may be in this list too; Raise ignores a name it has already handled.
  for (const auto& member : mapData->myPlayers)
    if (member && member->gameObject()->activeInHierarchy()) Raise(*member);
  if (player) {
    player->gameObject()->SetActive(true);
    if (defaultMapObject) player->transform()->SetParent(defaultMapObject->transform(), true);
    player->transform()->set_position(kCharacterPlace);
    // Tested after the reparenting, which can change the local scale. A character at 0.05 with a
    // characterSelectionScale of 1.2 gets 0.6 on each axis; one at 0.2 keeps its scale.
    if (player->transform()->localScale().x < kLeastScale) {
      const float scale = player->characterSelectionScale * kSelectionScaleShare;
      player->transform()->set_localScale({scale, scale, scale});
    }
  }
  // The stage goes, and with it the sub-stage its switcher shows beside it.
  if (AllModLoader* switcher = mapData->allModLoader.get())
    if (MapData* shown = switcher->CurrentMap()) shown->gameObject()->SetActive(false);
  mapData->gameObject()->SetActive(false);
  LockFocusCharacter();
}

// The saved order also marks a name as done: an order of 3 is stored and becomes 53, and a second
// call returns before it could become 103.
void CharacterTestSimulatorGameControllerV2::Raise(Character& character) {
  const std::string name = character.gameObject()->name();
  if (savedSortingOrders.contains(name)) return;
  const int order = character.GetSortingOrder();
  savedSortingOrders.emplace(name, order);
  character.SetSortingOrder(order + kSortingRaise);
}

// --- touches ---------------------------------------------------------------------------

const std::vector<engine::Ref<BoxBase>>& CharacterTestSimulatorGameControllerV2::getBoxTouched(
    engine::Vec3 /*position*/, bool isHold, bool isRelease, int touchIndex) {
  return input_.Collect(*this, isHold, isRelease, touchIndex, CharacterTestInput::Order::BySpawn,
                        CharacterTestInput::HeldPools::DefaultLongPool);
}

void CharacterTestSimulatorGameControllerV2::PauseOnPassedNote() {
  // The offset counts downwards: this one lets a note fall past the line before the song waits,
  // while the first generation passes a negative one to stop it above the line.
  CharacterTestInput::PauseOnPassedNote(*this, GameConstants::OPTPY);
}

void CharacterTestSimulatorGameControllerV2::TryTouchBox(BoxBase* box, int touchIndex, engine::Vec3 point,
                                                         engine::Vec2 touchPoint) {
  // The note is rated while the game is still waiting. The resume does not look at the rating, so
  // any call made during the wait ends it.
  GameController::TryTouchBox(box, touchIndex, point, touchPoint);
  if (gameState() == GameState::PAUSE_TUTORIAL) ResumeTutorial();
}

void CharacterTestSimulatorGameControllerV2::JumpAhead(BoxBase& note) {
  if (!musicController || musicController->GetCurrentTimePlay() >= note.noteStartTime - GameConstants::OTMUMT)
    return;
  // Read before the clock is set, or the difference added to timeMoved would be 0. If OTMUMT were
  // 0.5, a note at 12 with the clock at 10 would pass the test (10 is less than 11.5), set the
  // clock to 12 and add 2 to timeMoved. The container is placed from that running total, so
  // repeated jumps add up.
  const float now = musicController->GetCurrentTimePlay();
  musicController->SetTimePlayMusic(note.noteStartTime);
  timeMoved += note.noteStartTime - now;
  if (boxsContainer) boxsContainer->transform()->set_localPosition({0, -(boxSpeed * timeMoved), 0});
}

void CharacterTestSimulatorGameControllerV2::TruePressButton(bool isOpponent) {
  if (!isOpponent) engine::Haptics::Impact(engine::HapticImpact::Medium);
  focusTimer = 0;
}

void CharacterTestSimulatorGameControllerV2::HandleTouchSuccessNote(BoxBase* box) {
  if (!box) return;
  if (!box->isOpponent) {
    // A player's note at 10 with a length of 0.5 gives 10.5. An opponent's note at 11 then leaves
    // a gap of 0.5, and the voice is cut only if that exceeds OTTOBFV, so closely following
    // opponent notes do not interrupt it.
    playerNoteEndTime = box->noteStartTime + box->midiLengthNote;
    SetVoiceVolume(1);
  } else if (box->noteStartTime - playerNoteEndTime > GameConstants::OTTOBFV) {
    SetVoiceVolume(0);
  }
}

void CharacterTestSimulatorGameControllerV2::SetVoiceVolume(float volume) {
  if (MusicPlayer* player = musicController ? musicController->musicPlayer.get() : nullptr)
    player->SetVolume(kVoiceTrack, volume);
}

TextScoreBonusEffect* CharacterTestSimulatorGameControllerV2::TakeRatingEffect() {
  TextScoreBonusEffect* popup = GameController::TakeRatingEffect();
  // Uses the child slots LoadSongRoutine reserved. Without a default map the popup stays where the
  // base put it.
  if (popup && defaultMapObject) popup->transform()->SetParent(defaultMapObject->transform(), true);
  return popup;
}

void CharacterTestSimulatorGameControllerV2::FocusCharacter(Character* character) {
  if (!isFocusDisabled) GameController::FocusCharacter(character);
}

// --- pause, results and leaving ----------------------------------------------------------

void CharacterTestSimulatorGameControllerV2::PauseGame() {
  // Must be saved before the state changes, or it would read PAUSE and ResumeGame could not tell a
  // waiting game from a playing one.
  stateBeforePause = gameState();
  SetGameState(GameState::PAUSE);
  if (musicController) musicController->PauseMusic();
}

void CharacterTestSimulatorGameControllerV2::ResumeGame() {
  if (gameState() == GameState::PAUSE_TUTORIAL) return;
  // PAUSE_TUTORIAL, then PAUSE, then resume leads back to PAUSE_TUTORIAL without reaching the
  // base, and the next TryTouchBox continues the song.
  if (stateBeforePause == GameState::PAUSE_TUTORIAL) {
    SetGameState(GameState::PAUSE_TUTORIAL);
    return;
  }
  GameController::ResumeGame();
}

int CharacterTestSimulatorGameControllerV2::GetCoinBonus(ChallengeResult result) {
  return CharacterTestRules::CoinBonus(result);
}

engine::Routine CharacterTestSimulatorGameControllerV2::GoToHomeCor() {
  return CharacterTestRules::LeaveFor(engine::Ref<GameController>(this),
                                      std::string(SCENE_LEVEL_SELECT_CHARACTER_TEST_V2));
}

void CharacterTestSimulatorGameControllerV2::RemapReferences(const engine::CloneMap& map) {
  GameController::RemapReferences(map);
  // The base does not know this field; without this line a cloned controller would keep pointing
  // at the source's map object.
  map.Remap(defaultMapObject);
}
