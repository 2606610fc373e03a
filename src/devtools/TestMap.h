#pragma once
// TestMap: a developer test scene's stage, played instead of the song's own
// (`Instance`, the one created last; there may be none, and a destroyed one
// counts as none). While it holds a stage, the game controller's stage
// loading takes that stage and logs "TestMap: forcing stage <name>": a
// stage without a parent (a template's stand-in) is copied into the game
// scene, one placed under a parent is used as it is. Only the developer
// scene "TestMap" and test fixtures make one. It reaches the game through
// GameController::forcedStage, filled when a TestMap wakes and cleared when
// the current one goes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedHook.h"

#include "gameplay/MapData.h"

class TestMap : public engine::Component {
  ENGINE_COMPONENT(TestMap)

 public:
  static inline engine::Ref<TestMap> Instance;

  engine::Ref<MapData> mapData;

  // A new empty stage named `name`, held by a new TestMap so the next game
  // scene plays it; both are kept across scene loads, the stage inactive
  // until the game takes it. Its chart and music are the caller's to set.
  static MapData* HoldNewStage(const std::string& name);

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override { map.Remap(mapData); }

 private:
  engine::ScopedHook<MapData*()> forcedStage_;
};
