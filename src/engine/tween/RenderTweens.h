#pragma once
// Tween shortcuts for the drawing module: sprite colour and alpha, camera size.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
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
// The colour of a shared material: every renderer drawn with it changes
// together. The tween holds the material weakly and ends writing nothing
// once no one else holds it.
Tween DoColor(const std::shared_ptr<Material>& material, Color to, float duration);

}  // namespace engine
