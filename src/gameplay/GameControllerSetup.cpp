// GameController: set-up and loading, from an empty game scene to a loaded
// stage (the song's loading, stage by stage, is in GameControllerSongLoad.cpp;
// the start of play in GameControllerStart.cpp).
#include <algorithm>
#include <cmath>
#include <string>

#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/Song.h"
#include "catalogue/ObjectLoadResult.h"
#include "chart/LevelData.h"
#include "cosmetics/CustomObjectResource.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/MusicTimeBar.h"
#include "gameplay/NoteThemeLookup.h"
#include "gameplay/TapAreaController.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "hud/TextScoreBonusEffect.h"
#include "hud/TutorialController.h"
#include "media/AudioManager2.h"
#include "online/AnalyticsHub.h"
#include "online/IRequestResult.h"
#include "rewards/lucky/LuckyItemManager.h"
#include "save/IProfileStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/StoreRegistry.h"
#include "save/SettingController.h"
#include "ui/ImageAnimate.h"
#include "ui/ShowAnimation.h"
#include "util/DebugLog.h"

namespace {

// A custom health bar takes the stage bar's place: its anchors, scale,
// resting position (the show animation's when the stage bar has one, so a
// bar caught mid-entrance does not keep that offset) and sibling index; its
// own show animation rests there too and plays the stage bar's kind.
void PlaceLikeStageBar(engine::GameObject& made, engine::GameObject& old) {
  engine::Transform* to = made.transform();
  engine::Transform* from = old.transform();
  to->set_localScale(from->localScale());
  auto* toRect = made.rectTransform();
  auto* fromRect = old.rectTransform();
  const auto* oldShow = old.GetComponent<ShowAnimation>();
  // The anchors go over before the anchored position, because that position is measured from them;
  // without a rect on both sides the plain local position is copied instead.
  if (toRect && fromRect) {
    toRect->set_anchorMin(fromRect->anchorMin());
    toRect->set_anchorMax(fromRect->anchorMax());
    toRect->set_anchoredPosition(oldShow ? engine::Vec2{oldShow->defaultPosition} : fromRect->anchoredPosition());
  } else {
    to->set_localPosition(from->localPosition());
  }
  // When both bars have a show animation, the new one takes the resting position and kind of the
  // old. When only the new one has it, it rests at the anchored position copied above, so this
  // step has to follow that copy.
  if (auto* show = made.GetComponent<ShowAnimation>(); show && oldShow) {
    show->defaultPosition = oldShow->defaultPosition;
    show->showAnimType = oldShow->showAnimType;
  } else if (show && toRect) {
    show->defaultPosition = toRect->anchoredPosition();
  }
  to->SetSiblingIndex(from->GetSiblingIndex());
}

constexpr float kLowerBottomLineY = -2.85f;

// Places `area` (reused when placed, else copied) under `parent` at local y.
engine::Transform* PlaceTapArea(engine::GameObject* area, engine::Transform* parent, float localY) {
  // A parent is what marks the area as already placed: such an object is moved under the new
  // parent, while one without a parent is treated as a template and copied. A null area gives
  // null, which callers store as an absent line.
  if (!area) return nullptr;
  engine::GameObject* placed = area;
  if (area->transform()->parent()) {
    area->transform()->SetParent(parent, false);
  } else {
    placed = engine::Instantiate(*area, parent);
  }
  placed->transform()->set_localScale({1, 1, 1});
  // Only y is replaced, so an area whose x and z are set off centre keeps them.
  const engine::Vec3 at = placed->transform()->localPosition();
  placed->transform()->set_localPosition({at.x, localY, at.z});
  return placed->transform();
}

// One sprite of a theme's tap area into the stage's: its sprite and scale.
void TakeThemeSprite(engine::SpriteRenderer* to, const engine::SpriteRenderer* from) {
  if (!to || !from) return;
  to->sprite = from->sprite;
  to->transform()->set_localScale(from->transform()->localScale());
}

// A lane target likewise, with the frames of its image animation.
void TakeThemeLane(engine::SpriteRenderer* to, const engine::SpriteRenderer* from) {
  if (!to || !from) return;
  TakeThemeSprite(to, from);
  auto* toFrames = to->gameObject()->GetComponent<ImageAnimate>();
  auto* fromFrames = from->gameObject()->GetComponent<ImageAnimate>();
  if (toFrames && fromFrames) toFrames->spriteList = fromFrames->spriteList;
}

// The stage keeps its own tap area and its placement; only the looks of the
// sprites both areas have come from the theme, layer by layer (a stage's
// second layer may hold more sprites than the theme's, or fewer).
void TakeThemeLanes(engine::GameObject& stageArea, engine::GameObject& themeArea) {
  auto* to = stageArea.GetComponent<TapAreaController>();
  auto* from = themeArea.GetComponent<TapAreaController>();
  if (!to || !from) return;
  for (size_t lane = 0; lane < to->sNotesLayer1.size(); ++lane)
    TakeThemeLane(to->sNotesLayer1[lane].get(), from->sNotesLayer1[lane].get());
  // With 6 sprites in the stage's second layer and 4 in the theme's, the first 4 take the theme's
  // looks and the last 2 keep their own.
  const size_t shared = std::min(to->sNotesLayer2.size(), from->sNotesLayer2.size());
  for (size_t i = 0; i < shared; ++i) TakeThemeSprite(to->sNotesLayer2[i].get(), from->sNotesLayer2[i].get());
}

// The theme's note colour on the lane targets; each keeps its own alpha.
void TintFirstLayer(engine::Transform* area, const engine::Color& colour) {
  // The controller is looked up on the placed object itself, not on its children; an area without
  // one is left untinted.
  if (!area) return;
  auto* controller = area->gameObject()->GetComponent<TapAreaController>();
  if (!controller) return;
  for (auto& lane : controller->sNotesLayer1)
    if (lane) lane->color = {colour.r, colour.g, colour.b, lane->color.a};
}

}  // namespace

