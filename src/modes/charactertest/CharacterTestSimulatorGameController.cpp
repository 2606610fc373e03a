/*
 * Runs a character-test game from picking the character to leaving the scene. Start looks the
 * character up by the play state's index and passes the current song to initGame; LoadSongRoutine
 * prepares the music, copies the character's look onto the stage's player, picks its voice and
 * fits the camera. The member `character` carries the voice choice: set for a sound font, empty
 * for voice clips, and OnTouchedBox passes it on with each played note. Failures before play go
 * through LeaveOnError, which returns to the character list.
 */
#include "modes/charactertest/CharacterTestSimulatorGameController.h"

#include <algorithm>
#include <string>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "catalogue/Song.h"
#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/GameUI.h"
#include "hud/TextScoreBonusEffect.h"
#include "media/AudioManager2.h"
#include "media/PianoSoundController.h"
#include "modes/charactertest/CharacterTestRules.h"
#include "online/AnalyticsHub.h"
#include "save/SettingController.h"

namespace {

constexpr int kLanes = 4;

// Start and NextLevel both build the id here, so the progression that is completed carries the
// same id as the one started, as long as currentSongId stays the same. Song 7 gives the prefix
// followed by 7.
std::string ProgressionId() {
  const LevelController* level = LevelController::ins.get();
  return std::string(CharacterTestSimulatorGameController::kProgressionPrefix) +
         std::to_string(level ? level->currentSongId : 0);
}

}  // namespace

// --- scene start ---------------------------------------------------------------------

void CharacterTestSimulatorGameController::Start() {
  SceneController::Start();
  currentCharacter = LoadCurrentCharacterData();
  LevelController* level = LevelController::ins.get();
  // Returning here skips initGame and the analytics start, so no progression is opened for a
  // character that was not found.
  if (!currentCharacter) {
    LeaveOnError("Character test: no character " + std::to_string(level ? level->currentCharacterIndex : -1));
    return;
  }
  initGame(level ? level->GetCurrentSong() : nullptr, "", false);
  if (gameUI) gameUI->UpdateScoreInfo();
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  AnalyticsHub::Instance().GameProgress().StartProgression(ProgressionId());
}

std::optional<CharacterData> CharacterTestSimulatorGameController::LoadCurrentCharacterData() {
  // The configuration is loaded once and kept. The caller gets a copy of the entry, so the current
  // character does not depend on the list afterwards.
  if (!config) config = engine::Resources::Load<CharacterConfig>(std::string(CharacterConfig::kResourcePath));
  const LevelController* level = LevelController::ins.get();
  if (!config || !level) return std::nullopt;
  const int index = level->currentCharacterIndex;
  // With four characters the valid indices are 0 to 3; -1 or 4 gives none.
  if (index < 0 || index >= static_cast<int>(config->characters.size())) return std::nullopt;
  return config->characters[static_cast<size_t>(index)];
}

void CharacterTestSimulatorGameController::LeaveOnError(const std::string& error) {
  engine::Log::Error(error);
  // The overlay is ended by hand because this path leaves the normal loading steps unfinished.
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  GoToHome();
}

// --- loading ---------------------------------------------------------------------------

