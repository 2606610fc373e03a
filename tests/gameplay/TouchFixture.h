#pragma once
// A game controller on its own for the touch tests: a camera, the boxes
// container, the lane spawn points, the screen lines, a tap area with its
// four lane targets at world y -2.9 and the default note pools, in PLAYING
// with the notes standing still. The controller is a probe: it records the
// slots whose bodies belong to the judging, health and pause work, so a test
// checks what the touch input asked of them.
#include <string>
#include <vector>

#include "app/GameStatic.h"
#include "app/ScreenKind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fx/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/GameController.h"
#include "gameplay/StageContent.h"
#include "ui/GameObjectPool.h"
#include "ui/ImageAnimate.h"

namespace gameplay_test {

class ProbeController : public GameController {
  ENGINE_COMPONENT(ProbeController)

 public:
  std::vector<engine::Ref<BoxBase>> tried;  // TryTouchBox, in call order
  std::vector<engine::Ref<BoxBase>> held;   // HandleLongTouch
  std::vector<engine::Ref<BoxBase>> ended;  // HandleTouchEnd
  std::vector<std::pair<int, int>> misses;  // ApplyMiss (lane, count)
  int pauses = 0;
  int tapAreaChanges = 0;

  void TryTouchBox(BoxBase* box, int touchIndex, engine::Vec3 point, engine::Vec2 touchPoint) override {
    tried.emplace_back(box);
    GameController::TryTouchBox(box, touchIndex, point, touchPoint);
  }
  void HandleLongTouch(BoxBase* box, int, engine::Vec3) override { held.emplace_back(box); }
  void HandleTouchEnd(BoxBase* box, int) override { ended.emplace_back(box); }
  void ApplyMiss(int lane, int count) override { misses.emplace_back(lane, count); }
  void PauseGame() override { ++pauses; }
  void OnTapAreaChanged() override { ++tapAreaChanges; }

  void ClearRecords() {
    tried.clear();
    held.clear();
    ended.clear();
    misses.clear();
  }
};

inline constexpr float kLineY = -2.9f;

// The templates a test's pools copy boxes from.
struct BoxTemplates {
  engine::GameObject* shortBox = nullptr;
  engine::GameObject* longBox = nullptr;
};

// The default note templates under an inactive "Templates" root, and the
// game's two default pools.
inline BoxTemplates AddDefaultPools(GameController& game) {
  engine::GameObject* root = engine::GameObject::New("Templates");
  root->SetActive(false);
  const BoxTemplates templates{DefaultNoteTemplates::BuildShort(root->transform()),
                               DefaultNoteTemplates::BuildLong(root->transform())};
  game.boxSquarePool = game.GetPoolGameObject("", false);
  game.boxSquareLongPool = game.GetPoolGameObject("", true);
  return templates;
}

// An untouched player box from `game`'s default pool of its kind (or the
// tagged pool `tag`), a copy of its template when the pool is empty: reset,
// at `at` in the boxes container, scaled to `size`, of touch priority 10.
inline BoxBase* TakePlayerBox(GameController& game, BoxTemplates templates, engine::Vec3 at, float size,
                              const std::string& tag = {}) {
  const bool isLong = size >= GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
  const std::shared_ptr<GameObjectPool> pool = game.GetPoolGameObject(tag, isLong);
  engine::GameObject* object = pool->Take();
  if (!object) {
    pool->CreateItem(isLong ? templates.longBox : templates.shortBox, game.boxsContainer->transform());
    object = pool->Take();
  }
  auto* box = object->GetComponent<BoxBase>();
  box->reset();
  box->isOpponent = false;
  box->priorityCheckTouch = 10;
  box->isMustTouchExactly = false;
  box->transform()->set_localPosition(at);
  box->setScaleBox(size);
  return box;
}

struct TouchFixture {
  explicit TouchFixture(engine::testing::HeadlessEngine& engine, bool mobile = true) : app(engine) {
    engine::Platform::Get().isMobile = mobile;
    camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = StageContent::kCameraWidth / (540.0f / 960.0f);
    engine::GameObject* root = engine::GameObject::New("Game");
    game = root->AddComponent<ProbeController>();
    auto* statics = root->AddComponent<GameStatic>();
    statics->gameController = engine::Ref<GameController>(game);
    statics->currentScreen = ScreenKind::GAME_SCREEN;
    game->mainCamera = engine::Ref<engine::Camera>(camera);
    game->boxsContainer = engine::Ref<engine::GameObject>(engine::GameObject::New("Boxes", root->transform()));
    for (int lane = 0; lane < 4; ++lane)
      game->defaulBoxPos[lane] = Point("Lane", root, {StageContent::kLaneX[lane], 5.9f, 0});
    game->bottom1Transform = Point("BottomLine", root, {0, -6.5f, 0});
    game->topTransform = Point("TopLine", root, {0, 6.0f, 0});
    engine::GameObject* area = StageContent::BuildTapArea("TapArea", root->transform());
    area->transform()->set_localPosition({0, kLineY, 0});
    game->tTapArea = engine::Ref<engine::Transform>(area->transform());
    for (ImageAnimate* target : area->GetComponentsInChildren<ImageAnimate>(true)) game->listTouchEffect.emplace_back(target);
    const BoxTemplates templates = AddDefaultPools(*game);
    shortTemplate = templates.shortBox;
    longTemplate = templates.longBox;
    game->boxSpeed = game->baseBoxSpeed;
    game->timeWaitBeforStart = 1000000;  // the notes never move by themselves
    game->SetGameState(GameController::GameState::PLAYING);
    app.RunFrame();
  }