// Moves the lower line if configured, then hands the level's current song to initGame, which
// starts the load as a coroutine. The score shown here is only a first fill; PrepareToPlay
// refreshes it once the stage is ready.
void GameController::Start() {
  SceneController::Start();
  // A game scene of a mode that is not built yet has no music clock; it
  // plays nothing.
  if (!musicController) return;
  if (GameConstants::IS_LOWER_BOTTOM_LINE && bottom1Transform) {
    const engine::Vec3 at = bottom1Transform->localPosition();
    bottom1Transform->set_localPosition({at.x, kLowerBottomLineY, at.z});
  }
  LevelController* level = LevelController::ins.get();
  // A missing level gives a null song, on which initGame returns at once, so the scene then stays
  // without a stage.
  initGame(level ? level->GetCurrentSong() : nullptr, "", false);
  if (gameUI) gameUI->UpdateScoreInfo();
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  if (level) {
    AnalyticsHub::Instance().GameProgress().StartProgression(ToString(level->gameMode) + "_song_index_" +
                                                             std::to_string(level->currentSongId));
  }
}

void GameController::initGame(std::shared_ptr<Song> song, std::string /*unused*/, bool /*unusedFlag*/) {
  if (!song) return;
  // The record is replaced only when a new one was made. updateScore writes into resultRecord
  // without testing it, so a record must be in place before points are added.
  if (auto record = CreateResultRecord(song->id, song->week, song->weekId, LevelController::CurrentDifficulty()))
    resultRecord = std::move(record);
  songID = song->id;
  isDataSwap = song->isDataSwap;
  // The two pools differ by the flag: false asks for short notes, true for long ones.
  boxSquarePool = GetPoolGameObject("", false);
  boxSquareLongPool = GetPoolGameObject("", true);
  // The configuration must be read before the load starts, because LoadTapArea places both lines
  // at the heights set here.
  LoadConfig();
  StartCoroutine(LoadSongRoutine(song));
  AddTutorialWhenDue();
}

// The first-launch game and the first story song each teach the lessons;
// a game that is both gets one tutorial.
void GameController::AddTutorialWhenDue() {
  // Both conditions lead to the same component check, so a second call, or a game that meets both,
  // finds the tutorial already attached and adds nothing.
  LevelController* level = LevelController::ins.get();
  const bool firstStorySong = level && level->currentSongId == 0 && level->gameMode == GameMode::StoryMode;
  if (!PlayerDataPrefs::isFirstLaunchGame && !firstStorySong) return;
  if (!gameObject()->GetComponent<TutorialController>()) gameObject()->AddComponent<TutorialController>();
}

