/*
 * Keeps a static reference to the newest button pair and shows or hides each half on request.
 */
#include "gameplay/TapAreaGroupButton.h"

#include "engine/core/World.h"
#include "util/SceneObjectUtil.h"

namespace {
// Initialising this constant is what registers the hook that empties `ins`; the bool only gives
// the call a place to run.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { TapAreaGroupButton::ins = engine::Ref<TapAreaGroupButton>(); });
  return true;
}();

}  // namespace

void TapAreaGroupButton::Awake() {
  ins = engine::Ref<TapAreaGroupButton>(this);
  SetGroupLeftActive(false);
  SetGroupRightActive(false);
}

void TapAreaGroupButton::SetGroupLeftActive(bool active) { SetShown(groupButtonLeft, active); }

void TapAreaGroupButton::SetGroupRightActive(bool active) { SetShown(groupButtonRight, active); }

void TapAreaGroupButton::RemapReferences(const engine::CloneMap& map) {
  map.Remap(groupButtonLeft);
  map.Remap(groupButtonRight);
}
