#pragma once
// WeekMapContent: the week map as the week selection and week clear panels
// show it, and its node template.
//
// Map ("Map", a WeekProgressionUI): a horizontally scrolling view whose
// content "Weeks" lays the nodes out left to right (the map itself places
// nothing).
//
// Node template (kNodeTemplatePath, a WeekProgressionItem with a Button):
//   "Links"    the link paths "Link0".."Link3" (slots 0 to 3), drawn first so
//              the node's own picture covers their ends
//   "Point0"   the link anchor, at the icon's centre; "Point1".."Point3" the
//              detour anchors below the node
//   "Content"  the scaled visual: "Border", "Icon", "Lock", "Clear", "Name"
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

class WeekProgressionUI;

class WeekMapContent {
 public:
  WeekMapContent() = delete;

  static constexpr const char* kNodeTemplatePath = "weekmap/WeekNode";
  static constexpr int kLinkSlots = 4;

  static void RegisterNodeTemplate();
  // The registered node template, or the built-in one when none is.
  static std::shared_ptr<engine::Template> NodeTemplate();
  static engine::GameObject* BuildNode(engine::Transform* parent);
  // The map "Map" under `parent`, `size` big at `at`.
  static WeekProgressionUI* BuildMap(engine::Transform* parent, engine::Vec2 size, engine::Vec2 at);
};
