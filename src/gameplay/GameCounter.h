#pragma once
// GameCounter: a stage's number that other stage objects raise or lower
// through bound events. `Count` shows the new count and fires the action of
// the first range of `listEvents` that holds it (no other, even when its
// range holds it too); `SetCount` shows a count and fires nothing. Ranges
// keep no memory: a range fires on every Count that lands in it.
//
// The text reads prefix + (count + offsetCountDisplay) + suffix, the number
// in its shortest round-trip form (3 shows "3", 1.5 shows "1.5"); the offset
// is for display only. A matching range without an action is stage data in
// error: one warning per counter, and nothing fires.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gameplay/GameCounterEvent.h"

namespace engine {
class Text;
}

class GameCounter : public engine::Component {
  ENGINE_COMPONENT(GameCounter)

 public:
  std::string counterID;
  engine::Ref<engine::Text> counterText;
  float currentCount = 0;
  std::string prefixCounterText;
  std::string afterFixCounterText;
  float offsetCountDisplay = 0;
  std::vector<GameCounterEvent> listEvents;

  void Count(float amount);
  void SetCount(float count);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  bool warnedTrigger_ = false;
};
