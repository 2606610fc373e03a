#pragma once
// WeekProgressionUI: the week map, a horizontally scrolling strip of week
// nodes (WeekProgressionItem) joined by links that follow the week graph.
// It highlights one week (enlarged, with its border and outgoing links),
// shows each week's lock and clear state in the current mode, scrolls in
// proportion to the highlighted week, and plays the clear pulse and the
// unlock animation. It keeps no progress: weeks and graph come from
// LevelController, flags from PlayerDataPrefs.
//
// Lifecycle: every enable calls UpdateState(); Start sets `ins` and calls
// LoadWeekProgression(), which makes one node per week of
// LevelController::weeksInfo under weekContainer (named "Week" + number,
// their placement left to the container's layout) and draws the links one
// frame later, when the layout has placed the nodes. Nodes and links are
// never rebuilt; later calls change icons, scales, borders, which links
// show and the scroll position.
//
// Links (DrawLinePath): every node but the last in list order draws one link
// per entry j of its relationship's nextWeeksId, in slot j + offset; the
// offset is 1 when the nearest next week lies more than one week ahead (slot
// 0, the direct link, is kept for the week right after). A missing slot is
// skipped with the node's warning; the other links are drawn.
//
// Scroll target for week w: 1 when GetMaxWeek() is 0 or less, else
// min(w / GetMaxWeek(), 1); reached by a float tween of the horizontal
// normalized position over the given duration (a new scroll replaces a
// running one).
//
// `ins` is a Ref that is never cleared: it reads empty once the map is
// gone, and callers test it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "modes/story/WeekProgressionItem.h"

class WeekProgressionUI : public engine::Component {
  ENGINE_COMPONENT(WeekProgressionUI)

 public:
  static constexpr float kHighlightScale = 1.1f;
  static constexpr float kNormalScale = 1.0f;
  static constexpr float kPulseScale = 1.5f;
  static constexpr float kStepSeconds = 0.2f;

  static inline engine::Ref<WeekProgressionUI> ins;

  std::shared_ptr<engine::Template> weekItemTemplate;
  engine::Ref<engine::Transform> weekContainer;
  engine::Ref<engine::ScrollRect> scrollRect;
  bool isLoaded = false;
  std::vector<engine::Ref<WeekProgressionItem>> weekItems;

  void OnEnable() override;
  void Start() override;

  void LoadWeekProgression();
  void UpdateState();
  void UpdateState(int currentWeek, float duration);
  void ScrollToWeek(int week, float duration) { UpdateState(week, duration); }
  void ScrollToCurrent(float duration);
  void PlayAnimClearWeek(int week);
  void PlayAnimUnlockNextWeek();
  void DrawLinePath();
  void OnWeekItemClick(int week);

  // The scroll position that highlights week `week` (see above).
  static float ScrollTarget(int week);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  WeekProgressionItem* FindNode(int week) const;
  WeekProgressionItem* FindNode(const std::string& weekId) const;
  // The first slot of `node`'s links, 0 or 1 (see above).
  int SlotOffset(const WeekProgressionItem& node, const std::vector<std::string>& nextWeeksId) const;
  void ScrollTo(float target, float duration);

  engine::Tween scrollTween_;
};
