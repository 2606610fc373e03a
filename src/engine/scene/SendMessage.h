#pragma once
// SendMessage: calls a method by its name on every component of an object
// that has one, as content and by-name messages expect.
//
// A component has the method `name` when the action "<its type name>.<name>"
// is registered in the ActionRegistry; the receivers are thus the same named
// actions that content binds, with no table of their own. An action with an
// object argument receives `argument`, one without an argument is called
// bare; an action of another argument kind is refused by the registry (it
// logs the mismatch).
//
// Decisions:
// - Every live component of the object is asked, in its order on the object,
//   whether it or its object is active or not: a message names a method, not
//   a lifecycle hook. Components a receiver adds during the call are not
//   asked; one it removes at once (DestroyImmediate) before its turn is
//   skipped.
// - An object without any receiver is no fault (a sender may send messages
//   that only some receivers want): nothing is logged, the answer is 0.
// - The type name is the component's declared one (ENGINE_COMPONENT), so a
//   derived type answers under its own name only.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

// The number of components that received the message.
int SendMessage(GameObject* receiver, std::string_view name, Object* argument = nullptr);

}  // namespace engine
