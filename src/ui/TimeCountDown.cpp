/*
 * Steps a real-time countdown from Update: StartRun sets the state, each step subtracts the
 * elapsed time, reports a lower whole second and rewrites the label, and a later frame that finds
 * the time below zero ends the run.
 */
#include "ui/TimeCountDown.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "util/CommonUtils.h"

namespace {

// Clamps before the cast, because converting a double outside the range of int is undefined; NaN
// becomes 0.
int ToInt(double value) {
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, kMin, kMax));
}

int WholeSeconds(double remaining) { return ToInt(std::ceil(remaining)); }

}  // namespace

void TimeCountDown::StartRun(int seconds, std::function<void(bool)> endCallback, std::function<void(int)> tick) {
  time = seconds;
  lastUpdateTime = engine::Time::realtimeSinceStartupAsDouble();
  isRunning = true;
  updateTextFlag = true;
  UpdateText();
  callback = std::move(endCallback);
  onTick = std::move(tick);
  lastSecond = seconds;
}

int TimeCountDown::GetTime() const { return ToInt(std::trunc(time)); }

void TimeCountDown::setText(const std::string& value) {
  if (engine::Text* label = text.get()) label->text = value;
}

void TimeCountDown::Start() {
  if (!text) text = GetComponent<engine::Text>();
  // A time of 0.5 passes this test but starts a run of 0 seconds.
  if (time > 0) StartRun(GetTime(), callback, onTick);
}

void TimeCountDown::Update() {
  if (!isRunning) return;
  if (time < 0) {
    // Cleared before the callback, so that a StartRun inside it can set it again and the check
    // below lets the new run go on.
    isRunning = false;
    NotifyEnd();
    if (!isRunning) return;
  }
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  if (now < lastUpdateTime + updateInterval) return;
  // A step that comes after 2.5 s takes 5 to 2.5 in one go and ticks once, with 3.
  time -= now - lastUpdateTime;
  const int whole = WholeSeconds(time);
  if (whole < lastSecond) {
    lastSecond = whole;
    if (onTick) {
      auto tick = onTick;  // the callback may replace itself
      tick(whole);
    }
  }
  UpdateText();
  lastUpdateTime = now;
}

void TimeCountDown::UpdateText() {
  if (!updateTextFlag) return;
  engine::Text* label = text.get();
  if (!label) return;
  const int whole = WholeSeconds(time);
  label->text = prefixTxt + (isTimeFormat ? CommonUtils::FormatDurationWords(whole) : std::to_string(whole)) + endTxt;
}

void TimeCountDown::NotifyEnd() {
  if (!callback) return;
  auto call = callback;  // the callback may start a new run and replace itself
  call(true);
}

void TimeCountDown::RemapReferences(const engine::CloneMap& map) { map.Remap(text); }
