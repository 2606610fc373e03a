#pragma once
// SequenceCore: a timeline of tweens (and callbacks) placed at set times.
//
// The sequence owns the playhead of everything placed in it: each step it
// moves every tween whose span the playhead crosses, in order of start time
// (ties in the order they were added), so tweens placed at the same time run
// in parallel. Tweens inside play one loop when their own loop count is
// endless, and their pause and time-scale settings are ignored. A sequence
// loop of the Restart kind rewinds what it holds to the start values and
// plays it again (callbacks fire again); Yoyo plays the timeline backwards
// on odd loops (backwards passes fire no callbacks); Incremental is played as
// Restart. The sequence's own timeline is linear (its ease is not used).
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tweening {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Placement. `at` is seconds from the sequence's start.
  void Insert(double at, std::shared_ptr<TweenCore> tween);
  void Append(std::shared_ptr<TweenCore> tween) { Insert(length_, std::move(tween)); }
  // At the start of the last tween placed (or 0).
  void Join(std::shared_ptr<TweenCore> tween) { Insert(lastStart_, std::move(tween)); }
  // Moves everything already placed later by the tween's length, and puts it first.
  void Prepend(std::shared_ptr<TweenCore> tween);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);

  double length() const { return length_; }
  void Rewind() override;
  void ResetPlayhead() override;
  bool Targets(const HandleId& handle) const override;

 protected:
  void Render(double local, int64_t loop, bool end, bool callbacks) override;
  void OnFinished() override;

 private:
  struct Entry {
    double start;
    std::shared_ptr<TweenCore> tween;
  };
  // Timeline position of (loop, local): reversed on a yoyo's odd loops.
  double Timeline(int64_t loop, double local) const;
  void MoveTimeline(double from, double to, bool callbacks);
  void RewindAll();
  void Adopt(TweenCore& tween);
  void Reorder();

  // In recycled blocks, as the sequence itself: building a sequence in a
  // warm frame allocates nothing.
  std::vector<Entry, RecycledAllocator<Entry>> entries_;    // in the order they were added
  std::vector<size_t, RecycledAllocator<size_t>> byStart_;  // indices by start time, stable
  double length_ = 0;
  double lastStart_ = 0;
  bool playing_ = false;  // the playhead has been placed at least once
  int64_t curLoop_ = 0;
  double curLocal_ = 0;
};

}  // namespace engine::tweening
