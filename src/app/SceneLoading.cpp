#include "app/SceneLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"

engine::Ref<SceneLoading>& SceneLoading::Stored() {
  static engine::Ref<SceneLoading> instance;  // reads empty in a new world
  return instance;
}

SceneLoading* SceneLoading::Instance() {
  if (Stored()) return Stored().get();
  engine::GameObject* object = nullptr;
  if (auto canvas = engine::Resources::Load<engine::Template>("SceneLoadingCanvas")) {
    object = engine::Instantiate(*canvas);
  } else {
    object = engine::World::Current()->BuildWithHooksHeld([] {
      engine::GameObject* bare = engine::GameObject::New("SceneLoading");
      auto* overlay = bare->AddComponent<SceneLoading>();
      overlay->loadingText = engine::GameObject::NewUI("LoadingText", bare->transform())->AddComponent<engine::Text>();
      return bare;
    });
  }
  if (!object) return nullptr;
  engine::DontDestroyOnLoad(object);
  if (!Stored()) Stored() = engine::Ref<SceneLoading>(object->GetComponentInChildren<SceneLoading>(true));
  return Stored().get();
}

void SceneLoading::Awake() {
  if (!Stored()) Stored() = engine::Ref<SceneLoading>(this);
}

void SceneLoading::ShowCustomLoadingText(const std::string& text) {
  hasCustomText = true;
  if (engine::Text* label = loadingText.get()) label->text = text;
}

std::string SceneLoading::shownText() const {
  const engine::Text* label = loadingText.get();
  return label ? label->text : std::string();
}
