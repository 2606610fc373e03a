// FoodGameController: a plate's stage, loaded into the running scene for its
// song and destroyed when the song is cleared.
#include <algorithm>
#include <string>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/Song.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "gameplay/Character.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "modes/food/Disk.h"
#include "modes/food/Food.h"
#include "modes/food/FoodGameController.h"
#include "util/TextUtil.h"

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// Strips one trailing suffix from an instantiated stage's name for the log, so "Harbour(Clone)"
// gives "Harbour"; a name without the suffix comes back unchanged.
std::string StageName(const MapData& stage) {
  std::string name = stage.gameObject()->name();
  if (name.ends_with(kCloneSuffix)) name.resize(name.size() - kCloneSuffix.size());
  return name;
}

}  // namespace

// Sets up one plate's song: stage, music, characters, tap area, health bar, camera, then
// difficulty and health. Both calls to ReleaseFailedPlate come before the music is touched, so a
// failed plate leaves no song half loaded.
engine::Routine FoodGameController::LoadSongRoutine(std::shared_ptr<Song> song) {
  // Each wait below may outlast this controller or its stage, so both references are tested again
  // before the routine goes on using members.
  engine::Ref<FoodGameController> self(this);
  // Only the first plate of a food game has no tap area yet.
  const bool isFirstTime = !tTapArea;
  // The old stage has to leave the tick list here, while mapData still points at it; the new stage
  // takes its place below.
  if (mapData) RemoveTick(mapData.get());
  if (background) {
    engine::GameObject* stageTemplate = AssetDeliveryDownload::Instance()->GetMap(*song);
    if (!stageTemplate || !stageTemplate->GetComponent<MapData>()) {
      engine::Log::Error(std::string(AssetDeliveryDownload::kMapNotFound) + song->id);
      ReleaseFailedPlate(song);
      co_return;
    }
    // The template object is inactive, and so is its copy: none of the
    // stage's own hooks ever run (its switcher and scripts stay still).
    engine::GameObject* stageObject = engine::Instantiate(*stageTemplate);
    mapData = engine::Ref<MapData>(stageObject->GetComponent<MapData>());
    OnMapInstantiated(mapData.get());
    engine::Transform* stage = stageObject->transform();
    const engine::Transform* shape = stageTemplate->transform();
    stage->SetParent(background->transform(), false);
    // The template's local pose is copied explicitly, with the scale halved: a template at scale 1
    // stands at 0.5 under background. LoadOpponentCharacter sets the stage's final scale later.
    stage->set_localPosition(shape->localPosition());
    stage->set_localEulerAngles(shape->localEulerAngles());
    stage->set_localScale(shape->localScale() * kTemplateScaleShare);
    stageObject->SetActive(false);
  }
  // Reached without a stage when there is no background to load one under and mapData was empty
  // already.
  if (!mapData) {
    engine::Log::Error(std::string(AssetDeliveryDownload::kMapNotFound) + song->id);
    ReleaseFailedPlate(song);
    co_return;
  }

  musicController->Init(song, this);
  musicController->LoadMusic(song);
  if (!self || !mapData) co_return;
  // One beat lasts 60 / bpm seconds, so a count of 4 beats at 120 bpm would give 2 s. A bpm of 0
  // keeps the previous interval instead of dividing by zero.
  if (musicController->bpm > 0)
    focusInterval = static_cast<float>(GameConstants::NUMBCFCHAR) * 60.0f / static_cast<float>(musicController->bpm);

  co_await LoadPlayerCharacter(mapData);
  if (!self || !mapData) co_return;
  co_await LoadCompanionCharacter(engine::Ref<MapData>());
  if (!self || !mapData) co_return;
  co_await LoadOpponentCharacter(mapData);
  if (!self || !mapData) co_return;

  if (LevelController* level = LevelController::ins.get()) level->isSwapCharacter = false;
  co_await LoadTapArea();
  if (!self || !mapData) co_return;
  co_await SetUpStageHealthBar(true);
  if (!self || !mapData) co_return;
  LoadCustomTimeBar();
  if (Kovra::EventHandler::ins && DataEventHandler::ins)
    Kovra::EventHandler::ins->AppendNoteEventListener(DataEventHandler::ins->listNoteEvents);
  SetPerfectArea();
  SetUpCamera(isFirstTime);
  BeginPlay();
  if (LevelController* level = LevelController::ins.get()) level->ClearMapPreload();
  // Has to run before ResetHealth, which on the first plate copies the maxHealth set here into the
  // health bar.
  ApplyDifficultyConfig(LevelController::CurrentDifficulty());
  ResetHealth(isFirstTime);
  if (gameUI) gameUI->UpdateScoreInfo();
  co_await PreCachedPrefab();
}

// Adapts a fresh stage to the food rules before anything plays: its start and end animations are
// dropped, and its lose animation becomes the scene's end-game video. The plate and the stage
// refer to the same food, so the health written after the hand-over reaches both. GoToWinResult
// later reads the plate's reference, since the stage is destroyed there.
void FoodGameController::OnMapInstantiated(MapData* stage) {
  if (!stage) return;
  if (!stage->food) stage->food = GetFood(listFoodDefault, stage);
  if (currentDisk) currentDisk->food = stage->food;
  if (stage->food) stage->food->health = GetFoodHealth();
  stage->listLoseAnimation = {videoPlayerEndGame};
  stage->listEndAnimation.clear();
  stage->listStartAnimation.clear();
  stage->enemyDamage = 0;
  stage->hpReduceWhenPressWrong = 1;
}

