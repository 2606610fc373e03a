/*
 * Builds one map node per week of the level data, links the nodes along the week graph and keeps
 * their flags, highlight and scroll position in step with the selected week. Nodes are created
 * once, linked after a short wait, and from then on restyled by UpdateState, which also starts the
 * scroll. A click goes to WeekSelect, which changes the shared current week and calls back into
 * UpdateState. Drawing and the unlock animation find a link's slot by the same SlotOffset rule, so
 * a change to it affects both.
 */
#include "modes/story/WeekProgressionUI.h"

#include <algorithm>

#include "app/LevelController.h"
#include "engine/core/Objects.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "modes/story/WeekSelect.h"
#include "save/PlayerDataPrefs.h"
#include "util/DelayUtil.h"

namespace {

// Hands out a share of the entry, so references a caller takes into its id lists stay valid while
// it holds the result. The first match wins if an id occurs twice.
std::shared_ptr<WeekRelationship> RelationshipOf(const std::string& weekId) {
  if (!LevelController::ins) return nullptr;
  for (const auto& relationship : LevelController::ins->listWeekRelationships)
    if (relationship && relationship->weekId == weekId) return relationship;
  return nullptr;
}

}  // namespace

void WeekProgressionUI::OnEnable() { UpdateState(); }

void WeekProgressionUI::Start() {
  ins = engine::Ref<WeekProgressionUI>(this);
  LoadWeekProgression();
}

void WeekProgressionUI::LoadWeekProgression() {
  if (isLoaded) return;
  isLoaded = true;
  LevelController* level = LevelController::ins.get();
  engine::Transform* parent = weekContainer.get();
  if (level && parent && weekItemTemplate) {
    for (const WeekInfo& info : level->weeksInfo) {
      engine::GameObject* object = engine::Instantiate(*weekItemTemplate, parent);
      object->set_name("Week" + std::to_string(info.week));
      auto* node = object->GetComponent<WeekProgressionItem>();
      if (!node) {
        engine::Destroy(object);
        continue;
      }
      // Both flags are placeholders; the UpdateState call after the loop reads the stored ones.
      node->SetInfo(info.week, info.weekId, info.iconOP, info.weekName, false, false);
      if (auto* button = object->GetComponent<engine::Button>()) {
        engine::Ref<WeekProgressionUI> self(this);
        const int week = info.week;
        button->onClick.AddListener([self, week] {
          if (WeekProgressionUI* map = self.get()) map->OnWeekItemClick(week);
        });
      }
      weekItems.emplace_back(node);
    }
  }
  UpdateState();
  engine::Ref<WeekProgressionUI> self(this);
  // The wait lasts as long as the last frame took. The map may be destroyed meanwhile, hence the
  // Ref instead of a bare this.
  StartCoroutine(DelayUtil::WaitAndInvoke(engine::Time::deltaTime(), [self] {
    if (WeekProgressionUI* map = self.get()) map->DrawLinePath();
  }));
}

void WeekProgressionUI::UpdateState() {
  UpdateState(LevelController::ins ? LevelController::ins->currentWeek : 0, 0);
}

void WeekProgressionUI::UpdateState(int currentWeek, float duration) {
  const GameMode mode = LevelController::ins ? LevelController::ins->gameMode : GameMode::FreePlay;
  for (const auto& ref : weekItems) {
    WeekProgressionItem* node = ref.get();
    if (!node) continue;
    // SetInfo takes the full set of values, so the unchanged icon and name are read back from the
    // node and passed in again with the fresh flags.
    const std::shared_ptr<engine::Sprite> icon = node->weekIcon ? node->weekIcon->sprite : nullptr;
    const std::string name = node->weekName ? node->weekName->text : std::string();
    node->SetInfo(node->week, node->weekId, icon, name, PlayerDataPrefs::IsWeekUnlocked(mode, node->weekId),
                  PlayerDataPrefs::IsWeekCompleted(mode, node->weekId));
    const bool highlighted = node->week == currentWeek;
    node->SetScale(highlighted ? kHighlightScale : kNormalScale);
    node->SetWeekSelected(highlighted);
    for (const auto& path : node->linePaths)
      if (LinePathUI* line = path.get()) line->gameObject()->SetActive(highlighted);
  }
  ScrollTo(ScrollTarget(currentWeek), duration);
}

void WeekProgressionUI::ScrollToCurrent(float duration) {
  ScrollTo(ScrollTarget(LevelController::ins ? LevelController::ins->currentWeek : 0), duration);
}

float WeekProgressionUI::ScrollTarget(int week) {
  const int maxWeek = LevelController::ins ? LevelController::ins->GetMaxWeek() : 0;
  // Tested before dividing: a quotient by 0 would be infinite or NaN, and a
  // NaN would pass through std::min into the tween.
  if (maxWeek <= 0) return 1;
  // Without the casts this would be integer division, giving 0 for weeks below the last. Week 3 of
  // 12 gives 0.25; week 15 of 12 gives 1.25, cut to 1.
  return std::min(static_cast<float>(week) / static_cast<float>(maxWeek), 1.0f);
}

void WeekProgressionUI::ScrollTo(float target, float duration) {
  engine::ScrollRect* scroll = scrollRect.get();
  if (!scroll) return;
  // Two running tweens would both write the position, so the old one ends first. The new one
  // starts from wherever the strip stands, as its getter reads the live position.
  scrollTween_.Kill();
  engine::Ref<engine::ScrollRect> ref(scroll);
  scrollTween_ = engine::DoFloat(
                     [ref] { return ref ? ref->horizontalNormalizedPosition() : 0.0f; },
                     [ref](float value) {
                       if (engine::ScrollRect* live = ref.get()) live->set_horizontalNormalizedPosition(value);
                     },
                     target, duration)
                     .SetTarget(scroll);
}

