#pragma once
// Tween shortcuts for the drawing module: sprite colour and alpha, camera size.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace engine {

Tween DoColor(SpriteRenderer* renderer, Color to, float duration);
// Alpha only; red, green and blue keep what they hold at each step.
Tween DoFade(SpriteRenderer* renderer, float toAlpha, float duration);
Tween DoOrthoSize(Camera* camera, float to, float duration);
// The alpha of the renderer's own material (Renderable::material); red,
// green and blue keep what they hold.
Tween DoMaterialFade(Renderable* renderer, float toAlpha, float duration);
// The whole colour of the renderer's own material.
Tween DoMaterialColor(Renderable* renderer, Color to, float duration);

}  // namespace engine
