#pragma once
// DefaultNoteTemplates: the game scene's own short and long note templates
// (a BoxBase on a lane-coloured quad), used when neither the stage nor a
// note theme brings notes. Both are built inactive under `parent`, where
// the pools copy them from.
#include "engine/core/GameObject.h"

namespace DefaultNoteTemplates {

engine::GameObject* BuildShort(engine::Transform* parent);
engine::GameObject* BuildLong(engine::Transform* parent);

}  // namespace DefaultNoteTemplates