WeekProgressionItem* WeekProgressionUI::FindNode(int week) const {
  for (const auto& ref : weekItems)
    if (WeekProgressionItem* node = ref.get(); node && node->week == week) return node;
  return nullptr;
}

WeekProgressionItem* WeekProgressionUI::FindNode(const std::string& weekId) const {
  for (const auto& ref : weekItems)
    if (WeekProgressionItem* node = ref.get(); node && node->weekId == weekId) return node;
  return nullptr;
}

int WeekProgressionUI::SlotOffset(const WeekProgressionItem& node, const std::vector<std::string>& nextWeeksId) const {
  if (nextWeeksId.empty()) return 0;
  // Takes the first id as the nearest week, so the list order matters. For week 2 with next weeks
  // 4 and 5, 4 - 2 is 2, so the offset is 1 and the links use slots 1 and 2; with 3 and 5 it is 0
  // and they use slots 0 and 1. A first id without a node also gives 0.
  const WeekProgressionItem* nearest = FindNode(nextWeeksId.front());
  return nearest && nearest->week - node.week > 1 ? 1 : 0;
}

void WeekProgressionUI::DrawLinePath() {
  for (size_t i = 0; i + 1 < weekItems.size(); ++i) {
    WeekProgressionItem* node = weekItems[i].get();
    if (!node) continue;
    const std::shared_ptr<WeekRelationship> relationship = RelationshipOf(node->weekId);
    if (!relationship || relationship->nextWeeksId.empty()) continue;
    const int offset = SlotOffset(*node, relationship->nextWeeksId);
    for (size_t j = 0; j < relationship->nextWeeksId.size(); ++j) {
      // The play state dropped ids naming no week when it built the graph,
      // so every target has a node; one that still has none is skipped.
      const WeekProgressionItem* target = FindNode(relationship->nextWeeksId[j]);
      if (target) node->DrawLine(*target, static_cast<int>(j) + offset);
    }
  }
}

void WeekProgressionUI::PlayAnimClearWeek(int week) {
  WeekProgressionItem* node = FindNode(week);
  if (!node || !node->weekIcon) return;
  // Grows the icon to 1.5 and back in two 0.2 s steps, 0.4 s in all. It ends at 1 whatever scale
  // the icon had before.
  engine::Transform* icon = node->weekIcon->transform();
  engine::NewSequence()
      .Append(engine::DoScale(icon, kPulseScale, kStepSeconds))
      .Append(engine::DoScale(icon, 1.0f, kStepSeconds));
}

void WeekProgressionUI::PlayAnimUnlockNextWeek() {
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  const int week = level->currentWeek;
  WeekProgressionItem* current = FindNode(week);
  engine::Sequence sequence = engine::NewSequence();
  if (current) {
    if (current->lockIcon) sequence.Append(engine::DoFade(current->lockIcon.get(), 0, kStepSeconds));
    if (current->clearIcon) sequence.Append(engine::DoFade(current->clearIcon.get(), 1, kStepSeconds));
  }
  const std::vector<int> opened = LevelController::GetNextWeeksCanUnlock(week);
  std::vector<engine::Ref<WeekProgressionItem>> openedNodes;
  for (const auto& ref : weekItems) {
    WeekProgressionItem* node = ref.get();
    if (!node || std::find(opened.begin(), opened.end(), node->week) == opened.end()) continue;
    openedNodes.push_back(ref);
    // Fades run one after another: with both icons on the current node and two opened weeks, four
    // steps of 0.2 s pass before the callback, 0.8 s in all.
    if (node->lockIcon) sequence.Append(engine::DoFade(node->lockIcon.get(), 0, kStepSeconds));
  }
  engine::Ref<WeekProgressionUI> self(this);
  engine::Ref<WeekProgressionItem> currentRef(current);
  // Runs after the fades, when nodes or the map may be gone, so it holds Refs and tests each one.
  sequence.AppendCallback([self, currentRef, openedNodes] {
    WeekProgressionUI* map = self.get();
    if (!map) return;
    for (const auto& ref : openedNodes)
      if (WeekProgressionItem* node = ref.get()) node->SetScale(kHighlightScale);
    WeekProgressionItem* node = currentRef.get();
    if (!node) return;
    node->SetScale(kNormalScale);
    const std::shared_ptr<WeekRelationship> relationship = RelationshipOf(node->weekId);
    if (!relationship) return;
    const std::vector<std::string>& next = relationship->nextWeeksId;
    const int offset = map->SlotOffset(*node, next);
    for (const std::string& id : relationship->nextWeeksIdCanUnlock) {
      // The id's place in nextWeeksId, not in the unlockable list, gives the slot. With next weeks
      // 5 and 6 from week 3 the offset is 1, so unlocking 6 (index 1) recolours slot 2. An id
      // missing from nextWeeksId has no link and is skipped.
      auto at = std::find(next.begin(), next.end(), id);
      if (at == next.end()) continue;
      if (LinePathUI* path = node->LinePath(static_cast<int>(at - next.begin()) + offset))
        path->SetColor(WeekProgressionItem::kLinkColor);
    }
  });
}

void WeekProgressionUI::OnWeekItemClick(int week) {
  if (WeekSelect* panel = WeekSelect::ins.get()) panel->SelectWeek(week);
}

void WeekProgressionUI::RemapReferences(const engine::CloneMap& map) {
  map.Remap(weekContainer);
  map.Remap(scrollRect);
  for (auto& node : weekItems) map.Remap(node);
}
