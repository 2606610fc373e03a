/*
 * Answers the player's touch by leaving a timed effect behind and removing the star's own object.
 */
#include "modes/skipstone/Star.h"

#include "engine/core/Objects.h"

namespace Skipstone {

void Star::OnTriggerEnter(engine::Component& other) {
  if (!other.gameObject() || !other.gameObject()->CompareTag(kPlayerTag)) return;
  if (collectedEffect) {
    engine::GameObject* burst = engine::Instantiate(*collectedEffect);
    burst->transform()->set_position(transform()->position());
    burst->transform()->set_eulerAngles({-90, 0, 0});
    // The burst is a separate object with its own timer, so it outlasts the star destroyed below.
    engine::Destroy(burst, kEffectSeconds);
  }
  engine::Destroy(gameObject());
}

void Star::RemapReferences(const engine::CloneMap& map) { map.Remap(collectedEffect); }

}  // namespace Skipstone
