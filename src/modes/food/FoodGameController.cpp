// FoodGameController: the food game from the scene's start to its end:
// dealing, plate taps, eating, losing and leaving. The stage of a plate and
// the clearing of its song: FoodGameControllerStage.cpp; the food choice:
// FoodGameControllerFoods.cpp.
#include "modes/food/FoodGameController.h"

#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/Character.h"
#include "gameplay/InGameAnimationControl.h"
#include "gameplay/InterstitialGate.h"
#include "gameplay/MapData.h"
#include "hud/DataTransaction.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "media/AudioManager2.h"
#include "modes/food/Disk.h"
#include "modes/food/Food.h"
#include "online/AnalyticsHub.h"
#include "ui/AlphaLoading.h"
#include "ui/ToastManager.h"
#include "util/RandomUtil.h"
#include "util/SceneObjectUtil.h"
#include "util/TextUtil.h"

// --- scene start -------------------------------------------------------------------

void FoodGameController::initGame(std::shared_ptr<Song> song, std::string /*unused*/, bool /*unusedFlag*/) {
  // Without a song the game still starts, but no result record is made and songID keeps its value.
  if (song) {
    SetResultRecord(CreateResultRecord(song->id, song->week, song->weekId, LevelController::CurrentDifficulty()));
    songID = song->id;
  }
  boxSquarePool = GetPoolGameObject("", false);
  boxSquareLongPool = GetPoolGameObject("", true);
  LoadConfig();
  RandomDisks();
  // Plates eaten are counted from zero in each game; OnEatFood adds to this shared count.
  DataTransaction::Instance()->totalDisk = 0;
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  AlphaLoading::Prepare();
  animationRoutine = StartCoroutine(PlayStartAnimations());
}

engine::Routine FoodGameController::PlayStartAnimations() {
  engine::Ref<FoodGameController> self(this);
  if (gameUI) gameUI->StartAnimation();
  ClearPlayed(videoPlayerEnter);
  co_await RunAnimation(videoPlayerEnter);
  // The scene can be left while the video runs, so the reference is tested before any member is
  // touched again.
  if (!self) co_return;
  BeginPlay();
  if (gameUI) gameUI->HideSkipButton();
}

// Starts play at once instead of waiting for the enter video to end.
void FoodGameController::SkipAnimation() {
  SetShown(videoPlayerEnter, false);
  if (gameUI) gameUI->HideSkipButton();
  BeginPlay();
}

// Clears the flag left by an earlier run, since the same video object is used again: the eat video
// runs once per plate eaten.
void FoodGameController::ClearPlayed(const engine::Ref<engine::GameObject>& video) {
  if (!video) return;
  if (auto* control = video->GetComponent<InGameAnimationControl>()) control->isPlayed = false;
}

// --- dealing -------------------------------------------------------------------------

void FoodGameController::RandomDisks() {
  LevelController* level = LevelController::ins.get();
  // The pool is the controller's own copy, so RandomSong can remove songs from it without changing
  // the catalogue's list.
  songPool = level && level->songData ? level->songData->listSongOffline() : std::vector<std::shared_ptr<Song>>{};
  if (songPool.empty()) {
    // Nothing to deal: the plates keep no handler, and the pause menu is
    // the way out.
    engine::Log::Error(std::string(kNoOfflineSongError));
    return;
  }
  for (const auto& disk : disks)
    if (disk) SetupDisk(disk.get());
}

void FoodGameController::SetupDisk(Disk* disk) {
  // The song comes first: a plate that gets none receives no handler and does not advance the
  // count.
  if (!RandomSong(disk)) return;
  // The count modulo kDifficultyCycle steps through the values from 0 to kDifficultyCycle - 1 and
  // then starts over.
  if (LevelController* level = LevelController::ins.get())
    level->gameDifficultMode = static_cast<Difficulty>(diskSetupCount % kDifficultyCycle);
  ++diskSetupCount;
  // The plate stores this handler and may outlive the controller, so it captures a reference that
  // can be tested, not a bare pointer.
  engine::Ref<FoodGameController> self(this);
  disk->onClick = [self](Disk* tapped) {
    if (self) self->OnClickDisk(tapped);
  };
}

// Draws without putting back, so no entry of the pool comes up twice before the pool runs out and
// is filled again. Returns the catalogue's entry while the plate gets a copy; with no songs at all
// it returns null and leaves the plate as it was.
std::shared_ptr<Song> FoodGameController::RandomSong(Disk* disk) {
  if (songPool.empty()) {
    LevelController* level = LevelController::ins.get();
    if (level && level->songData) songPool = level->songData->listSongOffline();
  }
  if (songPool.empty()) return nullptr;
  // Both ends are included, so five songs give 0 to 4. An empty pool would make size() - 1 wrap
  // around, hence the check above.
  std::uniform_int_distribution<size_t> pick(0, songPool.size() - 1);
  const size_t index = pick(RandomUtil::Generator());
  std::shared_ptr<Song> drawn = songPool[index];
  songPool.erase(songPool.begin() + static_cast<std::ptrdiff_t>(index));
  // The copy gets an empty URL list; the plate keeps the entry's own.
  auto dealt = std::make_shared<Song>(*drawn);
  dealt->songUrlCollection = drawn->songUrlCollection;
  disk->song = std::move(dealt);
  return drawn;
}

