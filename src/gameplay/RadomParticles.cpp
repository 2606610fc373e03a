/*
 * Picks one entry of a list at random on creation and activates its object.
 */
#include "gameplay/RadomParticles.h"

#include <random>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "util/RandomUtil.h"

void RadomParticles::Awake() {
  if (gos.empty()) {
    engine::Log::Warning("RadomParticles on " + gameObject()->name() + " has no particle sets");
    return;
  }
  // Both bounds are inclusive. The empty list must have returned by now, since 0 - 1 would wrap to
  // a huge index.
  std::uniform_int_distribution<size_t> pick(0, gos.size() - 1);
  if (engine::GameObject* chosen = gos[pick(RandomUtil::Generator())].get()) chosen->SetActive(true);
}

void RadomParticles::RemapReferences(const engine::CloneMap& map) {
  for (engine::Ref<engine::GameObject>& candidate : gos) map.Remap(candidate);
}
