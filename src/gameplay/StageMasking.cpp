/*
 * Sets the mask interaction or the render layer on the components found under a stage at the
 * moment of the call, so sprites or videos added later need another call.
 */
#include "gameplay/StageMasking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoPlayer.h"

void StageMasking::ShowSpritesInsideMask(engine::GameObject& stage) {
  for (auto* sprite : stage.GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
}

void StageMasking::MoveVideosToLayer(engine::GameObject& stage, int layer) {
  for (auto* video : stage.GetComponentsInChildren<engine::VideoPlayer>(true)) {
    engine::Transform* object = video->transform();
    object->gameObject()->set_layer(layer);
    // One level down only: the loop does not visit deeper descendants.
    for (int i = 0; i < object->childCount(); ++i) object->GetChild(i)->gameObject()->set_layer(layer);
  }
}
