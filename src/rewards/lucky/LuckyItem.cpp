/*
 * Keeps the state of one lucky item: in play, activated, and the real-time window that follows.
 * Init arms it, StartWindow stamps the start, and Update closes the window once IsActivating turns
 * false.
 */
#include "rewards/lucky/LuckyItem.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

void LuckyItem::Init(const LuckyItemInfo& settings) {
  info = settings;
  isStarted = true;
  isActivated = false;
}

void LuckyItem::OnActivate() { StartWindow(); }

void LuckyItem::StartWindow() {
  if (isActivated) return;
  isActivated = true;
  timeStartActivating = engine::Time::realtimeSinceStartup();
  // Written on the stack: a tap in play takes nothing from the heap.
  char line[96];
  std::snprintf(line, sizeof line, "Lucky item activated: %s for %g s", LuckyItemKindName(info.type),
                static_cast<double>(info.timeActivating));
  engine::Log::Info(line);
}

bool LuckyItem::IsActivating() const {
  return isActivated && engine::Time::realtimeSinceStartup() < timeStartActivating + info.timeActivating;
}

void LuckyItem::Update() {
  if (isActivated && !IsActivating()) {
    // Cleared before the hook, so the hook runs once per window and may itself open a new one.
    isActivated = false;
    OnFinishActivating();
  }
}

void LuckyItem::End() {
  // The window's fields stay as they are, so an ended item can still count as activating until its
  // time is up.
  isStarted = false;
  gameObject()->SetActive(false);
}

// Edges count as hits and z is ignored: at x = 3 with offset 2, x from 1 to 5 is accepted.
bool LuckyItem::IsTouched(engine::Vec3 pos) const {
  const engine::Vec3 at = transform()->position();
  return pos.x >= at.x - offsetTouchX && pos.x <= at.x + offsetTouchX && pos.y >= at.y - offsetTouchY &&
         pos.y <= at.y + offsetTouchY;
}