// Gives -1 for a plate that is not in the list; the eaten line in the log uses this number.
int FoodGameController::IndexOf(const Disk* disk) const {
  for (size_t i = 0; i < disks.size(); ++i)
    if (disks[i].get() == disk) return static_cast<int>(i);
  return -1;
}

// True from the tap that opens a plate until its food is shown or currentDisk is emptied.
bool FoodGameController::IsSongInProgress() const { return currentDisk && !currentDisk->hasFood(); }

// --- taps ------------------------------------------------------------------------------

void FoodGameController::OnClickDisk(Disk* disk) {
  // isStartAllowed is false from the tap that eats a food until its video has ended, which blocks
  // every plate meanwhile.
  if (!isStartAllowed || !disk) return;
  // While a song plays, a tap on a shown food falls through to OnOpenDisk, where canOpen refuses
  // it.
  if (disk->hasFood() && gameState() != GameState::PLAYING) {
    OnEatFood(disk);
    return;
  }
  OnOpenDisk(disk);
}

void FoodGameController::OnOpenDisk(Disk* disk) {
  if (currentDisk || !disk->canOpen() || !disk->song) return;
  // Set before the download starts, so a tap on another plate during the wait is refused.
  currentDisk = engine::Ref<Disk>(disk);
  disk->OpenAnim();
  engine::Ref<FoodGameController> self(this);
  std::shared_ptr<Song> song = disk->song;
  // Three steps follow one another: the map data, the interstitial gate, then the stage load. The
  // song is captured by shared pointer, so it does not depend on the plate staying alive.
  StartCoroutine(CheckAndDownloadMapData(song, [self, song] {
    InterstitialGate::Then("FoodPlate", [self, song] {
      if (self) self->StartCoroutine(self->LoadSongRoutine(song));
    });
  }));
}

engine::Routine FoodGameController::CheckAndDownloadMapData(std::shared_ptr<Song> song, std::function<void()> cb) {
  // A song in the build needs no download: the callback runs at once and no overlay is shown.
  if (song->isIncludeInBuild) {
    cb();
    co_return;
  }
  engine::Ref<FoodGameController> self(this);
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  co_await AssetDeliveryDownload::Instance()->CheckAndDownloadMap(song, true);
  if (!self) co_return;
  // The awaited download hands back no result here, so success is read from whether the song is
  // loaded now.
  if (AssetDeliveryDownload::Instance()->IsLoaded(*song)) {
    // Called before the overlay ends, so the next step has been asked for while the screen is
    // still covered.
    cb();
    if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
    co_return;
  }
  ReleaseFailedPlate(song);
}

// Reports the failure, then covers the plate and empties currentDisk. The plate keeps its song and
// handler, so another tap can try the download again.
void FoodGameController::ReleaseFailedPlate(const std::shared_ptr<Song>& song) {
  if (!ShowDownloadFail(song)) {
    ShowToast(kLoadAssetFailToast);
  }
  AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(kDownloadFailEventPrefix) +
                                                           (song ? song->id : ""));
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  if (currentDisk) currentDisk->Close();
  currentDisk = engine::Ref<Disk>();
}

// --- eating ----------------------------------------------------------------------------

void FoodGameController::OnEatFood(Disk* disk) {
  ++DataTransaction::Instance()->totalDisk;
  isStartAllowed = false;
  engine::Ref<FoodGameController> self(this);
  engine::Ref<Disk> eaten(disk);
  // Without a sprite to move or a player to aim at, the flight is left out and the food is eaten
  // at once.
  if (!disk->sprFood || !defaultPlayer) {
    EatFlownFood(eaten);
    return;
  }
  const engine::Vec3 mouth = defaultPlayer->GetTopPosition() + engine::Vec3{0, -kFoodDropBelowTop, 0};
  // Plate and controller can both vanish during the flight; the callback tests the controller and
  // EatFlownFood tests the plate.
  engine::DoMove(disk->sprFood->transform(), mouth, kFoodFlightSeconds).OnComplete([self, eaten] {
    if (self) self->EatFlownFood(eaten);
  });
}

