/*
 * Keeps the list of a world's top-level tweens, moves them on from a stage hook, and finds them by
 * id or target. Step passes over finished and nested tweens and removes them only after its loop,
 * so indexes hold while it runs. The calls that kill or complete tweens first collect the matches
 * and then act on them, since the callbacks they run may call Add and grow the list.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {
  hook_ = world_.AddStageHook(FrameStage::PostLateUpdate, [this] { Step(); }, 0);
}

// Members are destroyed in reverse order of declaration, so hook_ would outlast tweens_; resetting
// it here lets go of the hook while the list still exists.
TweenManager::~TweenManager() { hook_.reset(); }

namespace tweening {
int64_t CurrentFrame() {
  World* w = World::Current();
  return w ? w->time().frameCount : 0;
}
}  // namespace tweening

TweenManager* TweenManager::Current() {
  World* w = World::Current();
  return w ? &w->Service<TweenManager>() : nullptr;
}

void TweenManager::Add(std::shared_ptr<tweening::TweenCore> tween) {
  if (!tween) return;
  tween->createdFrame = world_.time().frameCount;
  tweens_.push_back(std::move(tween));
}

void TweenManager::Step() {
  const TimeState& time = world_.time();
  // By index: callbacks may add tweens, which join this step.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // A copy, not a reference: an Add from a callback may reallocate the vector, and the tween
    // must stay alive until its step returns.
    std::shared_ptr<tweening::TweenCore> t = tweens_[i];
    if (t->finished() || t->nested) continue;
    if (t->paused) {
      // Nothing can play a paused tween on a target that is gone: it goes
      // now rather than stay listed (and stepped past) for ever.
      if (!t->TargetAlive()) t->Kill(false);
      continue;
    }
    double dt = t->unscaled ? time.unscaledDeltaTime : time.deltaTime;
    if (!t->stepped) {
      t->stepped = true;
      // A tween made and stepped in frame 10 moves by 0 there and by the full delta in frame 11.
      // One that was paused until a later frame gets the full delta on its first step.
      if (t->createdFrame == time.frameCount) dt = 0;
    }
    t->Advance(dt);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->finished() || t->nested; });
}

std::vector<std::shared_ptr<tweening::TweenCore>> TweenManager::Matching(const Match& match) const {
  std::vector<std::shared_ptr<tweening::TweenCore>> out;
  for (const auto& t : tweens_)
    if (!t->finished() && !t->nested && match(*t)) out.push_back(t);
  return out;
}

int TweenManager::KillMatching(const Match& match, bool complete) {
  // Matched first and killed after: a kill's callbacks may add tweens.
  std::vector<std::shared_ptr<tweening::TweenCore>> found = std::move(killing_);
  // The member's list has been moved out, so a KillMatching started by a callback finds killing_
  // empty and cannot disturb this one.
  found.clear();
  for (const auto& t : tweens_)
    if (!t->finished() && !t->nested && match(*t)) found.push_back(t);
  for (auto& t : found) t->Kill(complete);
  const int count = static_cast<int>(found.size());
  found.clear();
  // A kill started by a callback may already have put its own buffer back; the larger of the two
  // is kept.
  if (found.capacity() > killing_.capacity()) killing_ = std::move(found);
  return count;
}

int TweenManager::KillById(const TweenId& id, bool complete) {
  if (id.empty()) return 0;
  return KillMatching([&](const tweening::TweenCore& t) { return t.id == id; }, complete);
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
  if (!target) return 0;
  HandleId handle = target->handle();
  TweenId asId(target);
  return KillMatching([&](const tweening::TweenCore& t) { return t.HasTarget(handle) || t.id == asId; }, complete);
}

int TweenManager::CompleteById(const TweenId& id) {
  if (id.empty()) return 0;
  auto found = Matching([&](const tweening::TweenCore& t) { return t.id == id; });
  for (auto& t : found) t->Complete();
  return static_cast<int>(found.size());
}

int TweenManager::KillAll(bool complete) {
  auto found = Matching([](const tweening::TweenCore&) { return true; });
  for (auto& t : found) t->Kill(complete);
  return static_cast<int>(found.size());
}

int TweenManager::PauseById(const TweenId& id) {
  if (id.empty()) return 0;
  auto found = Matching([&](const tweening::TweenCore& t) { return t.id == id; });
  for (auto& t : found) t->paused = true;
  return static_cast<int>(found.size());
}

int TweenManager::PlayById(const TweenId& id) {
  if (id.empty()) return 0;
  auto found = Matching([&](const tweening::TweenCore& t) { return t.id == id; });
  for (auto& t : found) t->paused = false;
  return static_cast<int>(found.size());
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  HandleId handle = target->handle();
  TweenId asId(target);
  // Targets is virtual, so a sequence can answer for the tweens it holds, while KillByTarget asks
  // HasTarget, which looks at a tween's own target only.
  return !Matching([&](const tweening::TweenCore& t) { return t.Targets(handle) || t.id == asId; }).empty();
}

bool TweenManager::IsTweeningId(const TweenId& id) const {
  if (id.empty()) return false;
  return !Matching([&](const tweening::TweenCore& t) { return t.id == id; }).empty();
}

int TweenManager::activeCount() const {
  return static_cast<int>(Matching([](const tweening::TweenCore&) { return true; }).size());
}

}  // namespace engine
