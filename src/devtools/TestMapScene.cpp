/*
 * Builds the ordinary game scene, then adds a TestMap holding the default stage from the template
 * resource; Register passes this builder to the scene registry.
 */
#include "devtools/TestMapScene.h"

#include "catalogue/CatalogueContent.h"
#include "catalogue/TemplateObjects.h"
#include "devtools/TestMap.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/GameScene.h"

namespace {

void Build() {
  GameScene::Build();
  // Made before the stage is looked up: if the lookup fails, the holder stays in the scene with no
  // stage assigned.
  auto* holder = engine::GameObject::New(TestMapScene::kName)->AddComponent<TestMap>();
  // The template's stand-in has no parent, so the game plays a copy of it.
  const auto stage = engine::Resources::Load<engine::Template>(CatalogueContent::kDefaultMapPath);
  engine::GameObject* object = TemplateObjects::Get(stage);
  MapData* map = object ? object->GetComponent<MapData>() : nullptr;
  if (!map) {
    engine::Log::Error(std::string("TestMap: no stage ") + CatalogueContent::kDefaultMapPath);
    return;
  }
  holder->mapData = engine::Ref<MapData>(map);
}

}  // namespace

void TestMapScene::Register() { engine::SceneRegistry::Register(kName, Build); }
