#pragma once
// An event of an animation clip: at `time` (clip seconds) playback calls the
// named action ("Type.Method", see ActionRegistry) on the animator's object
// with zero or one argument.
//
// Content names object and asset arguments by text: an object argument is a
// path below the animator's object ("" = the object itself), resolved when
// the event fires; an asset argument is a name that the animator's asset
// lookup turns into the asset (see Animator::SetAssetLookup).
#include <string>

#include "engine/scene/ActionRegistry.h"

namespace engine {

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  ActionArgKind argKind = ActionArgKind::None;
  int intParameter = 0;
  float floatParameter = 0;
  std::string stringParameter;  // text argument, object path or asset name
};

}  // namespace engine
