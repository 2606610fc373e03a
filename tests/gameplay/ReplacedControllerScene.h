#pragma once
// The game scene's own builder registered under `name` with its controller
// replaced by a copy of the subclass `Controller` (made from the built one,
// before any hook runs), so a test plays the real scene through a probe.
#include <string>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"

namespace gameplay_test {

template <class Controller>
void RegisterGameSceneWith(const std::string& name) {
  engine::SceneRegistry::Register(name, [] {
    GameScene::Build();
    GameController* built = engine::FindObjectOfType<GameController>(true);
    engine::GameObject* root = built->gameObject();
    auto* replacement = root->AddComponent<Controller>(*built);
    root->GetComponent<GameStatic>()->gameController = engine::Ref<GameController>(replacement);
    engine::DestroyImmediate(built);
  });
}

}  // namespace gameplay_test
