#pragma once
// TouchEffect: the lane splash of a good hit, on an effect template that the
// game controller pools by `id` (templates with one id share one pool).
//
// Play(lane) colours `particle` with the lane's colour and plays the particle
// system of the effect's own object with its children, then fires the
// lane's trigger. Lanes run from 0: one below 0, or at or beyond an array's
// length, is out of that array's range, so a lane beyond colorLane keeps the
// previous play's colour and one beyond listTrigger fires nothing. Without
// `particle` nothing is coloured, turned or played; the trigger still fires.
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
  float time = 1;             // seconds out of the pool per play
  std::string id = "default";  // the pool's key

  void Play(int lane);
  void SetColorId(int lane);
  // Mirrors the splash vertically (scale (1, -1, 1)) or sets it upright.
  void SetEffectDirection(bool flip);
  // Puts this object back into `pool` after `seconds` of game time; a new
  // call replaces a running timer.
  void ReturnAfter(std::shared_ptr<GameObjectPool> pool, float seconds);

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<GameObjectPool> returnPool_;
  float returnIn_ = 0;
};