engine::Routine CharacterTestSimulatorGameController::LoadSongRoutine(std::shared_ptr<Song> song) {
  // Lets the routine notice after a wait that the controller has been destroyed; reading a member
  // first would touch freed memory.
  engine::Ref<CharacterTestSimulatorGameController> self(this);
  if (!mapData || !currentCharacter || !song) {
    LeaveOnError("Character test: no stage in the scene");
    co_return;
  }
  // A score effect set on the stage wins; the scene's default only fills a gap.
  if (!mapData->textScoreBonusEffect) mapData->textScoreBonusEffect = defaultTextScoreBonusEffect;
  musicController->Init(song, this);
  musicController->LoadMusic(song);
  // The guard avoids dividing by zero. At 120 bpm one beat is 0.5 s, so the interval is half of
  // NUMBCFCHAR in seconds.
  if (musicController->bpm > 0)
    focusInterval = static_cast<float>(GameConstants::NUMBCFCHAR) * 60.0f / static_cast<float>(musicController->bpm);
  ResetGame();

  const std::string path = std::string(kTemplateFolder) + currentCharacter->characterID;
  auto look = engine::Resources::Load<engine::Template>(path);
  Character* player = mapData->myPlayer.get();
  if (!look || !player) {
    LeaveOnError("Character test: no template " + path);
    co_return;
  }
  // The instance serves only as a source: its character info is copied to the stage's existing
  // player, and only then is it destroyed.
  engine::GameObject* made = engine::Instantiate(*look, nullptr);
  if (Character* source = made->GetComponent<Character>()) mapData->ChangeCharacterInfo(*player, *source, CharacterRole::Hero);
  engine::DestroyImmediate(made);
  player->gameObject()->SetActive(true);
  // Tested on the stage's player after the copy, since that is the character that will sing.
  if (player->SoundFontClip) {
    SetupVoice(*player);
  } else {
    SetupVoice(*song);
  }
  if (LevelController* level = LevelController::ins.get()) level->isSwapCharacter = false;

  co_await LoadTapArea();
  // The stage is checked along with the controller, because either may have gone during the wait.
  if (!self || !mapData) co_return;
  AddTick(mapData.get());
  SetPerfectArea();
  if (mainCamera) {
    const float oldSize = mainCamera->orthographicSize;
    // Dividing by the aspect keeps the visible width constant: an aspect of 0.5 gives twice
    // kCameraWidth. Above the cap the size stops shrinking, so a wider screen sees more at the
    // sides.
    const float newSize = kCameraWidth / std::min(mainCamera->aspect(), GameConstants::MAX_CAMERA_ASPECT);
    mainCamera->orthographicSize = newSize;
    baseCameraSize = newSize;
    baseMapScale = mapZoom = mapData->transform()->localScale().x;
    // The size change needs both values, which is why the old size is read before it is
    // overwritten.
    OnSizeChange(oldSize, newSize);
  }
  UpdateDistanceMoving();
  resetSpeed();
  FinishStageLoad();
  ApplyDifficultyConfig(LevelController::CurrentDifficulty());
  if (gameUI) gameUI->UpdateScoreInfo();
  co_await PreCachedPrefab();
}

// Sets up singing by voice clips. Clearing `character` first makes later hits reach the piano
// without a sound-font character.
void CharacterTestSimulatorGameController::SetupVoice(const Song& song) {
  character = engine::Ref<Character>();
  PianoSoundController* piano = PianoSoundController::Instance();
  if (!piano || !currentCharacter) return;
  const std::vector<std::shared_ptr<engine::AudioClip>>& voices = currentCharacter->voices;
  piano->customInstruments.clear();
  // Each lane gets an entry so that the position in customInstruments stays the lane number: with
  // two voices, lanes 2 and 3 take the fallback clip.
  for (int lane = 0; lane < kLanes; ++lane) {
    std::shared_ptr<engine::AudioClip> clip = lane < static_cast<int>(voices.size()) ? voices[lane] : nullptr;
    piano->customInstruments.push_back(clip ? clip : piano->FallbackClip());
  }
  piano->SetInstOffsets(currentCharacter->GetInstOffsets(song.id));
}

// Sets up singing by sound font. The chart's midi values are calculated before the font is
// initialised, because InitSoundFont is handed that chart; without a chart it receives null.
void CharacterTestSimulatorGameController::SetupVoice(Character& voiced) {
  character = engine::Ref<Character>(&voiced);
  LevelData* chart = musicController ? musicController->levelData.get() : nullptr;
  if (chart) chart->CaculateMidi();
  voiced.InitSoundFont(chart, true);
}

// Registers the player, the stage and the stage's extra objects for beat ticks, skipping empty
// references.
void CharacterTestSimulatorGameController::AddTick(MapData* stage) {
  if (!stage || !musicController) return;
  if (stage->myPlayer) musicController->Add(engine::Ref<engine::GameObject>(stage->myPlayer->gameObject()));
  musicController->Add(engine::Ref<engine::GameObject>(stage->gameObject()));
  for (const auto& object : stage->listTick)
    if (object) musicController->Add(object);
}

// --- touches ---------------------------------------------------------------------------

const std::vector<engine::Ref<BoxBase>>& CharacterTestSimulatorGameController::getBoxTouched(
    engine::Vec3 /*position*/, bool isHold, bool isRelease, int touchIndex) {
  return input_.Collect(*this, isHold, isRelease, touchIndex, CharacterTestInput::Order::ByHeight,
                        CharacterTestInput::HeldPools::LongPools);
}

// Shifts the key by OMNIW for each lane of distance: a note of lane 1 with key 60 pressed in lane
// 3 becomes 60 + 2 * OMNIW, and in lane 0 it becomes 60 - OMNIW.
int CharacterTestSimulatorGameController::GetMidiForLane(int lane, const BoxBase& note) {
  if (lane == note.lane) return note.midi;
  return note.midi + (lane - note.lane) * GameConstants::OMNIW;
}