void FoodGameController::EatFlownFood(engine::Ref<Disk> disk) {
  // The eat video, whose end normally allows taps again, will not run for a vanished plate, so
  // taps are allowed here.
  if (!disk) {
    isStartAllowed = true;
    return;
  }
  // Close hides the sprite but leaves the plate's food set, so its health can still be read below.
  disk->Close();
  FocusCharacter(nullptr);
  const int gain = disk->food ? disk->food->health : 0;
  if (healthBar) {
    // No upper bound: a bar above its maximum shows full.
    healthBar->currentHealth += static_cast<float>(gain);
    healthBar->UpdateBar();
  }
  const float health = healthBar ? healthBar->currentHealth : 0.0f;
  engine::Log::Info(std::string(kEatenLinePrefix) + std::to_string(IndexOf(disk.get())) + " health +" +
                    std::to_string(gain) + " -> " + TextUtil::ShortestText(health));
  StartCoroutine(PlayEatVideo());
}

engine::Routine FoodGameController::PlayEatVideo() {
  engine::Ref<FoodGameController> self(this);
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PauseBGM();
  // Taken before the wait, so the object hidden here is the one shown again, or none if it has
  // been destroyed.
  engine::Ref<engine::GameObject> player(defaultPlayer ? defaultPlayer->gameObject() : nullptr);
  SetShown(player, false);
  ClearPlayed(videoPlayerEat);
  co_await RunAnimation(videoPlayerEat);
  if (!self) co_return;
  SetShown(player, true);
  // Ends the block on taps that OnEatFood set; it comes last, so no plate reacts during the video.
  isStartAllowed = true;
}

// Adds the difficulty's number, the speed rate cut to a whole number and a constant. Difficulty 2
// at speed 1.8 gives 2 + 1 = 3, plus DFHTHINCF.
int FoodGameController::GetFoodHealth() const {
  const int difficulty = static_cast<int>(LevelController::CurrentDifficulty());
  return difficulty + static_cast<int>(std::trunc(GetSpeedRate())) + GameConstants::DFHTHINCF;
}

// --- pause, losing and the end ------------------------------------------------------

void FoodGameController::ResumeGame() {
  // Between songs there is nothing to resume. Returning to PREPARING, not PLAYING, keeps shown
  // foods edible, as OnClickDisk requires.
  if (!IsSongInProgress()) {
    SetGameState(GameState::PREPARING);
    return;
  }
  GameController::ResumeGame();
}

void FoodGameController::ShowGameOver() {
  // The end-game video has ended: its skip button goes with it and comes
  // back only with the next video, so the revive offer shows no second Skip.
  if (gameUI) gameUI->HideSkipButton();
  CheckAndShowRevivalPopup();
}

void FoodGameController::Revival(bool early) {
  GameController::Revival(early);
  // Set after the base's revival, so this health is the one that stands.
  if (healthBar) healthBar->SetPlayerHealth(early ? kEarlyRevivalHealth : kRevivalHealth);
  ClearPlayed(videoPlayerEndGame);
}

bool FoodGameController::IsUnDying() { return false; }

void FoodGameController::GoToResultScreen(ChallengeResult /*result*/) {
  // A food game always ends as a win; what it measures is the plates eaten.
  EndGame(ChallengeResult::WIN);
  LoadScene(std::string(SCENE_FOOD_GAME_RESULT));
}

// These five bodies are empty, so the steps they stand for do nothing here; that includes the
// FocusCharacter call in EatFlownFood.
void FoodGameController::SetCoinBonus(ChallengeResult /*result*/) {}
void FoodGameController::PushFinishedGameActivity() {}
void FoodGameController::PostGameRecord() {}
void FoodGameController::FocusCharacter(Character* /*character*/) {}
void FoodGameController::HandleTouchSuccessNote(BoxBase* /*box*/) {}

engine::Routine FoodGameController::GoToHomeCor() {
  engine::Ref<FoodGameController> self(this);
  co_await engine::WaitForSeconds(kLeaveDelaySeconds);
  if (!self) co_return;
  // The gate may call back later, so the controller is tested once after the delay and again
  // before the scene changes.
  InterstitialGate::Then("GoToHome", [self] {
    if (self) self->ChangeScene(std::string(SCENE_MODE_SELECT));
  });
}

void FoodGameController::OnDestroy() {
  AlphaLoading::ReleaseKept();
  GameController::OnDestroy();
}

// A reference field added to this class needs a line here, or a cloned controller keeps pointing
// at the original's object.
void FoodGameController::RemapReferences(const engine::CloneMap& map) {
  GameController::RemapReferences(map);
  for (auto& disk : disks) map.Remap(disk);
  map.Remap(defaultPlayer);
  map.Remap(videoPlayerEat);
  map.Remap(videoPlayerEnter);
  map.Remap(videoPlayerEndGame);
  map.Remap(currentDisk);
}
