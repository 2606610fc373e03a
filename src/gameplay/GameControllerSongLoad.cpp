// GameController: the set-up's loading of a song, stage by stage: the
// stage (forced, preloaded or delivered) and the player's custom stage, the
// stage's mods, the player's custom song, the characters, the music and
// chart, the tap area and health bar, then ready to play and the pools.
#include <memory>
#include <string>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/Song.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"
#include "chart/LevelData.h"
#include "gameplay/AllModLoader.h"
#include "gameplay/Character.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "hud/TextScoreBonusEffect.h"
#include "ui/ToastManager.h"
#include "util/SafeFileId.h"
#include "util/SceneObjectUtil.h"

namespace {

// Despite their names, both keys hold a song id, which is looked up with GetSong. Each is a
// one-time choice: it is deleted after a load has tried to use it.
constexpr std::string_view kCustomMapKey = "MAP-InUseCharacter";
constexpr std::string_view kCustomSongKey = "SONG-InUseCharacter";
// These two ids mean "no custom choice" and are also what is read when the key is absent.
constexpr std::string_view kDefaultMap = "default-map";
constexpr std::string_view kDefaultSong = "default-song";
constexpr std::string_view kCustomMapFailToast =
    "Download custom map fail, Please turn internet connection and try again!";

engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

// One setting governs stages and songs together, so its value is compared exactly; a value that
// matches neither constant allows no custom stage.
bool CustomMapsAllowed() {
  const int mode = GameConstants::CUSTOM_MAP_OR_SONG_ENABLE;
  return mode == GameConstants::CUSTOM_MAP_AND_SONG_ENABLE || mode == GameConstants::CUSTOM_MAP_ENABLE;
}

bool CustomSongsAllowed() {
  const int mode = GameConstants::CUSTOM_MAP_OR_SONG_ENABLE;
  return mode == GameConstants::CUSTOM_MAP_AND_SONG_ENABLE || mode == GameConstants::CUSTOM_SONG_ENABLE;
}

// A stored or downloaded id names a file only when it is safe; any other
// counts as none.
bool IsUsableId(const std::string& id, std::string_view none) {
  // An empty id, the given default and an id that SafeFileId rejects all count as none.
  return !id.empty() && id != none && SafeFileId::IsSafe(id);
}

// The stage's instrumental and voice clips, charts, voice chart and note
// mapping, taken by another stage.
void TakeSongContent(MapData& to, const MapData& from) {
  to.musicInst = from.musicInst;
  to.musicVoice = from.musicVoice;
  to.noteDatas = from.noteDatas;
  to.voiceData = from.voiceData;
  to.noteMappingData = from.noteMappingData;
}

}  // namespace

// Runs the whole load in order. The controller may be destroyed during any wait, so self is tested
// after each stage before a member is touched; a stage that gives up sets load->stopped, which
// ends the routine here.
engine::Routine GameController::LoadSongRoutine(std::shared_ptr<Song> song) {
  engine::Ref<GameController> self(this);
  // Where custom stages are not allowed the default id is used, so ChooseCustomStage leaves the
  // stage alone and the stored choice survives.
  customMapId = CustomMapsAllowed() ? Store().GetString(kCustomMapKey, kDefaultMap) : std::string(kDefaultMap);
  auto load = std::make_shared<SongLoad>();
  load->song = song;
  // song remains the one the player picked, while played may later become the custom song whose
  // music is heard.
  load->played = song;

  if (background) {
    co_await FetchStage(load);
    if (!self || load->stopped) co_return;
    co_await ChooseCustomStage(load);
    if (!self || load->stopped) co_return;
    // The stage is placed only after the custom choice, so a stage that was replaced is never
    // attached to the background.
    PlaceStage();
  }
  if (!mapData) {
    ErrorDownLoadMap(song);
    co_return;
  }

  if (mapData->allModLoader) {
    // The wait also ends when the controller, stage or mod loader is gone; otherwise it could go
    // on for ever.
    co_await engine::WaitUntil([self] {
      return !self || !self->mapData || !self->mapData->allModLoader || self->mapData->allModLoader->isLoadMapDone;
    });
    if (!self || !mapData) co_return;
    if (mapData->allModLoader) mapData->allModLoader->SetCurrentMap();
  }
  // Every later step registers both characters; a delivered stage may lack one.
  if (!mapData->myPlayer || !mapData->opPlayer) {
    engine::Log::Error("Stage " + mapData->gameObject()->name() + " has no player or opponent character");
    ErrorDownLoadMap(song);
    co_return;
  }

  co_await LoadCustomSong(load);
  if (!self || load->stopped) co_return;
  co_await LoadCharacters(load);
  if (!self || load->stopped) co_return;
  if (!LoadSongMusic(load->played)) co_return;

  // The replaced stage has to live until here, because the character loading above still receives
  // it. It is null when no custom stage was used.
  if (load->tMapCharacter) engine::Destroy(load->tMapCharacter->gameObject());
  ApplyCharacterSwap(song);
  // The tap area comes after the music controller's Init, since the placed areas are registered
  // with that controller.
  co_await LoadTapArea();
  if (!self || !mapData) co_return;
  co_await SetUpStageHealthBar(false);
  if (!self || !mapData) co_return;
  LoadCustomTimeBar();
  ConnectStageNoteEvents();
  PrepareToPlay();
  co_await PreCachedPrefab();
}

