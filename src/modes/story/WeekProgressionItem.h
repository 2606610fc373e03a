#pragma once
// WeekProgressionItem: one node of the week map: the week's icon and name,
// a lock icon while the week is locked, a clear icon once it is completed,
// a border while it is the highlighted week, and one link path per link
// slot towards the weeks that follow it.
//
// - points: link anchors read at their local positions in the node's own
//   frame. points[0] is where every link of the node starts and where links
//   to it end; points[k] (k >= 1) is the detour anchor of slot k.
// - linePaths: one path per slot, drawing in the node's frame. Slot 0 is the
//   direct link points[0] -> target points[0]; slot k runs points[0] ->
//   points[k] -> target points[k] -> target points[0]. A target's anchors
//   are offset by the target's local position minus this node's (the two
//   are siblings; rotation and scale are not applied).
// - A link is coloured when drawn: kLinkColor when its target week is
//   unlocked in the current mode, kLockedLinkColor otherwise. Later unlocks
//   do not recolour it; the map does that in its unlock animation.
// - A slot beyond this node's paths or beyond either node's anchors is not
//   drawn: the warning "Week map: week <w> has no link slot <k>" and false.
// - SetInfo changes only the alpha of the lock and clear icons, so their
//   own red, green and blue stay.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/story/LinePathUI.h"

class WeekProgressionItem : public engine::Component {
  ENGINE_COMPONENT(WeekProgressionItem)

 public:
  static constexpr engine::Color kLinkColor{0, 200.0f / 255.0f, 1, 1};
  static constexpr engine::Color kLockedLinkColor{0.5f, 0.5f, 0.5f, 1};

  engine::Ref<engine::Transform> container;
  engine::Ref<engine::Image> weekIcon;
  engine::Ref<engine::Text> weekName;
  engine::Ref<engine::Image> lockIcon;
  engine::Ref<engine::Image> clearIcon;
  int week = 0;
  std::string weekId;
  engine::Ref<engine::GameObject> border;
  std::vector<engine::Ref<engine::Transform>> points;
  std::vector<engine::Ref<LinePathUI>> linePaths;
  bool isSelected = false;

  void SetInfo(int week, const std::string& weekId, const std::shared_ptr<engine::Sprite>& icon,
               const std::string& name, bool unlocked, bool completed);
  void SetWeekSelected(bool selected);
  void SetScale(float scale);
  // Builds and colours the link to `target` in `slot`; false when the slot
  // is missing (see above).
  bool DrawLine(const WeekProgressionItem& target, int slot);
  // The path of `slot`, or nullptr.
  LinePathUI* LinePath(int slot) const;

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Anchor `k` of `node` in this node's frame; false when it is missing.
  bool Anchor(const WeekProgressionItem& node, int k, engine::Vec3& out) const;
};
