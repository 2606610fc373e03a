/*
 * Shows one week on the map and draws the links from it to other nodes. SetInfo stores the week
 * and sets its pictures; DrawLine gathers anchors from both nodes, converts them to this node's
 * space, feeds them to the slot's LinePathUI and colours the result. DrawLine reads the target's
 * weekId and both nodes' positions at that moment, so SetInfo on the target and the layout must
 * come first.
 */
#include "modes/story/WeekProgressionItem.h"

#include "app/LevelController.h"
#include "engine/log/Log.h"
#include "save/PlayerDataPrefs.h"
#include "util/UiHelper.h"

namespace {

void SetAlpha(engine::Image* image, float alpha) {
  if (!image) return;
  engine::Color color = image->color;
  color.a = alpha;
  image->color = color;
}

}  // namespace

void WeekProgressionItem::SetInfo(int newWeek, const std::string& newWeekId,
                                  const std::shared_ptr<engine::Sprite>& icon, const std::string& name, bool unlocked,
                                  bool completed) {
  week = newWeek;
  weekId = newWeekId;
  if (engine::Image* image = weekIcon.get()) {
    image->sprite = icon;
    UiHelper::FitHeightToSprite(*image);
  }
  if (engine::Text* label = weekName.get()) label->text = name;
  SetAlpha(lockIcon.get(), unlocked ? 0.0f : 1.0f);
  SetAlpha(clearIcon.get(), completed ? 1.0f : 0.0f);
}

void WeekProgressionItem::SetWeekSelected(bool selected) {
  isSelected = selected;
  if (engine::GameObject* frame = border.get()) frame->SetActive(selected);
}

void WeekProgressionItem::SetScale(float scale) {
  if (engine::Transform* content = container.get()) content->set_localScale({scale, scale, scale});
}

LinePathUI* WeekProgressionItem::LinePath(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(linePaths.size())) return nullptr;
  return linePaths[static_cast<size_t>(slot)].get();
}

// Gives anchor k of `node` in this node's space by adding the difference of the two local
// positions, which requires both nodes to share a parent and be unrotated and unscaled. With this
// node at x 105 and the other at 275, its anchor (0, 15) becomes (170, 15).
bool WeekProgressionItem::Anchor(const WeekProgressionItem& node, int k, engine::Vec3& out) const {
  if (k < 0 || k >= static_cast<int>(node.points.size())) return false;
  engine::Transform* anchor = node.points[static_cast<size_t>(k)].get();
  if (!anchor) return false;
  out = anchor->localPosition();
  if (&node != this) {
    const engine::Vec3 there = node.transform()->localPosition();
    const engine::Vec3 here = transform()->localPosition();
    out = {out.x + there.x - here.x, out.y + there.y - here.y, out.z + there.z - here.z};
  }
  return true;
}

bool WeekProgressionItem::DrawLine(const WeekProgressionItem& target, int slot) {
  LinePathUI* path = LinePath(slot);
  engine::Vec3 start, detour, targetDetour, end;
  // Everything is resolved before the path is touched, so a missing anchor leaves no half-built
  // link. Slot 0 needs only the two end anchors.
  const bool complete = path && Anchor(*this, 0, start) && Anchor(target, 0, end) &&
                        (slot == 0 || (Anchor(*this, slot, detour) && Anchor(target, slot, targetDetour)));
  if (!complete) {
    engine::Log::Warning("Week map: week " + std::to_string(week) + " has no link slot " + std::to_string(slot));
    return false;
  }
  path->AddPoint(start);
  // With those nodes, slot 1 runs (0, 15), (0, -92), (170, -92), (170, 15): down, across and up,
  // each bar along one axis.
  if (slot > 0) {
    path->AddPoint(detour);
    path->AddPoint(targetDetour);
  }
  path->AddPoint(end);
  path->DrawLines();
  const GameMode mode = LevelController::ins ? LevelController::ins->gameMode : GameMode::FreePlay;
  // Has to follow DrawLines, since only existing segments take the colour. A later unlock does not
  // recolour the link by itself.
  path->SetColor(PlayerDataPrefs::IsWeekUnlocked(mode, target.weekId) ? kLinkColor : kLockedLinkColor);
  return true;
}

void WeekProgressionItem::RemapReferences(const engine::CloneMap& map) {
  map.Remap(container);
  map.Remap(weekIcon);
  map.Remap(weekName);
  map.Remap(lockIcon);
  map.Remap(clearIcon);
  map.Remap(border);
  for (auto& point : points) map.Remap(point);
  for (auto& path : linePaths) map.Remap(path);
}
