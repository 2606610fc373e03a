#pragma once
// Sequence: a handle to a timeline of tweens (see SequenceCore for how it
// plays). A tween placed in a sequence is controlled by it from then on:
// the sequence starts, loops, pauses and kills it.
//
//   Sequence s = NewSequence();
//   s.Append(DoScale(t, 1.3f, 0.15f)).Append(DoScale(t, 1.0f, 0.15f)).SetLoops(5);
//   s.Insert(0.5f, DoFade(image, 0, 0.2f));          // runs alongside
//   s.AppendInterval(1).AppendCallback([] { ... });
#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<tweening::SequenceCore> core);

  // At the end of what is placed so far.
  Sequence& Append(const Tween& tween);
  Sequence& Append(const Sequence& sequence);
  // At the start time of the last tween placed.
  Sequence& Join(const Tween& tween);
  Sequence& Join(const Sequence& sequence);
  // At `atTime` seconds from the sequence's start.
  Sequence& Insert(float atTime, const Tween& tween);
  Sequence& Insert(float atTime, const Sequence& sequence);
  // First, moving everything placed so far later by the tween's length.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atTime, std::function<void()> callback);
  Sequence& PrependCallback(std::function<void()> callback);

  // This sequence as a plain tween handle.
  Tween AsTween() const { return Tween(core_); }
  operator Tween() const { return AsTween(); }

 private:
  tweening::SequenceCore* seq() const { return static_cast<tweening::SequenceCore*>(core_.get()); }
};

// A new, empty sequence in the current world (empty handle without a world).
Sequence NewSequence();

}  // namespace engine