// Takes the stage from the first source that has one: a forced stage, the level's preloaded one,
// or the delivery service. The preload is used only at normal difficulty and when its id matches.
// Each failure reports itself and sets stopped, so LoadSongRoutine does not report it again.
engine::Routine GameController::FetchStage(std::shared_ptr<SongLoad> load) {
  engine::Ref<GameController> self(this);
  const std::shared_ptr<Song> song = load->song;
  engine::GameObject* stageObject = nullptr;
  LevelController* level = LevelController::ins.get();
  if (MapData* forced = forcedStage ? forcedStage() : nullptr) {
    stageObject = forced->gameObject();
    engine::Log::Info("TestMap: forcing stage " + stageObject->name());
    // A forced stage without a parent is taken for a template and copied; one already under a
    // parent is used as it is.
    if (!stageObject->transform()->parent()) stageObject = engine::Instantiate(*stageObject);
  } else if (level && level->mapPreload && level->mapPreloadId.ends_with(song->id) &&
             LevelController::CurrentDifficulty() == Difficulty::normal) {
    stageObject = engine::Instantiate(*level->mapPreload);
  } else {
    co_await AssetDeliveryDownload::Instance()->CheckAndDownloadMap(song, false);
    if (!self) {
      load->stopped = true;
      co_return;
    }
    engine::GameObject* stageTemplate = AssetDeliveryDownload::Instance()->GetMap(*song);
    if (!stageTemplate) {
      ErrorDownLoadMap(song);
      load->stopped = true;
      co_return;
    }
    stageObject = engine::Instantiate(*stageTemplate);
  }
  // An object without a MapData is no stage, so it ends the load like a failed download.
  mapData = engine::Ref<MapData>(stageObject->GetComponent<MapData>());
  if (!mapData) {
    ErrorDownLoadMap(song);
    load->stopped = true;
    co_return;
  }
  OnMapInstantiated(mapData.get());
}

engine::Routine GameController::ChooseCustomStage(std::shared_ptr<SongLoad> load) {
  engine::Ref<GameController> self(this);
  // A usable id on a stage that forbids the change is kept in the store for a later song. An
  // unusable one is reported and deleted, so the message does not return on every load.
  if (!IsUsableId(customMapId, kDefaultMap) || !mapData->isAllowChangeCharacter) {
    if (Store().HasKey(kCustomMapKey) && !IsUsableId(customMapId, kDefaultMap) && customMapId != kDefaultMap) {
      ShowToast(kCustomMapFailToast);
      Store().DeleteKey(kCustomMapKey);
    }
    co_return;
  }
  LevelController* level = LevelController::ins.get();
  // An id the level does not know gives null, skips the download and ends in the toast below.
  auto custom = level ? level->GetSong(customMapId) : nullptr;
  engine::GameObject* customTemplate = nullptr;
  if (custom) {
    co_await AssetDeliveryDownload::Instance()->CheckAndDownloadMap(custom, false);
    if (!self) {
      load->stopped = true;
      co_return;
    }
    customTemplate = AssetDeliveryDownload::Instance()->GetMap(*custom);
  }
  MapData* customStage = customTemplate ? customTemplate->GetComponent<MapData>() : nullptr;
  if (customStage) {
    // The song's own stage is hidden rather than destroyed, because its content is copied next and
    // the characters are loaded from it later.
    load->tMapCharacter = mapData;
    load->tMapCharacter->gameObject()->SetActive(false);
    engine::GameObject* made = engine::Instantiate(*customTemplate);
    MapData* madeStage = made->GetComponent<MapData>();
    // The custom stage gives the scenery, while music, voice and charts stay those of the chosen
    // song.
    TakeSongContent(*madeStage, *load->tMapCharacter);
    mapData = engine::Ref<MapData>(madeStage);
    isUseCustomMap = true;
  } else if (ToastManager* toasts = ToastManager::Instance()) {
    toasts->showToast(kCustomMapFailToast, false);
  }
  // Deleted on success and failure alike, so the choice holds for one game.
  Store().DeleteKey(kCustomMapKey);
}

// Hangs the stage under the background with its local placement kept, so it scales and shakes
// along with it. The characters stay hidden for now, and a stage without its own rating effect
// gets the default.
void GameController::PlaceStage() {
  engine::Transform* stage = mapData->transform();
  stage->SetParent(background->transform(), false);
  mapData->gameObject()->SetActive(true);
  SetShown(mapData->myPlayer, false);
  SetShown(mapData->opPlayer, false);
  SetShown(mapData->companionPlayer, false);
  if (!mapData->textScoreBonusEffect) mapData->textScoreBonusEffect = defaultTextScoreBonusEffect;
}

