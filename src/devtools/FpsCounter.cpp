#include "devtools/FpsCounter.h"

#include "engine/core/GameObject.h"

void FpsCounter::Awake() { ins = engine::Ref<FpsCounter>(this); }

void FpsCounter::ShowFPS(bool show) {
  engine::GameObject* shown = fpsText ? fpsText->gameObject() : gameObject();
  shown->SetActive(show);
}

void FpsCounter::RemapReferences(const engine::CloneMap& map) { map.Remap(fpsText); }
