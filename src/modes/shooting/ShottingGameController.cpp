// ShottingGameController: start, configuration, the tap area, the gun,
// coins and leaving (the shooting passes are in ShottingGameControllerShooting.cpp).
#include "modes/shooting/ShottingGameController.h"

#include <memory>
#include <string>

#include "app/GameConstants.h"
#include "app/GameMode.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "cosmetics/CosmeticPath.h"
#include "cosmetics/GunsConfig.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Sequence.h"
#include "gameplay/InterstitialGate.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/NoteThemeLookup.h"
#include "modes/shooting/GunController.h"
#include "save/PlayerDataPrefs.h"
#include "util/DelayUtil.h"

void ShottingGameController::Start() {
  GameController::Start();
  if (LevelController* level = LevelController::ins.get()) level->gameMode = GameMode::FreePlayShottingGame;
}

void ShottingGameController::LoadConfig() {
  tapAreaPositionY = GameConstants::SHOOTING_LINE_Y;
  tapArea2OffsetY = GameConstants::PLINEPOSY;
  baseBoxSpeed = GameConstants::DBSPEED;
}

void ShottingGameController::PlayTouchAnim(int /*lane*/, bool /*downToUp*/) {}
void ShottingGameController::StopLoopTouchAnime(int /*lane*/, bool /*downToUp*/) {}
void ShottingGameController::StartLoopTouchAnim(int /*lane*/, bool /*downToUp*/) {}

engine::Routine ShottingGameController::LoadTapArea() {
  engine::Ref<ShottingGameController> self(this);
  const std::string themeId = NoteThemeLookup::StoredId();
  appliedCosmetics.note = std::string(NoteThemeLookup::kDefaultTheme);
  engine::Ref<NoteThemeData> theme;
  if (!NoteThemeLookup::IsDefault(themeId)) {
    auto found = std::make_shared<NoteThemeLookup::Found>();
    co_await NoteThemeLookup::Load(this, themeId, found);
    if (!self || !mapData) co_return;
    theme = found->theme;
  }
  if (!mapData) co_return;
  MapData& stage = *mapData;
  if (theme) {
    appliedCosmetics.note = themeId;
    if (theme->shortNote) boxSquarePrefab = theme->shortNote;
    if (theme->longNote) boxSquareLongPrefab = theme->longNote;
  } else {
    if (stage.shortNote) boxSquarePrefab = stage.shortNote;
    if (stage.longNote) boxSquareLongPrefab = stage.longNote;
  }
  // A missing theme still tints the notes the game plays.
  if (!NoteThemeLookup::IsDefault(themeId)) NoteThemeLookup::TintNotes(themeId, boxSquarePrefab, boxSquareLongPrefab);

  if (stage.tapArea && stage.tapArea->transform()->parent()) stage.tapArea->SetActive(false);
  stage.tapArea = gDefaultTapArea;
  tTapArea = engine::Ref<engine::Transform>();
  tapAreaSprite = engine::Ref<engine::SpriteRenderer>();
  if (gDefaultTapArea) {
    engine::GameObject* area = engine::Instantiate(*gDefaultTapArea, transform());
    area->transform()->set_localPosition({0, tapAreaPositionY, 0});
    area->SetActive(false);
    tTapArea = engine::Ref<engine::Transform>(area->transform());
    tapAreaSprite = engine::Ref<engine::SpriteRenderer>(area->GetComponentInChildren<engine::SpriteRenderer>(true));
    PulseTapArea();
    if (musicController) musicController->Add(engine::Ref<engine::GameObject>(area));
  }
  co_await engine::NextFrame();
}

void ShottingGameController::PulseTapArea() {
  engine::SpriteRenderer* sprite = tapAreaSprite.get();
  if (!sprite) return;
  engine::Sequence pulse = engine::NewSequence();
  pulse.Append(engine::DoFade(sprite, kPulseAlpha, kPulseHalfSeconds));
  pulse.Append(engine::DoFade(sprite, 1, kPulseHalfSeconds));
  pulse.SetLoops(-1).SetTarget(sprite);
}