// Sets the two line heights and the base speed. The player's own height setting counts only when
// notes do not travel upwards; otherwise a fixed height is used. baseBoxSpeed is also the
// threshold of GetScoreBonusBySpeed: with a base of 5, a box speed of 7.5 gives a bonus of 2, and
// a speed below 5 gives 0.
void GameController::LoadConfig() {
  tapAreaPositionY = IsHasNoteDownToUp() ? GameConstants::LINEPOSY : SettingController::TapAreaPosition();
  tapArea2OffsetY = GameConstants::PLINEPOSY;
  baseBoxSpeed = GameConstants::DBSPEED;
}

// The order matters: LoadCustomHealthBar may replace healthBar with another object, so the
// character colours and the death listener are applied only afterwards. Set earlier, they would go
// to the bar that is about to be destroyed.
engine::Routine GameController::SetUpStageHealthBar(bool onlyListener) {
  engine::Ref<GameController> self(this);
  if (!mapData) co_return;
  AddTick(mapData.get());
  co_await LoadCustomHealthBar(mapData);
  // The controller or its stage can disappear while the custom bar loads, so both are tested again
  // before any member is used.
  if (!self || !mapData) co_return;
  LoadCustomCharacterHealthBar(mapData->myPlayer.get(), mapData->opPlayer.get());
  if (!healthBar) co_return;
  // With onlyListener set, earlier listeners are dropped so that the one added below is alone;
  // otherwise it joins those already there.
  if (onlyListener) healthBar->onDie.Clear();
  // The listener holds a Ref and tests it, because the bar's event may fire after the controller
  // is gone.
  healthBarDeath_ = healthBar->onDie.Add([self] {
    if (self) self->PreGameOver();
  });
}

// Settles which tap area and note prefabs are used, places one line or two, tints them and
// collects their effects. The stage's own area comes first, then the theme's, then
// gDefaultTapArea. Both line heights must already be set by LoadConfig, and mapData must exist on
// entry.
engine::Routine GameController::LoadTapArea() {
  const std::string themeId = NoteThemeLookup::StoredId();
  const bool defaultTheme = NoteThemeLookup::IsDefault(themeId);
  engine::Ref<NoteThemeData> theme;
  // The default is noted first and overwritten only once a theme has really been loaded, so a
  // failed load is recorded as the default theme.
  appliedCosmetics.note = std::string(NoteThemeLookup::kDefaultTheme);
  if (!defaultTheme) {
    auto found = std::make_shared<NoteThemeLookup::Found>();
    co_await NoteThemeLookup::Load(this, themeId, found);
    if (!mapData) co_return;
    theme = found->theme;
  }
  MapData& stage = *mapData;
  if (theme) {
    appliedCosmetics.note = themeId;
    // A stage with its own area keeps that object and takes only the theme's sprites; a stage
    // without one uses the theme's area whole.
    if (stage.tapArea)
      TakeThemeLanes(*stage.tapArea, *theme->tapArea);
    else
      stage.tapArea = theme->tapArea;
    // With a theme, a perfect area the stage brought along is replaced too, so both lines show the
    // same looks.
    stage.perfectArea = stage.tapArea;
    stage.shortNote = theme->shortNote;
    stage.longNote = theme->longNote;
  }
  if (!stage.tapArea) stage.tapArea = gDefaultTapArea;
  if (!stage.perfectArea) stage.perfectArea = stage.tapArea;
  // A prefab the stage and theme both lack leaves the controller's existing one in use.
  if (stage.shortNote) boxSquarePrefab = stage.shortNote;
  if (stage.longNote) boxSquareLongPrefab = stage.longNote;
  // The first line is placed before the second is chosen, because the second may have to be a copy
  // of this placed object.
  tTapArea = engine::Ref<engine::Transform>(PlaceTapArea(stage.tapArea.get(), transform(), tapAreaPositionY));
  if (IsReversedLayout()) {
    // A theme's second tap area is a copy of the first; so is a stage's when
    // the stage has no perfect area of its own (placing the first one again
    // would move it to the second line and leave one area for two lines).
    engine::GameObject* second = theme && tTapArea ? tTapArea->gameObject() : stage.perfectArea.get();
    if (second && tTapArea && second == tTapArea->gameObject()) second = engine::Instantiate(*second, transform());
    tTapArea2 = engine::Ref<engine::Transform>(PlaceTapArea(second, transform(), tapArea2OffsetY));
  }
  // Tinting waits until both areas are placed, so the colour reaches the second line as well; a
  // single-line layout passes a null area, which TintFirstLayer ignores.
  if (!defaultTheme) {
    NoteThemeLookup::TintNotes(themeId, boxSquarePrefab, boxSquareLongPrefab);
    const engine::Color colour = PlayerDataPrefs::GetNoteColor(themeId);
    TintFirstLayer(tTapArea.get(), colour);
    TintFirstLayer(tTapArea2.get(), colour);
  }

  listTouchEffect.clear();
  if (tTapArea) {
    // The area is hidden before its effects are gathered, which is why the search has to include
    // inactive children.
    tTapArea->gameObject()->SetActive(false);
    for (ImageAnimate* effect : tTapArea->gameObject()->GetComponentsInChildren<ImageAnimate>(true))
      listTouchEffect.emplace_back(effect);
    if (musicController) musicController->Add(engine::Ref<engine::GameObject>(tTapArea->gameObject()));
  }
  if (tTapArea2) {
    listNoteTargetEffect.clear();
    tTapArea2->gameObject()->SetActive(false);
    for (ImageAnimate* effect : tTapArea2->gameObject()->GetComponentsInChildren<ImageAnimate>(true))
      listNoteTargetEffect.emplace_back(effect);
    if (musicController) musicController->Add(engine::Ref<engine::GameObject>(tTapArea2->gameObject()));
  }
  AttachLanePushes();
  OnTapAreaChanged();
  co_return;
}

