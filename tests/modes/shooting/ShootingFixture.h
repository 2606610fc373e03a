#pragma once
// The shooting controller on its own for the pass tests: a camera, the
// boxes container at the origin, the default note pools and a recording gun
// whose sight stands at (0, -2.2), in PLAYING with the notes standing
// still. The controller and the gun record, in one list, what a pass asks
// of the core ("try A", "hold A", "end A") and of the gun ("shot", "loop",
// "stop"); a try marks its note touched, as a hit would, and nothing else.
#include <map>
#include <string>
#include <vector>

#include "../../gameplay/TouchFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/StageContent.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/ShottingGameController.h"

namespace shooting_test {

inline constexpr float kSightY = -2.2f;

class RecordingGun : public GunController {
  ENGINE_COMPONENT(RecordingGun)

 public:
  std::vector<std::string>* calls = nullptr;
  void PlayShotEff() override { calls->push_back("shot"); }
  void PlayShotEffLoop() override { calls->push_back("loop"); }
  void StopShotEffLoop() override { calls->push_back("stop"); }
};

class RecordingShooter : public ShottingGameController {
  ENGINE_COMPONENT(RecordingShooter)

 public:
  std::vector<std::string> calls;
  std::map<const BoxBase*, std::string> names;

  void TryTouchBox(BoxBase* box, int touchIndex, engine::Vec3 point, engine::Vec2 touchPoint) override {
    EXPECT_EQ(touchIndex, 0);
    EXPECT_EQ(point, engine::Vec3{});
    EXPECT_EQ(touchPoint, engine::Vec2{});
    calls.push_back("try " + names[box]);
    box->isTouched = true;
  }
  void HandleLongTouch(BoxBase* box, int touchIndex, engine::Vec3) override {
    EXPECT_EQ(touchIndex, 0);
    calls.push_back("hold " + names[box]);
  }
  void HandleTouchEnd(BoxBase* box, int touchIndex) override {
    EXPECT_EQ(touchIndex, 0);
    calls.push_back("end " + names[box]);
  }
};

struct ShootingFixture {
  explicit ShootingFixture(engine::testing::HeadlessEngine& engine, bool mobile = true) : app(engine) {
    engine::Platform::Get().isMobile = mobile;
    auto* camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = StageContent::kCameraWidth / (540.0f / 960.0f);
    engine::GameObject* root = engine::GameObject::New("Game");
    game = root->AddComponent<RecordingShooter>();
    game->mainCamera = engine::Ref<engine::Camera>(camera);
    game->boxsContainer = engine::Ref<engine::GameObject>(engine::GameObject::New("Boxes", root->transform()));
    templates = gameplay_test::AddDefaultPools(*game);
    game->boxSpeed = game->baseBoxSpeed = 6.25f;
    game->timeWaitBeforStart = 1000000;  // the notes never move by themselves
    game->SetGameState(GameController::GameState::PLAYING);

    engine::GameObject* gunObject = engine::GameObject::New("Gun");
    gun = gunObject->AddComponent<RecordingGun>();
    gun->calls = &game->calls;
    engine::GameObject* sight = engine::GameObject::New("Sight", gunObject->transform());
    sight->transform()->set_localPosition({0, kSightY, 0});
    gun->gunSightTrans = engine::Ref<engine::Transform>(sight->transform());
    app.RunFrame();
  }

  // A player note named `name` whose anchor lies (dx, dy) from the sight,
  // of drawn length `size` (long from 2.8), from its default pool or the
  // special pool of `tag` (of its length's kind).
  BoxBase* Note(const std::string& name, float dx, float dy, float size = 1.6f, const std::string& tag = {}) {
    BoxBase* box = gameplay_test::TakePlayerBox(*game, templates, {dx, kSightY + dy, 0}, size, tag);
    box->sizeY = size;
    game->names[box] = name;
    return box;
  }
  // A long note already hit and held.
  BoxBase* HeldNote(const std::string& name, float dx, float dy, float size = 4) {
    BoxBase* box = Note(name, dx, dy, size);
    box->isTouched = box->canTouchLong = true;
    return box;
  }

  // One frame with finger 0 down (its first), or lifted.
  void PressFrame() {
    app.TouchBegin(0, {270, 300});
    app.RunFrame();
  }
  void LiftFrame() {
    app.TouchEnd(0, {270, 300});
    app.RunFrame();
  }

  engine::testing::HeadlessEngine& app;
  RecordingShooter* game = nullptr;
  RecordingGun* gun = nullptr;
  gameplay_test::BoxTemplates templates;
};

}  // namespace shooting_test
