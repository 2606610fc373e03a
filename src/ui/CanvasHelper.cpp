/*
 * Fits a child of each canvas to the screen's safe area and announces changes of the screen's
 * shape. The helpers share one ScreenState, which holds the list of helpers and the last screen
 * values seen. Awake registers a helper and finds its child, Start applies the safe area, and
 * Update lets the first live helper compare the screen with the recorded values. The change
 * handlers store the new values first and then notify listeners or refit the helpers.
 */
#include "ui/CanvasHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace {

struct ScreenState {
  bool isLandscape = false;
  std::vector<engine::Ref<CanvasHelper>> instances;
  bool screenStateRecorded = false;
  engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
  engine::Vec2 lastResolution;
  engine::Rect lastSafeArea;
};

// A local static is built at its first use, so the state is ready however early another static
// initialiser asks for it.
ScreenState& State() {
  static ScreenState state;
  return state;
}

engine::Vec2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

bool IsLandscape(engine::ScreenOrientation orientation) {
  return orientation == engine::ScreenOrientation::LandscapeLeft;
}

// The constant exists for its initialiser, which registers the reset once at program start. The
// inner function touches the events only when a reset runs, so their later definition does no
// harm.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] {
    State() = ScreenState{};
    CanvasHelper::onOrientationChange.Clear();
    CanvasHelper::onResolutionChange.Clear();
  });
  return true;
}();

}  // namespace

engine::Event<> CanvasHelper::onOrientationChange;
engine::Event<> CanvasHelper::onResolutionChange;

bool CanvasHelper::isLandscape() { return State().isLandscape; }

std::vector<CanvasHelper*> CanvasHelper::instances() {
  std::vector<CanvasHelper*> live;
  for (const auto& ref : State().instances)
    if (CanvasHelper* helper = ref.get()) live.push_back(helper);
  return live;
}

engine::Vec2 CanvasHelper::GetCanvasSize() {
  // Returns in its first pass: a first helper without a rectangle gives (0, 0), and later helpers
  // are not tried.
  for (CanvasHelper* helper : instances())
    return helper->rectTransform ? helper->rectTransform->sizeDelta() : engine::Vec2{};
  return {};
}

engine::Vec2 CanvasHelper::GetSafeAreaSize() {
  for (CanvasHelper* helper : instances())
    if (engine::RectTransform* safe = helper->safeAreaTransform.get()) return safe->sizeDelta();
  return GetCanvasSize();
}

void CanvasHelper::Awake() {
  ScreenState& state = State();
  engine::Ref<CanvasHelper> self(this);
  // Keeps each helper in the list once, even if Awake runs again for it.
  if (std::find(state.instances.begin(), state.instances.end(), self) == state.instances.end())
    state.instances.push_back(self);

  canvas = GetComponent<engine::Canvas>();
  rectTransform = gameObject()->rectTransform();
  safeAreaTransform = nullptr;
  for (int i = 0; i < transform()->childCount(); ++i) {
    engine::Transform* child = transform()->GetChild(i);
    if (child->gameObject()->name() != kSafeAreaChildName) continue;
    safeAreaTransform = dynamic_cast<engine::RectTransform*>(child);
    // The first child with the name ends the search, even when the cast gave null; ApplySafeArea
    // then does nothing.
    break;
  }

  // Recorded by one helper for all, so a helper that joins later cannot overwrite the old values
  // and hide a change from Update.
  if (!state.screenStateRecorded) {
    state.lastOrientation = engine::Screen::orientation();
    state.lastResolution = ScreenSize();
    state.lastSafeArea = engine::Screen::safeArea();
    state.screenStateRecorded = true;
  }
}

void CanvasHelper::Start() { ApplySafeArea(); }

void CanvasHelper::ApplySafeArea() {
  engine::RectTransform* safe = safeAreaTransform.get();
  if (!safe) return;
  const engine::Rect pixels = canvas ? canvas->pixelRect() : engine::Rect{0, 0, ScreenSize().x, ScreenSize().y};
  if (pixels.width <= 0 || pixels.height <= 0) return;
  const engine::Rect area = engine::Screen::safeArea();
  // On a 1000 x 2000 canvas with a safe area from (0, 100) to (1000, 1900), the anchors become (0,
  // 0.05) and (1, 0.95).
  safe->set_anchorMin({area.x / pixels.width, area.y / pixels.height});
  safe->set_anchorMax({area.xMax() / pixels.width, area.yMax() / pixels.height});
}

void CanvasHelper::Update() {
  const std::vector<CanvasHelper*> live = instances();
  // One watcher is enough, as the state is shared. When it is destroyed, the next live helper in
  // the list takes over.
  if (live.empty() || live.front() != this) return;
  ScreenState& state = State();
  if (engine::Application::isMobilePlatform()) {
    if (engine::Screen::orientation() != state.lastOrientation) OrientationChanged();
    if (engine::Screen::safeArea() != state.lastSafeArea) SafeAreaChanged();
  } else if (ScreenSize() != state.lastResolution) {
    ResolutionChanged();
  }
}

void CanvasHelper::OnDestroy() {
  std::erase(State().instances, engine::Ref<CanvasHelper>(this));
}

void CanvasHelper::OrientationChanged() {
  ScreenState& state = State();
  state.lastOrientation = engine::Screen::orientation();
  state.lastResolution = ScreenSize();
  state.isLandscape = IsLandscape(state.lastOrientation);
  // Raised last, so listeners already read the new isLandscape.
  onOrientationChange.Invoke();
}

void CanvasHelper::SafeAreaChanged() {
  ScreenState& state = State();
  const engine::Rect area = engine::Screen::safeArea();
  if (area == state.lastSafeArea) return;
  state.lastSafeArea = area;
  for (CanvasHelper* helper : instances()) helper->ApplySafeArea();
}

void CanvasHelper::ResolutionChanged() {
  ScreenState& state = State();
  const engine::Vec2 size = ScreenSize();
  if (size == state.lastResolution) return;
  state.lastResolution = size;
  // A square screen, such as 800 x 800, counts as not landscape.
  state.isLandscape = size.x > size.y;
  onResolutionChange.Invoke();
}

void CanvasHelper::RemapReferences(const engine::CloneMap& map) {
  map.Remap(canvas);
  map.Remap(rectTransform);
  map.Remap(safeAreaTransform);
}
