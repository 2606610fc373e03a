/*
 * Tests each entry just before its turn, so one destroyed by an earlier action is skipped.
 */
#include "ui/DoTrigger.h"

void DoTrigger::Fire(std::vector<engine::Ref<DoTrigger>> triggers) {
  for (const auto& ref : triggers)
    if (DoTrigger* trigger = ref.get()) trigger->Trigger();
}