engine::Routine ShottingGameController::LoadSongRoutine(std::shared_ptr<Song> song) {
  engine::Ref<ShottingGameController> self(this);
  co_await GameController::LoadSongRoutine(std::move(song));
  if (!self || !mapData) co_return;
  MakeGun();
}

std::string ShottingGameController::GunInUseId() {
  const std::string& saved = PlayerDataPrefs::currentGunId();
  const std::shared_ptr<GunsConfig> guns = GunsConfig::Load();
  std::string first = GameConstants::DEFAULT_GUN_ID;
  if (guns) {
    for (const auto& gun : guns->listGuns)
      if (gun && gun->gunID == saved) return saved;
    if (!guns->listGuns.empty() && guns->listGuns.front()) first = guns->listGuns.front()->gunID;
  }
  engine::Log::Warning("ShottingGame: saved gun \"" + saved + "\" is not an owned gun; using " + first);
  return first;
}

// Only a safe id names a template (the fallback is content, but checked the same).
void ShottingGameController::MakeGun() {
  const std::string path = CosmeticPath::Of(kGunFolder, GunInUseId());
  auto gunTemplate = path.empty() ? nullptr : engine::Resources::Load<engine::Template>(path);
  if (!gunTemplate) return;
  engine::GameObject* made = engine::Instantiate(*gunTemplate, gunContainerTrans.get());
  GunController* gun = made ? made->GetComponent<GunController>() : nullptr;
  if (!gun) return;
  made->transform()->set_position({0, 0, 0});
  made->transform()->set_localScale({1, 1, 1});
  if (engine::Transform* sight = gun->gunSightTrans.get(); sight && tTapArea) {
    // The tap area's resting height: when play begins the HUD slides a
    // hidden tap area in from below, and the gun may be made on its way.
    const engine::Transform* parent = tTapArea->parent();
    const float lineY = parent ? parent->TransformPoint({0, tapAreaPositionY, 0}).y : tapAreaPositionY;
    const engine::Vec3 at = sight->position();
    sight->set_position({at.x, lineY, at.z});
  }
  gun->SetGunPosXConfig(-0.5f * StageCameraSize(), 0.5f * StageCameraSize());
  engine::Ref<ShottingGameController> self(this);
  engine::Ref<engine::GameObject> gunObject(made);
  // The HUD shows the gun when the stage's start animations end; ones that
  // ended before the gun was made (play already allowed) hide nothing.
  StartCoroutine(DelayUtil::WaitAndInvoke(engine::Time::deltaTime(), [self, gunObject] {
    if (!self || !gunObject) return;
    const bool animating = self->mapData && !self->mapData->listStartAnimation.empty() && !self->isStartAllowed;
    gunObject->SetActive(!animating);
  }));
}

// The camera's size as the stage set it up: the intro zoom may still be
// under way when the gun is made, and the sight's range must not depend on
// how far it has got.
float ShottingGameController::StageCameraSize() const {
  if (baseCameraSize > 0) return baseCameraSize;
  return mainCamera ? mainCamera->orthographicSize : 0.0f;
}

int ShottingGameController::GetCoinBonus(ChallengeResult result) {
  return SongCoinBonus(result, GameConstants::NCOINBESSG);
}

engine::Routine ShottingGameController::GoToHomeCor() {
  engine::Ref<ShottingGameController> self(this);
  co_await engine::WaitForSeconds(kHomeDelaySeconds);
  if (!self) co_return;
  if (LevelController* level = LevelController::ins.get()) level->eventId.clear();
  InterstitialGate::Then("GoToHome", [self] {
    if (self) self->ChangeScene(std::string(SCENE_LEVEL_SELECT_SHOTTING_GAME));
  });
}

void ShottingGameController::RemapReferences(const engine::CloneMap& map) {
  GameController::RemapReferences(map);
  map.Remap(gunContainerTrans);
  map.Remap(tapAreaSprite);
}