  static engine::Ref<engine::Transform> Point(const std::string& name, engine::GameObject* root, engine::Vec3 at) {
    engine::Transform* point = engine::GameObject::New(name, root->transform())->transform();
    point->set_localPosition(at);
    return engine::Ref<engine::Transform>(point);
  }

  // A player box in `lane` whose position lies `aboveLine` world units above
  // the hit line, of length `size`, from the default pool of its kind or
  // from the tagged pool `tag`.
  BoxBase* Box(int lane, float aboveLine, float size = 1.6f, const std::string& tag = {}) {
    BoxBase* box = TakePlayerBox(*game, {shortTemplate, longTemplate}, {StageContent::kLaneX[lane], kLineY + aboveLine, 0},
                                 size, tag);
    box->boxID = ++lastBoxId;
    box->lane = lane;
    return box;
  }

  // Marks a long box as touched and held, as its hit leaves it.
  static void Hold(BoxBase* box) { box->isTouched = box->canTouchLong = true; }

  // An object with a 2D box collider of `size` centred at the world point.
  static engine::GameObject* Blocker(engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* object = engine::GameObject::New("Blocker");
    object->transform()->set_position({at.x, at.y, 0});
    object->AddComponent<engine::BoxCollider2D>()->size = size;
    return object;
  }

  engine::Vec2 Screen(float worldX, float worldY) const {
    const engine::Vec3 p = camera->WorldToScreenPoint({worldX, worldY, 0});
    return {p.x, p.y};
  }
  engine::Vec2 Screen(int lane, float worldY = kLineY) const { return Screen(StageContent::kLaneX[lane], worldY); }

  std::vector<BoxBase*> TouchList() const {
    std::vector<BoxBase*> boxes;
    for (const auto& box : game->touchList) boxes.push_back(box.get());
    return boxes;
  }
  static std::vector<BoxBase*> Plain(const std::vector<engine::Ref<BoxBase>>& boxes) {
    std::vector<BoxBase*> plain;
    for (const auto& box : boxes) plain.push_back(box.get());
    return plain;
  }

  engine::testing::HeadlessEngine& app;
  engine::Camera* camera = nullptr;
  ProbeController* game = nullptr;
  engine::GameObject* shortTemplate = nullptr;
  engine::GameObject* longTemplate = nullptr;
  int lastBoxId = 0;
};

}  // namespace gameplay_test
