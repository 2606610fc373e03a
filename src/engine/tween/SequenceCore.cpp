/*
 * Places tweens on one timeline and drives them by moving a playhead over it. Placement fills
 * entries_ and keeps byStart_, a list of indices into it, sorted by start time. Render turns a
 * loop number and local time into timeline positions, and MoveTimeline then steps the entries in
 * that order, forwards or backwards. length_ is kept apart from the entries so that intervals can
 * lengthen the timeline without a tween, and it is copied to duration after each change.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <numeric>

namespace engine::tweening {
namespace {
// A step that crosses more loops than this (a tiny loop on a long frame)
// plays only the last of them, with the ones between skipped.
constexpr int64_t kMaxReplayedLoops = 64;
}  // namespace

void SequenceCore::Adopt(TweenCore& tween) {
  tween.nested = true;
  tween.paused = false;
}

// Needed whenever indices or starts change in bulk. The stable sort keeps entries with equal
// starts in index order, so a zero-length tween just prepended still runs before others at 0.
void SequenceCore::Reorder() {
  byStart_.resize(entries_.size());
  std::iota(byStart_.begin(), byStart_.end(), size_t{0});
  std::stable_sort(byStart_.begin(), byStart_.end(),
                   [&](size_t a, size_t b) { return entries_[a].start < entries_[b].start; });
  duration = length_;
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
  // Null, the sequence itself and finished tweens are ignored, leaving the length and the last
  // start as they were.
  if (!tween || tween.get() == this || tween->finished()) return;
  at = std::max(at, 0.0);
  Adopt(*tween);
  // Read before the move below empties the pointer. The length is taken once, here, so lengthening
  // the tween later does not extend length_.
  double span = tween->FullLength();
  entries_.push_back({at, std::move(tween)});
  lastStart_ = at;
  // Only a tween that reaches past the end lengthens the sequence: in one of length 1, a 0.2 tween
  // at 0.5 leaves 1, while a 1.0 tween there gives 1.5.
  length_ = std::max(length_, at + span);
  // After every entry that starts at or before it, so ties keep the order
  // they were added in; no re-sort, as a sequence is often built of many
  // inserts while a game plays.
  const auto place = std::upper_bound(byStart_.begin(), byStart_.end(), at,
                                      [&](double start, size_t index) { return start < entries_[index].start; });
  byStart_.insert(place, entries_.size() - 1);
  duration = length_;
}

void SequenceCore::Prepend(std::shared_ptr<TweenCore> tween) {
  if (!tween || tween.get() == this || tween->finished()) return;
  Adopt(*tween);
  double span = tween->FullLength();
  for (Entry& e : entries_) e.start += span;
  // Going in at the front shifts every index held in byStart_, hence the full Reorder below.
  entries_.insert(entries_.begin(), Entry{0, std::move(tween)});
  lastStart_ = 0;
  length_ += span;
  Reorder();
}

// lastStart_ stays put, so a Join after an interval still lines up with the last tween, not with
// the gap.
void SequenceCore::AppendInterval(double seconds) {
  length_ += std::max(seconds, 0.0);
  Reorder();
}

void SequenceCore::PrependInterval(double seconds) {
  seconds = std::max(seconds, 0.0);
  for (Entry& e : entries_) e.start += seconds;
  lastStart_ += seconds;
  length_ += seconds;
  Reorder();
}

bool SequenceCore::Targets(const HandleId& handle) const {
  if (HasTarget(handle)) return true;
  for (const Entry& e : entries_)
    if (!e.tween->finished() && e.tween->Targets(handle)) return true;
  return false;
}

double SequenceCore::Timeline(int64_t loop, double local) const {
  // With a length of 2, local 0.5 in loop 1 of a yoyo is position 1.5, moving towards 0.
  return (loopType == LoopType::Yoyo && loop % 2 == 1) ? length_ - local : local;
}

void SequenceCore::MoveTimeline(double from, double to, bool callbacks) {
  if (to >= from) {
    for (size_t index : byStart_) {
      // A callback run by Goto may end this sequence, so the flag is tested again before each
      // entry.
      if (finished_) return;
      const Entry& e = entries_[index];
      TweenCore& t = *e.tween;
      if (t.finished() || to < e.start) continue;
      double span = t.FullLength();
      // Both tests are needed: a tween that was at its end but lay ahead of this move's start must
      // still be stepped.
      if (t.atEnd() && from >= e.start + span) continue;  // done before this move
      t.Goto(std::min(to - e.start, span), callbacks);
    }
  } else {
    // Latest start first, so where two tweens write the same property the earlier one has the last
    // word on the way back.
    for (auto it = byStart_.rbegin(); it != byStart_.rend(); ++it) {
      if (finished_) return;
      const Entry& e = entries_[*it];
      TweenCore& t = *e.tween;
      if (t.finished() || !t.started() || from < e.start) continue;
      if (to <= e.start) {
        t.Rewind();
      } else {
        t.Goto(to - e.start, false);
      }
    }
  }
}

void SequenceCore::RewindAll() {
  for (auto it = byStart_.rbegin(); it != byStart_.rend(); ++it) entries_[*it].tween->Rewind();
}

void SequenceCore::Render(double local, int64_t loop, bool /*end*/, bool callbacks) {
  if (!playing_) {
    playing_ = true;
    curLoop_ = 0;
    curLocal_ = 0;
    // A zero-length move still counts as forward, which is how callbacks placed at 0 get to fire.
    MoveTimeline(0, 0, callbacks);  // what starts at 0 starts now
    if (finished_) return;
  }
  if (loop < curLoop_) {  // moved back into an earlier loop: replay silently from the start
    RewindAll();
    curLoop_ = 0;
    curLocal_ = 0;
    callbacks = false;
  }
  if (loop == curLoop_) {
    MoveTimeline(Timeline(curLoop_, curLocal_), Timeline(loop, local), callbacks);
  } else {
    // Finishes the current loop before entering the next, so end values are written and late
    // callbacks fire even when one step skips past them.
    MoveTimeline(Timeline(curLoop_, curLocal_), Timeline(curLoop_, length_), callbacks);
    int64_t first = curLoop_ + 1;
    // From loop 0, a step to loop 64 replays 1 to 64, while a step to 65 plays only 65.
    if (loop - curLoop_ > kMaxReplayedLoops) {
      first = loop;
      // A yoyo does not rewind between loops, so the playhead is first put silently where the loop
      // before the target ends.
      if (loopType == LoopType::Yoyo) MoveTimeline(Timeline(curLoop_, length_), Timeline(first - 1, length_), false);
    }
    for (int64_t k = first; k <= loop && !finished_; ++k) {
      if (loopType != LoopType::Yoyo) RewindAll();
      MoveTimeline(Timeline(k, 0), Timeline(k, k == loop ? local : length_), callbacks);
    }
  }
  curLoop_ = loop;
  curLocal_ = local;
}

void SequenceCore::Rewind() {
  if (finished_) return;
  RewindAll();
  curLoop_ = 0;
  curLocal_ = 0;
  // Makes the next Render place the playhead afresh and start whatever sits at 0.
  playing_ = false;
  position_ = 0;
  atEnd_ = false;
  lastLoop_ = 0;
}

// Unlike Rewind, this calls ResetPlayhead on the entries and not Rewind, going through finished
// ones too.
void SequenceCore::ResetPlayhead() {
  TweenCore::ResetPlayhead();
  for (Entry& e : entries_) e.tween->ResetPlayhead();
  curLoop_ = 0;
  curLocal_ = 0;
  playing_ = false;
}

void SequenceCore::OnFinished() {
  for (Entry& e : entries_) e.tween->Kill(false);
}

}  // namespace engine::tweening
