#pragma once
// RoundRingEffect: the ring shown at every scored landing, a sprite
// renderer on its object that Init tints with the theme colour. Each time
// it is shown it starts again from nothing at full opacity, grows to scale
// `kEndScale` and fades out over `time` seconds; on the first frame after
// `time` seconds it goes back to the pool it came from (hidden), so a ring
// is returned once per showing. Its growth and fade are made the first
// time it shows and replayed at every later showing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Skipstone {

class Pool;

class RoundRingEffect : public engine::Component {
  ENGINE_COMPONENT(RoundRingEffect)

 public:
  static constexpr float kEndScale = 7;

  float time = 3;
  engine::Ref<Pool> pool;
  float elapsed = 0;

  // Keeps the pool to return to and tints the ring with `color`.
  void Init(Pool* from, engine::Color color);
  void ReturnToPool();

  // The growth kept across showings (empty before the first).
  const engine::Tween& growth() const { return grow_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Back to nothing at full opacity, the clock at 0.
  void Restart();
  // Plays the growth and the fade from the start, made on first use.
  void Play();

  // Kept across showings; a copy made from this ring starts with none.
  engine::Tween grow_;
  engine::Tween fade_;
};

}  // namespace Skipstone