// Puts a custom bar in the place of the scene's bar. The player's chosen bar, when enabled and
// loaded, overrides the one the stage brings; if its load gives nothing, the stage's own custom
// bar stays in use. With neither, the scene's bar is left untouched.
engine::Routine GameController::LoadCustomHealthBar(engine::Ref<MapData> stage) {
  std::string barId;
  if (stage && GameConstants::CUSTOM_HEALTH_BAR_ENABLE > 0) {
    const IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
    if (profile.IsCustomHealthBar())
      if (auto item = CustomObjectResource::LoadHealthBarItem(profile.GetInUseHealthBar())) {
        engine::Routine load = item->Load(this);
        // The load is stepped by hand, so that each yielded value can be checked for a loaded
        // object. If several arrive, the last one wins.
        while (auto step = co_await load.NextYield())
          if (auto result = YieldedAs<ObjectLoadResult>(*step))
            if (auto* bar = result->LoadedAs<engine::GameObject>()) {
              stage->healthBarCustom = engine::Ref<engine::GameObject>(bar);
              barId = item->id;
            }
      }
  }
  if (!stage || !stage->healthBarCustom || !healthBar) co_return;
  engine::GameObject* old = healthBar->gameObject();
  engine::GameObject* made = engine::Instantiate(*stage->healthBarCustom, old->transform()->parent());
  auto* bar = made->GetComponent<HealthBar>();
  // A custom object without a HealthBar cannot replace the old one, so the copy is removed at once
  // and the scene's bar remains.
  if (!bar) {
    engine::DestroyImmediate(made);
    co_return;
  }
  PlaceLikeStageBar(*made, *old);
  made->SetActive(false);
  // The old bar's state is copied while that bar still exists; its destruction comes last, after
  // everything that reads from it or refers to it.
  bar->Copy(*healthBar);
  if (gameUI) {
    // The start list refers to bars by object, so its entry is pointed at the new bar; otherwise
    // it would keep the destroyed one.
    for (auto& entry : gameUI->listStartGame)
      if (entry.get() == old) entry = engine::Ref<engine::GameObject>(made);
  }
  engine::Destroy(old);
  healthBar = engine::Ref<HealthBar>(bar);
  // An empty id means no player bar was loaded, so the bar in use came with the stage.
  appliedCosmetics.healthBar = barId.empty() ? "stage" : barId;
  if (musicController) {
    if (bar->myIcon) musicController->Add(engine::Ref<engine::GameObject>(bar->myIcon->gameObject()));
    if (bar->opIcon) musicController->Add(engine::Ref<engine::GameObject>(bar->opIcon->gameObject()));
  }
}

// Swaps the first start-list entry that carries a MusicTimeBar for the stage's custom one, keeping
// scale, position and sibling index. The search stops there, so a later entry of that kind would
// stay as it is.
void GameController::LoadCustomTimeBar() {
  if (!mapData || !mapData->timeBarCustom || !gameUI) return;
  for (auto& entry : gameUI->listStartGame) {
    engine::GameObject* old = entry.get();
    if (!old || !old->GetComponent<MusicTimeBar>()) continue;
    engine::GameObject* made = engine::Instantiate(*mapData->timeBarCustom, old->transform()->parent());
    made->transform()->set_localScale(old->transform()->localScale());
    made->transform()->set_localPosition(old->transform()->localPosition());
    made->transform()->SetSiblingIndex(old->transform()->GetSiblingIndex());
    made->SetActive(false);
    // The entry is a reference into the list, so this assignment updates the list itself before
    // the old object is destroyed.
    entry = engine::Ref<engine::GameObject>(made);
    engine::Destroy(old);
    return;
  }
}

