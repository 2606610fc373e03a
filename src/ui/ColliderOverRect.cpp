/*
 * Resizes a box collider to cover a UI rectangle, by carrying two opposite screen corners into the
 * collider's local space.
 */
#include "ui/ColliderOverRect.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

void ColliderOverRect::Fit() {
  engine::RectTransform* rect = target.get();
  engine::BoxCollider2D* box = collider.get();
  engine::Camera* camera = engine::Camera::main();
  if (!rect || !box || !camera) return;
  const engine::Rect screen = engine::RectTransformUtility::ScreenRect(rect);
  engine::Transform* at = box->transform();
  const float depth = camera->WorldToScreenPoint(at->position()).z;
  const engine::Vec3 low = at->InverseTransformPoint(camera->ScreenToWorldPoint({screen.x, screen.y, depth}));
  const engine::Vec3 high =
      at->InverseTransformPoint(camera->ScreenToWorldPoint({screen.xMax(), screen.yMax(), depth}));
  // Corners (-2, -1) and (4, 3) give offset (1, 1) and size (6, 4). The absolute values keep the
  // size positive when a negative scale swaps the corners.
  box->offset = {(low.x + high.x) / 2, (low.y + high.y) / 2};
  box->size = {std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
}
