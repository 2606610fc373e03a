/*
 * Forwards static calls to the current world's TweenManager, and builds text and delayed-call
 * tweens that reach it through Start. The manager is looked up on each call, so nothing here holds
 * on to a world; with none, the calls return 0, false or an empty handle.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TextTween.h"

namespace engine {

int Tweens::KillById(const TweenId& id, bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->KillById(id, complete) : 0;
}
int Tweens::KillByTarget(const Object* target, bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->KillByTarget(target, complete) : 0;
}
int Tweens::CompleteById(const TweenId& id) {
  TweenManager* m = TweenManager::Current();
  return m ? m->CompleteById(id) : 0;
}
int Tweens::KillAll(bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->KillAll(complete) : 0;
}
int Tweens::PauseById(const TweenId& id) {
  TweenManager* m = TweenManager::Current();
  return m ? m->PauseById(id) : 0;
}
int Tweens::PlayById(const TweenId& id) {
  TweenManager* m = TweenManager::Current();
  return m ? m->PlayById(id) : 0;
}
bool Tweens::IsTweening(const Object* target) {
  TweenManager* m = TweenManager::Current();
  return m && m->IsTweening(target);
}
bool Tweens::IsTweeningId(const TweenId& id) {
  TweenManager* m = TweenManager::Current();
  return m && m->IsTweeningId(id);
}
int Tweens::ActiveCount() {
  TweenManager* m = TweenManager::Current();
  return m ? m->activeCount() : 0;
}

namespace tweening {
Tween Start(std::shared_ptr<TweenCore> tween, const Object* target) {
  TweenManager* m = TweenManager::Current();
  if (!m || !tween) return Tween();
  // A null target changes nothing, so a target set on the tween before this call is kept.
  if (target) tween->SetTarget(target);
  m->Add(tween);
  return Tween(std::move(tween));
}
}  // namespace tweening

Tween DoTypeText(std::function<void(const std::string&)> setter, std::string_view text, float duration) {
  return tweening::Start(tweening::MakeTween<tweening::TextTween>(std::move(setter), text, duration), nullptr);
}

Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
  auto call = tweening::MakeTween<tweening::CallbackTween>(std::move(callback));
  // The wait is the tween's delay, which its position must reach before Goto starts it. With 0.5
  // seconds and frames of 0.25, a first step in the frame of the call adds 0, and the second step
  // after that one reaches 0.5.
  call->delay = seconds > 0 ? seconds : 0;
  call->unscaled = unscaled;
  call->ease = Ease::Linear;
  return tweening::Start(std::move(call), nullptr);
}

}  // namespace engine
