#pragma once
// TouchEffect: the component of a hit-effect template. `id` names its kind,
// `time` is how long a shown effect stays before it goes back to its pool.
// Play colours the particle splash with the lane's colour and fires the
// lane's trigger; SetEffectDirection mirrors the splash vertically.
//
// A shown effect goes back to its pool by a timer it keeps (ReturnAfter),
// counted in game time by its own frame step, so showing one starts no
// routine; it goes back without being deactivated.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "ui/DoTrigger.h"

class GameObjectPool;

class TouchEffect : public engine::Component {
  ENGINE_COMPONENT(TouchEffect)

 public:
  engine::Ref<engine::ParticleSystem> particle;  // may be absent
  std::vector<engine::Color> colorLane;          // start colour by lane
  std::vector<engine::Ref<DoTrigger>> listTrigger;  // fired by lane
  std::string id;
  float time = 0.5f;

  // Without a particle system nothing changes.
  void SetEffectDirection(bool reversed);
  // A lane beyond colorLane keeps the last colour; beyond listTrigger fires
  // nothing.
  void Play(int lane);
  // Puts this object back into `pool` after `seconds` of game time; a new
  // call replaces a running timer.
  void ReturnAfter(std::shared_ptr<GameObjectPool> pool, float seconds);

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<GameObjectPool> returnPool_;
  float returnIn_ = 0;
};