// Overwrites the note's own key. The shared input calls this before TryTouchBox, so the key is
// settled before the note is rated.
void CharacterTestSimulatorGameController::PressPitch(BoxBase& note, float x) {
  note.midi = GetMidiForLane(GetLanePress(x, false), note);
}

void CharacterTestSimulatorGameController::TryTouchBox(BoxBase* box, int /*touchIndex*/, engine::Vec3 /*point*/,
                                                       engine::Vec2 /*touchPoint*/) {
  if (!box) return;
  // Rating the note may destroy it, so it is held by a reference that is tested again before its
  // object is stored.
  engine::Ref<BoxBase> note(box);
  if (!box->isOpponent) {
    const engine::Transform* line = GetPerfectArea(box->isNoteDownToUp);
    const float lineY = line ? line->position().y : 0.0f;
    const float containerY = boxsContainer ? boxsContainer->transform()->localPosition().y : 0.0f;
    // The distance is positive for a note below the line: a line at -3 and a note at -3.5 give
    // 0.5.
    box->touchedBox(lineY - box->transform()->position().y, containerY);
  }
  if (note) touchedBoxObject = engine::Ref<engine::GameObject>(note->gameObject());
  // A press also ends the wait that a passed or missed note began.
  if (gameState() == GameState::PAUSE_TUTORIAL) ResumeTutorial();
}

void CharacterTestSimulatorGameController::JumpAhead(BoxBase& note) {
  // The song only ever jumps forward: a press at or after the note's start leaves the clock alone.
  if (!musicController || musicController->GetCurrentTimePlay() >= note.noteStartTime) return;
  const float start = note.noteStartTime;
  musicController->SetTimePlayMusic(start);
  // The scroll time is worked out again to match the new song position, otherwise the notes would
  // stay where the old time had put them. A note delay of 50 takes 0.05 off it.
  timeMoved = start + timeMoving - GameConstants::DTPMUSIC - GameConstants::DTCDEF -
              SettingController::timeNoteDelay() / 1000.0f;
  // At speed 5 and a scroll time of 8 the container sits at y -40.
  if (boxsContainer) boxsContainer->transform()->set_localPosition({0, -(boxSpeed * timeMoved), 0});
}

void CharacterTestSimulatorGameController::OnTouchedBox(BoxBase* box) {
  GameController::OnTouchedBox(box);
  // Opponent notes and notes without chart data make no sound here; the base class has already
  // handled the touch.
  if (!box || box->isOpponent || !box->boxBaseData) return;
  if (PianoSoundController* piano = PianoSoundController::Instance())
    piano->PlaySound(*box->boxBaseData, character.get(), box->lane);
}

// Any miss, whatever its lane or count, clears the combo and asks for the waiting pause, which the
// next press can end.
void CharacterTestSimulatorGameController::MissNote(int /*lane*/, int /*count*/) {
  combo = 0;
  PauseTutorial();
}

// --- pause, results and leaving ----------------------------------------------------------

void CharacterTestSimulatorGameController::PauseGame() {
  SetGameState(GameState::PAUSE);
  if (musicController) musicController->PauseMusic();
  if (PianoSoundController* piano = PianoSoundController::Instance()) piano->StopSound();
}

void CharacterTestSimulatorGameController::NextLevel() {
  // The state leaves play before the result is reported and the scene change is requested.
  SetGameState(GameState::PRE_GAME_OVER);
  AnalyticsHub::Instance().GameProgress().CompleteProgression(ProgressionId(), score);
  GoToHome();
}

int CharacterTestSimulatorGameController::GetCoinBonus(ChallengeResult result) {
  return CharacterTestRules::CoinBonus(result);
}

// Passes the controller as a reference that can become empty, since the shared routine outlasts
// this call and waits before using it.
engine::Routine CharacterTestSimulatorGameController::GoToHomeCor() {
  return CharacterTestRules::LeaveFor(engine::Ref<GameController>(this),
                                      std::string(SCENE_LEVEL_SELECT_CHARACTER_TEST));
}

void CharacterTestSimulatorGameController::RemapReferences(const engine::CloneMap& map) {
  GameController::RemapReferences(map);
  // `character` can point at the stage's player, so a cloned controller must be pointed at its own
  // copy of it.
  map.Remap(character);
}
