#pragma once
// TimeCountDown: counts whole seconds down in real time (the engine's
// real-time clock since start-up, which the time scale does not affect, so
// a paused game keeps counting), shows the remaining seconds in a label
// between a prefix and a suffix, reports each drop of the whole-second
// value to `onTick`, and calls the end callback with true once the
// remaining time has fallen below zero.
//
// Whole-second values are ceilings (2.3 shows 3, -0.03 shows 0, -1.02 shows
// -1); the plain label is decimal with a minus sign when negative, or with
// isTimeFormat the duration words of CommonUtils ("5sec", "1m 15sec").
//
// Each frame while running: a remaining time below zero ends the run (the
// end callback may start a new one, which then goes on in the same frame);
// otherwise, once `updateInterval` of real time has passed since the last
// step, the whole real time since then is subtracted (no drift; values
// skipped by a long frame are not reported one by one), a lower whole
// second is ticked, and the label is rewritten. While the component is
// disabled nothing steps, but the clock runs on: the next step subtracts
// the whole disabled span. The remaining time and the clock readings are
// kept in double, so long sessions keep millisecond precision.
//
// A run started before a label is bound skips the label writes and still
// ticks and ends. A scene object with a positive `time` starts counting
// from its truncation by itself in Start.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TimeCountDown : public engine::Component {
  ENGINE_COMPONENT(TimeCountDown)

 public:
  engine::Ref<engine::Text> text;  // taken from the same object in Start when unset
  bool isTimeFormat = false;
  std::string prefixTxt;
  std::string endTxt;
  double time = 0;  // before a run: a start value (above 0 starts by itself); during one: the remaining time
  bool isRunning = false;
  bool updateTextFlag = false;  // the label is rewritten at each step; every start sets it
  int lastSecond = 0;
  std::function<void(bool)> callback;
  std::function<void(int)> onTick;
  float updateInterval = 1;   // least real time between two steps
  double lastUpdateTime = 0;  // clock reading at the start or the last step

  // Starts or restarts a run (the replaced run's end callback is not called;
  // no tick for the start value).
  void StartRun(int seconds, std::function<void(bool)> endCallback, std::function<void(int)> tick);
  // Stops the run: no further steps, ticks or end; the label and time stay.
  void Stop() { isRunning = false; }
  // The remaining time truncated toward zero.
  int GetTime() const;
  // Writes the string into the label unchanged; the next step overwrites it
  // while updateTextFlag is set.
  void setText(const std::string& value);
  void setUpdateTextFlag(bool value) { updateTextFlag = value; }

  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void UpdateText();
  void NotifyEnd();
};
