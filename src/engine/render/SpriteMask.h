#pragma once
// SpriteMask: a rectangle that frames what the sprites of its scene show.
//
// The mask is the world rectangle `size` (world units) centred on its
// object's position, scaled by the object's world scale (rotation is not
// taken); it is never drawn itself. A sprite renderer whose maskInteraction
// is VisibleInsideMask is drawn clipped to the screen rectangle that the
// drawing camera shows of its scene's active mask; VisibleOutsideMask is
// drawn only outside that rectangle. In a scene without an active mask both
// kinds are drawn unclipped, so content made to be masked still shows where
// nothing frames it.
//
// A scene's active mask is its first mask (in creation order) that is
// enabled on an object active in the hierarchy.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteMask : public Component {
  ENGINE_COMPONENT(SpriteMask)

 public:
  SpriteMask();
  SpriteMask(const SpriteMask& other);

  Vec2 size{1, 1};

  // The framed rectangle in world units (x, y = minimum corner).
  Rect worldRect() const;
  // The bounding rectangle, in screen pixels, of what `camera` shows of it.
  Rect ScreenRect(const Camera& camera) const;
};

}  // namespace engine
