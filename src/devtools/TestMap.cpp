/*
 * Publishes a held stage to the game controller through a static reference and a scoped hook that
 * Awake fills and OnDestroy empties.
 */
#include "devtools/TestMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "gameplay/GameController.h"
#include "gameplay/StageContent.h"

MapData* TestMap::HoldNewStage(const std::string& name) {
  auto* holder = engine::GameObject::New("TestMap")->AddComponent<TestMap>();
  engine::GameObject* stageObject = engine::GameObject::New(name);
  MapData* stage = StageContent::Fill(*stageObject);
  stageObject->SetActive(false);
  holder->mapData = engine::Ref<MapData>(stage);
  engine::DontDestroyOnLoad(holder);
  engine::DontDestroyOnLoad(stageObject);
  return stage;
}

void TestMap::Awake() {
  Instance = engine::Ref<TestMap>(this);
  // The lambda captures nothing and reads Instance on each call, so a mapData assigned after Awake
  // is still found.
  forcedStage_.Set(GameController::forcedStage, [] { return Instance ? Instance->mapData.get() : nullptr; });
}

void TestMap::OnDestroy() { forcedStage_.reset(); }