// The counterpart of ChooseCustomStage: here the stage stays and only music, voice and charts are
// replaced. The custom song's stage is therefore just read as a template, never instantiated.
engine::Routine GameController::LoadCustomSong(std::shared_ptr<SongLoad> load) {
  engine::Ref<GameController> self(this);
  LevelController* level = LevelController::ins.get();
  if (!CustomSongsAllowed() || !level || !level->CanCustomMusicSong()) co_return;
  const std::string customSongId = Store().GetString(kCustomSongKey, kDefaultSong);
  if (customSongId == kDefaultSong) co_return;
  auto custom = IsUsableId(customSongId, kDefaultSong) ? level->GetSong(customSongId) : nullptr;
  engine::GameObject* customTemplate = nullptr;
  if (custom) {
    co_await AssetDeliveryDownload::Instance()->CheckAndDownloadMap(custom, false);
    if (!self || !mapData) {
      load->stopped = true;
      co_return;
    }
    customTemplate = AssetDeliveryDownload::Instance()->GetMap(*custom);
  }
  MapData* customStage = customTemplate ? customTemplate->GetComponent<MapData>() : nullptr;
  if (customStage) {
    // A separate copy is made, so changes to the played song do not reach the level's own entry.
    load->played = std::make_shared<Song>(*custom);
    TakeSongContent(*mapData, *customStage);
  } else if (ToastManager* toasts = ToastManager::Instance()) {
    // Without the custom song's stage the song's own music, chart and
    // stage play.
    toasts->showToast(kCustomMapFailToast, false);
  }
  Store().DeleteKey(kCustomSongKey);
}

// Loads player, companion and opponent one after another, each given the replaced stage, if there
// is one. A loss of the controller or stage in between sets stopped.
engine::Routine GameController::LoadCharacters(std::shared_ptr<SongLoad> load) {
  engine::Ref<GameController> self(this);
  CheckSkipMapAnimations();
  co_await LoadPlayerCharacter(load->tMapCharacter);
  if (!self || !mapData) {
    load->stopped = true;
    co_return;
  }
  co_await LoadCompanionCharacter(load->tMapCharacter);
  if (!self || !mapData) {
    load->stopped = true;
    co_return;
  }
  co_await LoadOpponentCharacter(load->tMapCharacter);
  if (!self || !mapData) load->stopped = true;
}

bool GameController::LoadSongMusic(const std::shared_ptr<Song>& played) {
  engine::Ref<GameController> self(this);
  musicController->Init(played, this);
  musicController->LoadMusic(played);
  // Loading can take the controller or its music away; false then tells LoadSongRoutine to end
  // quietly.
  if (!self || !musicController) return false;
  OnLevelDataLoaded(musicController->levelData.get());
  // The interval is a number of beats in seconds: 4 beats at 120 bpm give 4 x 60 / 120 = 2. A bpm
  // of 0 or less keeps the previous interval and avoids the division.
  if (musicController->bpm > 0)
    focusInterval = static_cast<float>(GameConstants::NUMBCFCHAR) * 60.0f / static_cast<float>(musicController->bpm);
  return true;
}

void GameController::ConnectStageNoteEvents() {
  if (!Kovra::EventHandler::ins) return;
  // The stage's own handler is preferred, then one among its children, inactive ones included, and
  // last the one already registered. The one found becomes the shared instance.
  DataEventHandler* data = mapData->GetComponent<DataEventHandler>();
  if (!data) data = mapData->GetComponentInChildren<DataEventHandler>(true);
  if (!data) data = DataEventHandler::ins.get();
  if (!data) return;
  DataEventHandler::ins = engine::Ref<DataEventHandler>(data);
  Kovra::EventHandler::ins->AppendNoteEventListener(data->listNoteEvents);
}

// The order carries the result: the target line is chosen, the camera set-up moves it, and only
// then is the travel distance measured. The HUD is refreshed late because ResetGame, inside
// SetupCamera, clears the score without telling it.
void GameController::PrepareToPlay() {
  SetPerfectArea();
  SetupCamera();
  UpdateDistanceMoving();
  resetSpeed();
  FinishStageLoad();
  ApplyDifficultyConfig(LevelController::CurrentDifficulty());
  if (healthBar) healthBar->Reset(mapData.get());
  if (gameUI) gameUI->UpdateScoreInfo();
  OnGameReady();
  // The game-over animation moves up beside the background with its world placement kept, so later
  // shakes and scaling of the background no longer carry it along.
  if (mapData->animCustomGameOver && background)
    mapData->animCustomGameOver->transform()->SetParent(background->transform()->parent(), true);
}