// Each side is coloured only when its character asks for it; otherwise the bar keeps its present
// colour. This has to run after a custom bar is in place, since it writes to the images of the
// current healthBar.
void GameController::LoadCustomCharacterHealthBar(Character* player, Character* opponent) {
  if (!healthBar) return;
  if (player && player->isCustomHealthBarColor && healthBar->myHealthImage)
    healthBar->myHealthImage->color = player->healthBarColor;
  if (opponent && opponent->isCustomHealthBarColor && healthBar->opHealthImage)
    healthBar->opHealthImage->color = opponent->healthBarColor;
}

// Reads the limits for one difficulty from the stage. Without a stage those fields keep their
// values, while the long-note ratio and both health penalties are still set.
void GameController::ApplyDifficultyConfig(Difficulty difficulty) {
  hpBonusByLongNoteRatio = GameConstants::HP_BONUS_LONG_NOTE_RATIO;
  if (mapData) {
    const MapDataConfig& c = mapData->mapDataConfig;
    bfDamageReceivedRatio = c.BfDamageReceivedRatio(difficulty);
    minTimeBetweenTwoNote = c.MinTimeBetweenTwoNote(difficulty);
    minTimeBetweenTwoSpecialNote = c.MinTimeBetweenTwoSpecialNote(difficulty);
    maxHealth = c.MaxHealth(difficulty);
  }
  ResetHpReduceWhenMissNote(difficulty);
  ResetHPReduceWhenPressWrongNote(difficulty);
  if (mapData) {
    const MapConfig& config = mapData->mapDataConfigV2.GetCurrentConfig();
    // In the second configuration -1 means "not set" and leaves the stage's own value; 0 is a real
    // value and is applied.
    if (config.enemyDamage != -1) mapData->enemyDamage = config.enemyDamage;
    if (config.minHPRemainWhenEnemyDamage != -1)
      mapData->minHPRemainWhenEnemyDamage = config.minHPRemainWhenEnemyDamage;
  }
}

// Fits the camera to the stage's width, resets the game and rescales the scene by the change in
// size. Without a camera only the reset happens.
void GameController::SetupCamera() {
  if (!mainCamera) {
    ResetGame();
    return;
  }
  // The former size must be read before it is overwritten, since OnSizeChange needs the ratio of
  // the two.
  const float oldSize = mainCamera->orthographicSize;
  const float width = mapData ? mapData->CameraWidth() : GameConstants::CAMDEFWITH;
  // A width of 12 at aspect 1.5 gives size 8. Above the cap the divisor stops growing: with a cap
  // of 2, an aspect of 2.4 still gives 6 rather than 5, so very wide screens see more at the sides
  // instead of losing height.
  const float newSize = width / std::min(mainCamera->aspect(), GameConstants::MAX_CAMERA_ASPECT);
  mainCamera->orthographicSize = newSize;
  baseCameraSize = newSize;
  // The x scale stands for the whole stage, which assumes that it is scaled evenly.
  baseMapScale = mapZoom = mapData ? mapData->transform()->localScale().x : 1.0f;
  ResetGame();
  OnSizeChange(oldSize, newSize);
}

void GameController::OnSizeChange(float oldSize, float newSize) {
  // Going from size 5 to 6 gives 1.2, so a line at y = -2 moves to -2.4. A former size of 0 gives
  // no ratio, and 1 leaves everything in place.
  screenScale = oldSize != 0 ? newSize / oldSize : 1.0f;
  // The factor multiplies the present positions, so each call must pass the size that was in force
  // just before; repeating a call would scale twice.
  for (const auto& line : {bottom1Transform, topTransform}) {
    if (!line) continue;
    const engine::Vec3 p = line->localPosition();
    line->set_localPosition({p.x * screenScale, p.y * screenScale, p.z * screenScale});
  }
  // The tap areas are not scaled but set back to their configured heights.
  UpdateTapAreaPosition(0);
  if (background) {
    // The stage hangs under the background, so scaling the background carries the stage along.
    const engine::Vec3 s = background->transform()->localScale();
    background->transform()->set_localScale({s.x * screenScale, s.y * screenScale, s.z * screenScale});
  }
}

