/*
 * Binds a name built from each listed type's kTypeName to a lambda that calls Trigger() on the
 * object.
 */
#include "gameplay/TriggerActions.h"

#include <string>

#include "engine/scene/ActionRegistry.h"
#include "gameplay/AnimationClipTrigger.h"
#include "gameplay/AnimationTick.h"
#include "gameplay/AnimationTrigger.h"
#include "gameplay/LogicTrigger.h"
#include "media/PlaySoundTrigger.h"
#include "ui/DoTrigger.h"

namespace {

// T needs a kTypeName that std::string accepts and a Trigger() that takes no arguments.
template <class T>
void RegisterTrigger() {
  engine::ActionRegistry::Register<T>(std::string(T::kTypeName) + ".Trigger", [](T& action) { action.Trigger(); });
}

}  // namespace

// A further trigger class needs its own line here to get its name.
void TriggerActions::Register() {
  RegisterTrigger<DoTrigger>();  // the first action of the named object, whatever its kind
  RegisterTrigger<AnimationTrigger>();
  RegisterTrigger<AnimationTick>();
  RegisterTrigger<AnimationClipTrigger>();
  RegisterTrigger<LogicTrigger>();
  RegisterTrigger<PlaySoundTrigger>();
}
