#pragma once
// DefaultNoteTemplates: the game scene's own short and long note templates
// (a BoxBase whose icon is a lane-coloured quad), used when neither the stage nor a
// note theme brings notes. Both are built inactive under `parent`, where
// the pools copy them from.
#include "engine/core/GameObject.h"

namespace DefaultNoteTemplates {

// The special note of the built-in song1 stage's "alt" notes (a gold quad),
// a template named by that stage's note mapping.
inline constexpr const char* kAltNotePath = "templates/altNote";

engine::GameObject* BuildShort(engine::Transform* parent);
engine::GameObject* BuildLong(engine::Transform* parent);
// Registers the kAltNotePath template (once per process).
void RegisterAltNote();

}  // namespace DefaultNoteTemplates