// The player belongs to the scene and not to the stage, so it is only lent to mapData; destroying
// the stage after a song leaves it standing for the next plate.
engine::Routine FoodGameController::LoadPlayerCharacter(engine::Ref<MapData> /*tMapCharacter*/) {
  if (mapData) mapData->myPlayer = defaultPlayer;
  co_await engine::NextFrame();
}

// Moves the opponent out of the inactive stage and next to the player. From then on it is no child
// of the stage, which is why GoToWinResult has to destroy it separately.
engine::Routine FoodGameController::LoadOpponentCharacter(engine::Ref<MapData> /*tMapCharacter*/) {
  Character* opponent = mapData ? mapData->opPlayer.get() : nullptr;
  if (opponent) {
    engine::Transform* stand = defaultPlayer ? defaultPlayer->transform()->parent() : nullptr;
    // Keeping its world place and size: the stage's half scale stays with it.
    opponent->transform()->SetParent(stand, true);
    opponent->SetSortingOrder(kOpponentSortingOrder);
  }
  // Scaled only after the opponent has left, so that this change does not resize it. SetUpCamera
  // reads this value as the base map scale.
  if (mapData) mapData->transform()->set_localScale({kStageScale, kStageScale, kStageScale});
  // A plate at y 1.2 puts its opponent at y 1.0.
  if (opponent && currentDisk)
    opponent->SetPosition(currentDisk->transform()->position() + engine::Vec3{0, -kOpponentBelowPlate, 0});
  co_await engine::NextFrame();
}

engine::Routine FoodGameController::LoadTapArea() {
  // The first plate's tap area stays for the whole food game.
  if (!tTapArea) {
    co_await GameController::LoadTapArea();
    co_return;
  }
  co_await engine::NextFrame();
}

// The base applies the difficulty first; the three values after it then replace whatever it chose
// for them.
void FoodGameController::ApplyDifficultyConfig(Difficulty difficulty) {
  GameController::ApplyDifficultyConfig(difficulty);
  bfDamageReceivedRatio = 0;
  maxHealth = static_cast<float>(GameConstants::MAXHLFS);
  hpBonusByLongNoteRatio = 0;
}

// Keeps the visible width constant: a 9:16 screen has aspect 0.5625, so the size is 3.2 / 0.5625,
// about 5.69. Above MAX_CAMERA_ASPECT the size stops shrinking. The steps after ResetGame belong
// to the first plate alone, where the camera changes from the size the scene was built with.
void FoodGameController::SetUpCamera(bool isFirstTime) {
  if (!mainCamera) return;
  const float oldSize = mainCamera->orthographicSize;
  const float newSize = kCameraWidth / std::min(mainCamera->aspect(), GameConstants::MAX_CAMERA_ASPECT);
  mainCamera->orthographicSize = newSize;
  baseCameraSize = newSize;
  baseMapScale = mapZoom = mapData ? mapData->transform()->localScale().x : 1.0f;
  ResetGame();
  if (!isFirstTime) return;
  OnSizeChange(oldSize, newSize);
  UpdateDistanceMoving();
  resetSpeed();
}

// Reset works on the bar's current health, so each branch writes its own value afterwards: a fixed
// share on the first plate (a factor of 1 and a MAXHEL of 100 would give 50), the saved value on
// later ones. UpdateBar comes last to draw the final number.
void FoodGameController::ResetHealth(bool isFirstTime) {
  if (!healthBar) return;
  if (isFirstTime) {
    if (mapData) mapData->maxHealth = -1;
    healthBar->Reset(mapData.get());
    healthBar->currentHealth =
        GameplayModifiers::GetHealthFactor() * static_cast<float>(GameConstants::MAXHEL) * kFirstHealthShare;
    healthBar->MAX_HEALTH = maxHealth;
  } else {
    // Health carries from plate to plate.
    const float kept = healthBar->currentHealth;
    healthBar->Reset(mapData.get());
    healthBar->currentHealth = kept;
  }
  healthBar->UpdateBar();
}

void FoodGameController::OnPlateWindowDrawn(const Song& window) {
  engine::Log::Info(std::string(kPlateLinePrefix) + std::to_string(IndexOf(currentDisk.get())) + " song " +
                    window.id + " difficulty " + std::string(ToString(LevelController::CurrentDifficulty())) +
                    " window " + TextUtil::ShortestText(window.startTime) + "-" +
                    TextUtil::ShortestText(window.endTime));
}

// --- song cleared --------------------------------------------------------------------

void FoodGameController::GoToWinResult() {
  // Kept in a local because the plate is still needed for the new deal at the end, just before
  // currentDisk is emptied. Its food is shown first, while the finished stage still exists to be
  // named in the warning.
  Disk* disk = currentDisk.get();
  if (disk && disk->food) {
    disk->ShowFood();
  } else if (disk) {
    engine::Log::Warning(std::string(kNoFoodWarning) + (mapData ? StageName(*mapData) : std::string("?")));
    disk->Close();
  }
  ResetSpawnState(false);
  if (mapData) {
    // Runs before the opponent is destroyed, as it takes a pointer to it.
    FocusCharacter(mapData->opPlayer.get());
    // Off the beat clock before they go, so that it keeps no dead listeners.
    RemoveTick(mapData.get());
    if (mapData->opPlayer) engine::Destroy(mapData->opPlayer->gameObject());
    engine::Destroy(mapData->gameObject());
  }
  SetGameState(GameState::PREPARING);
  isStarted = false;
  if (musicController) {
    musicController->SetTimePlayMusic(0);
    musicController->Dispose();
  }
  if (disk) SetupDisk(disk);
  currentDisk = engine::Ref<Disk>();
}
