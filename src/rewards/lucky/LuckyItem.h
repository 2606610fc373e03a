#pragma once
// LuckyItem: the base of every lucky item in a game scene. An item is in
// play from Init until it is taken (OnActivate) or ends; once taken it stays
// activating for info.timeActivating seconds of real time, which keeps
// running while the game is paused, so a pause uses the window up. The first
// frame step after the window runs OnFinishActivating.
//
// `info` is a copy of the generating controller's settings: the controller
// never changes them during a scene, and a copy keeps the item free of a
// pointer into its controller.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "rewards/lucky/LuckyItemInfo.h"

class LuckyItem : public engine::Component {
  ENGINE_COMPONENT(LuckyItem)

 public:
  float offsetTouchX = 2;  // half-size of the touch box, world units
  float offsetTouchY = 2;
  LuckyItemInfo info;
  bool isStarted = false;
  bool isActivated = false;
  float timeStartActivating = 0;

  // Virtual operations, in slot order.
  virtual void OnFinishActivating() {}
  virtual bool CanActivate() { return true; }
  virtual void Init(const LuckyItemInfo& settings);
  virtual void OnActivate();
  void Update() override;
  virtual void End();

  bool IsActivating() const;
  bool IsTouched(engine::Vec3 pos) const;
  bool IsStarted() const { return isStarted; }
  float ScoreBoostRate() const { return info.scoreBoostRate; }
  bool IsNotLoseHpWhenMissNote() const { return info.isNotLoseHPWhenMissNote; }
  bool IsNotLoseHpWhenTouchWrong() const { return info.isNotLoseHpWhenTouchWrong; }

 protected:
  // Opens the window on the real-time clock; a second call keeps the first start.
  void StartWindow();
};
