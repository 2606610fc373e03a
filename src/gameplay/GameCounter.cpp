/*
 * Keeps a stage number, writes it to an optional text, and on a relative change triggers the
 * action of the range it lands in.
 */
#include "gameplay/GameCounter.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "util/TextUtil.h"

void GameCounter::SetCount(float count) {
  currentCount = count;
  if (counterText)
    counterText->text = prefixCounterText + TextUtil::ShortestText(currentCount + offsetCountDisplay) + afterFixCounterText;
}

void GameCounter::Count(float amount) {
  const float count = currentCount + amount;
  // Stored before the action fires, so an action that calls back into this counter builds on the
  // new count.
  SetCount(count);
  const auto range = std::ranges::find_if(listEvents, [count](const GameCounterEvent& e) { return e.Contains(count); });
  if (range == listEvents.end()) return;
  if (range->trigger) {
    range->trigger->Trigger();
    return;
  }
  if (!warnedTrigger_)
    engine::Log::Warning("GameCounter on " + gameObject()->name() + ": a range holding " + TextUtil::ShortestText(count) +
                         " has no action");
  warnedTrigger_ = true;
}

// References nested in listEvents need remapping too, not just the direct field.
void GameCounter::RemapReferences(const engine::CloneMap& map) {
  map.Remap(counterText);
  for (GameCounterEvent& range : listEvents) map.Remap(range.trigger);
}
