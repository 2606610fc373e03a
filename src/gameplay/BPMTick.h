#pragma once
// BPMTick: a beat clock on scaled game time. Every frame it works out
// timePerBeat = 60 / bpm again, adds the frame's scaled time to its elapsed
// time and, when the elapsed time passes timePerBeat x the beat count, sets
// the beat count to floor(elapsed / timePerBeat) + 1 and ticks once. So the
// first frame that moves time ticks, and a long frame gives one tick, never
// several: beats passed over are not made up.
//
// A tick calls Tick(bpm) on the first IBeatTickListener of every listed
// object that is alive and active itself (activeSelf), in list order; other
// entries are skipped and stay listed. A bpm of 0 or below never ticks.
//
// The music clock of the gameplay core derives from this class and feeds
// AdvanceTo with the song's playing time instead of the frame time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BPMTick : public engine::Component {
  ENGINE_COMPONENT(BPMTick)

 public:
  int bpm = 120;
  float timePerBeat = 0.5f;  // seconds; recomputed as 60 / bpm every frame
  std::vector<engine::Ref<engine::GameObject>> listTick;

  // Appends an object that is alive, carries an IBeatTickListener and is not
  // listed yet; anything else is ignored.
  void Add(const engine::Ref<engine::GameObject>& object);
  // Removes an object that is alive and carries an IBeatTickListener.
  void Remove(const engine::Ref<engine::GameObject>& object);
  // Add for each object, in order.
  void AddRange(const std::vector<engine::Ref<engine::GameObject>>& objects);

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // Sets the clock's time to `elapsed` seconds and ticks when a new beat
  // has begun (at most once per call).
  void AdvanceTo(double elapsed);
  // One tick of every listed, active listener.
  void TickListeners();

  double elapsedTime = 0;
  int beatCount = 0;

 private:
  std::vector<engine::Ref<engine::GameObject>> tickSnapshot;  // refilled on each tick
};
