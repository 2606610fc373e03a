#pragma once
// The HUD tree over the probe game (HudFixture) with what the pre-game-over
// replays read: the note templates and boxes container, the four spawn
// points, the hit line, a lane-3 touch effect with frames, a player that
// records its misses and a health bar that counts its redraws. Measure()
// runs frames at the fixture's 1/60 s and sorts their real time into the
// slow step and the normal step.
#include <functional>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "gameplay/BoxBase.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/StageContent.h"
#include "hud/HealthBar.h"
#include "hud/PreGameOverController.h"
#include "HudFixture.h"
#include "ui/ImageAnimate.h"

namespace hud_test {

class MissRecordingPlayer : public Character {
  ENGINE_COMPONENT(MissRecordingPlayer)

 public:
  std::vector<int> misses;
  void MissNote(int lane) override { misses.push_back(lane); }
};

class RedrawCountingBar : public HealthBar {
  ENGINE_COMPONENT(RedrawCountingBar)

 public:
  int redraws = 0;
  void UpdateBar() override { ++redraws; }
};

struct ReplayTiming {
  double slowSeconds = 0;    // real time at time scale 0.5
  double normalSeconds = 0;  // real time at scale 1 after the slow step
  bool finished = false;
  int redrawsInSlowStep = 0;
  int redrawsAtFinish = 0;
};

struct PreGameOverFixture : HudFixture {
  static constexpr float kHitLineY = -3;
  static constexpr double kFrame = 1.0 / 60.0;

  PreGameOverFixture() {
    screen = PreGameOverController::Instance.get();
    engine::Transform* templates = engine::GameObject::New("Templates")->transform();
    game->boxSquarePrefab = DefaultNoteTemplates::BuildShort(templates);
    game->boxSquareLongPrefab = DefaultNoteTemplates::BuildLong(templates);
    game->boxsContainer = engine::GameObject::New("Boxes", game->transform());
    for (int lane = 0; lane < 4; ++lane) {
      game->defaulBoxPos[lane] = engine::GameObject::New("Lane" + std::to_string(lane), game->transform())->transform();
      game->defaulBoxPos[lane]->set_position({StageContent::kLaneX[lane], 6, 0});
    }
    game->tTapArea->set_position({0, kHitLineY, 0});
    player = engine::GameObject::New("Player", stage->transform())->AddComponent<MissRecordingPlayer>();
    stage->myPlayer = engine::Ref<Character>(player);
    bar = engine::GameObject::New("CountingBar")->AddComponent<RedrawCountingBar>();
    game->healthBar = engine::Ref<HealthBar>(bar);
    game->listTouchEffect.resize(4);
    auto* effect = engine::GameObject::New("Effect3")->AddComponent<ImageAnimate>();
    effect->spriteList = {engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4)),
                          engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4))};
    game->listTouchEffect[3] = engine::Ref<ImageAnimate>(effect);
  }

  // A shown player's note on `lane` at world `at`, as the spawner makes it.
  BoxBase* Note(int lane, bool isLong, engine::Vec3 at) {
    engine::GameObject* made =
        engine::Instantiate(isLong ? *game->boxSquareLongPrefab : *game->boxSquarePrefab, game->boxsContainer->transform());
    made->SetActive(true);
    auto* box = made->GetComponent<BoxBase>();
    box->SetInfo(game);
    box->initBox(1, 0, {0, 0, 0}, lane, 0, false, true, "", 0, 5, 0);
    box->setScaleBox(isLong ? 4.0f : 1.0f);
    box->transform()->set_position(at);
    return box;
  }

  // The objects under `parent` other than `except`, shown or not.
  static std::vector<engine::GameObject*> OthersUnder(engine::Transform* parent, const engine::GameObject* except) {
    std::vector<engine::GameObject*> found;
    for (int i = 0; i < parent->childCount(); ++i) {
      engine::GameObject* child = parent->GetChild(i)->gameObject();
      if (child != except) found.push_back(child);
    }
    return found;
  }

  // Runs frames until `ended` (at most 20 s) and sorts their real time by
  // the time scale they ran at; the bar's redraws from here while slow.
  ReplayTiming Measure(engine::testing::HeadlessEngine& app, const std::function<bool()>& ended) {
    ReplayTiming timing;
    const int redrawsBefore = bar->redraws;
    int slowFrames = 0, normalFrames = 0;
    for (int frame = 0; frame < 1200 && !ended(); ++frame) {
      if (engine::Time::timeScale() == 0.5f) {
        ++slowFrames;
        timing.redrawsInSlowStep = bar->redraws - redrawsBefore;
      } else {
        ++normalFrames;
      }
      app.RunFrame();
    }
    timing.finished = ended();
    timing.slowSeconds = slowFrames * kFrame;
    timing.normalSeconds = normalFrames * kFrame;
    return timing;
  }

  // PreGameOver on the controller with a callback that notes the bar's
  // redraws, measured to the callback.
  ReplayTiming Replay(engine::testing::HeadlessEngine& app) {
    bool called = false;
    int redrawsAtCall = -1;
    screen->PreGameOver([&] {
      called = true;
      redrawsAtCall = bar->redraws;
    });
    ReplayTiming timing = Measure(app, [&] { return called; });
    timing.redrawsAtFinish = redrawsAtCall;
    return timing;
  }

  int MissSounds(engine::testing::HeadlessEngine& app, float* volume = nullptr) const {
    int count = 0;
    for (const auto& shot : app.oneShots())
      if (shot.clipName == PreGameOverController::kMissSound) {
        ++count;
        if (volume) *volume = shot.volume;
      }
    return count;
  }

  PreGameOverController* screen = nullptr;
  MissRecordingPlayer* player = nullptr;
  RedrawCountingBar* bar = nullptr;
};

}  // namespace hud_test
