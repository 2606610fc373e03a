/*
 * Builds the action name "<type name>.<name>" for each component of the receiver and invokes it
 * through the ActionRegistry, counting the calls that succeed.
 */
#include "engine/scene/SendMessage.h"

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/ActionRegistry.h"

namespace engine {

int SendMessage(GameObject* receiver, std::string_view name, Object* argument) {
  if (!receiver) return 0;
  // A snapshot of handles: a receiver may add or destroy components.
  std::vector<Ref<Component>> components;
  for (Component* component : receiver->GetComponents<Component>()) components.emplace_back(component);
  int received = 0;
  for (const Ref<Component>& handle : components) {
    // Looked up afresh on each turn, since an earlier receiver may have destroyed this component.
    Component* component = handle.get();
    if (!component) continue;
    std::string action(component->TypeName());
    action.append(".").append(name);
    if (!ActionRegistry::Has(action)) continue;
    const ActionArg arg =
        ActionRegistry::ArgKindOf(action) == ActionArgKind::Object ? ActionArg::ObjectRef(argument) : ActionArg::None();
    // A call the registry refuses leaves the count as it was.
    if (ActionRegistry::Invoke(component, action, arg)) ++received;
  }
  return received;
}

}  // namespace engine
