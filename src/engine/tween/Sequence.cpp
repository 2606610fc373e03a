/*
 * Forwards the chainable builder calls of a Sequence handle to the SequenceCore it shares, where
 * placement and playback are worked out. On an empty handle each builder call does nothing and
 * still returns the handle, so a chain needs no checks. Callbacks travel the same road as tweens,
 * wrapped as tweens of zero length.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TextTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// Having no length, a callback appended to a 2 second sequence sits at 2 and leaves the length at
// 2.
std::shared_ptr<tweening::TweenCore> Callback(std::function<void()> fn) {
  return tweening::MakeTween<tweening::CallbackTween>(std::move(fn));
}
}  // namespace

// Taking a SequenceCore, not any TweenCore, is what lets seq() downcast with a plain static_cast.
Sequence::Sequence(std::shared_ptr<tweening::SequenceCore> core) : TweenControls(std::move(core)) {}

Sequence& Sequence::Append(const Tween& tween) {
  if (seq()) seq()->Append(tween.core());
  return *this;
}
Sequence& Sequence::Append(const Sequence& sequence) { return Append(sequence.AsTween()); }

Sequence& Sequence::Join(const Tween& tween) {
  if (seq()) seq()->Join(tween.core());
  return *this;
}
Sequence& Sequence::Join(const Sequence& sequence) { return Join(sequence.AsTween()); }

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
  if (seq()) seq()->Insert(atTime, tween.core());
  return *this;
}
Sequence& Sequence::Insert(float atTime, const Sequence& sequence) { return Insert(atTime, sequence.AsTween()); }

Sequence& Sequence::Prepend(const Tween& tween) {
  if (seq()) seq()->Prepend(tween.core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (seq()) seq()->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (seq()) seq()->PrependInterval(seconds);
  return *this;
}

// The callback counts as the last tween placed, so a Join after it starts at the callback's time.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (seq()) seq()->Append(Callback(std::move(callback)));
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (seq()) seq()->Insert(atTime, Callback(std::move(callback)));
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
  if (seq()) seq()->Prepend(Callback(std::move(callback)));
  return *this;
}

Sequence NewSequence() {
  TweenManager* manager = TweenManager::Current();
  if (!manager) return Sequence();
  auto core = tweening::MakeTween<tweening::SequenceCore>();
  // The manager gets the core while it is still empty; the builder calls then fill that same
  // shared core.
  manager->Add(core);
  return Sequence(core);
}

}  // namespace engine