// Sets the height of each existing area, at once for a duration of zero or less and by a tween
// otherwise; x and z are not set here.
void GameController::UpdateTapAreaPosition(float duration) {
  for (const auto& [area, y] : {std::pair{tTapArea, tapAreaPositionY}, std::pair{tTapArea2, tapArea2OffsetY}}) {
    if (!area) continue;
    if (duration <= 0) {
      const engine::Vec3 p = area->localPosition();
      area->set_localPosition({p.x, y, p.z});
    } else {
      engine::DoLocalMoveY(area.get(), y, duration);
    }
  }
}

void GameController::ResetGame() {
  resetSpeed();
  ResetSpawnState(true);
  // The score is written directly, not through updateScore, which returns early in bot play.
  // Neither the result record nor the HUD hears of it, so a caller has to refresh the HUD itself.
  score = 0;
  passedPlayerBoxCount = 0;
  // Each reset counts as one more song played, so an extra call would change a stored player
  // count, not just this game's state.
  PlayerDataPrefs::IncrementPlaySongCount();
  GameStatic::numberRevival = 0;
  isRevival = false;
  combo = 0;
  isFocusLocked = false;
  missCount = perfectCount = goodCount = coolCount = badCount = 0;
  safePositionY = 1000;
  // The next start spawns as a first start does: a scene that plays one
  // song after another (the food mode) resets before each.
  firstMusicStarted_ = false;
  scrolledSincePlaying_ = 0;
}

// Stores the vertical distance from the first spawn point to the target line. It is absolute, so
// it serves both directions: a spawn at y = 6 and a line at -3 give 9. Anything that moves the
// line must come first; with either point missing the old distance stays.
void GameController::UpdateDistanceMoving() {
  engine::Transform* line = GetPerfectArea(isNoteDownToUp);
  if (!defaulBoxPos[0] || !line) return;
  distanceMoving = std::fabs(defaulBoxPos[0]->position().y - line->position().y);
}

// Ends the loading overlay before showing the popup. When no popup could be shown the player is
// sent home, since there is no stage to play.
void GameController::ShowDownloadFailure(const std::shared_ptr<Song>& song) {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  if (!ShowDownloadFailPopup(song)) GoToHome();
  AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(kDownloadFailEventPrefix) + (song ? song->id : ""));
}

void GameController::ErrorDownLoadMap(std::shared_ptr<Song> song) {
  ShowDownloadFailure(song);
  // The delivery has logged the line itself for a download without its map.
  const AssetDeliveryDownload* delivery = engine::FindObjectOfType<AssetDeliveryDownload>();
  if (!song || !delivery || !delivery->IsDamaged(*song))
    engine::Log::Error(std::string(AssetDeliveryDownload::kMapNotFound) + (song ? song->id : ""));
}

// The load calls these three at fixed points, and here they do nothing: the first once the song's
// stage exists, before a custom stage may replace it; the second after the music and chart are
// loaded; the third near the end of PrepareToPlay.
void GameController::OnMapInstantiated(MapData* /*stage*/) {}
void GameController::OnLevelDataLoaded(LevelData* /*levelData*/) {}
void GameController::OnGameReady() {}

void GameController::OnDestroy() {
  followTapArea_.reset();
  editorKeysOn_.reset();
  // Tweens that target the controller are stopped here, so none goes on working on it after its
  // destruction.
  if (auto* tweens = engine::TweenManager::Current()) tweens->KillByTarget(this);
  if (musicController) musicController->Dispose();
  // Only a delivery service that exists unloads: the clean-up never makes one.
  if (auto* delivery = engine::FindObjectOfType<AssetDeliveryDownload>()) delivery->UnloadAllCurrentAssets();
}

// Ends the loading and starts play, either directly or after the stage's opening animations.
// mapData must be set.
void GameController::FinishStageLoad() {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  if (mapData->listStartAnimation.empty()) {
    BeginPlay();
  } else {
    // Start is barred and the list is filled before the routine runs, so it finds both ready.
    isStartAllowed = false;
    currentAnimations = mapData->listStartAnimation;
    animationRoutine = StartCoroutine(PlayStartAnimations());
  }
  // The preloaded stage has served its purpose by now: FetchStage made its own instance from it.
  if (LevelController* level = LevelController::ins.get()) level->ClearMapPreload();
}
