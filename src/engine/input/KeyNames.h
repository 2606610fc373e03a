#pragma once
// KeyNames: the written names of the keys, as KeyCode spells them
// ("LeftArrow", "Alpha1", "F1", "Escape" ...), for texts that name a key
// (scripts, settings). Names match exactly, case included.
#include <optional>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

// The key of that name; none for any other text ("None" and "Count" name no key).
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The name of a key; empty for KeyCode::None and KeyCode::Count.
std::string_view KeyCodeName(KeyCode key);

}  // namespace engine
