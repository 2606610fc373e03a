#pragma once
// WeekItemTemplates: the built-in week item templates of the week selection
// panel, registered by path, and the week map's node template:
//   "weekselect/Default"  the object "Default" with four track labels
//                         ("Track0".."Track3"), for every week without a
//                         template of its own
//   "weekselect/week1"    three track labels and a placeholder stage
//                         Character ("Character") that moves to the beat,
//                         drawn on the panel by "CharacterPicture"
//                         (SpriteRendererPicture)
//   WeekMapContent's node template (see there)
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class WeekItemTemplates {
 public:
  WeekItemTemplates() = delete;

  static constexpr const char* kWeek1Path = "weekselect/week1";

  static void Register();
  static engine::GameObject* BuildDefault(engine::Transform* parent);
  static engine::GameObject* BuildWeek1(engine::Transform* parent);
};
