#pragma once
// CanvasHelper: sits on every canvas that must respect the screen's safe
// area. It anchors the canvas's direct child named "SafeArea" (when that is
// a rectangle transform) onto the safe area, watches the screen, and offers
// two process-wide events, a landscape flag and two size queries.
//
// Every helper registers in Awake (registration order kept) and leaves in
// OnDestroy; the first registered helper alone watches the screen, each
// frame while it is active:
//   - on a mobile platform (engine::Application::isMobilePlatform(); the
//     desktop backend answers false), an orientation change records the
//     orientation and screen size, sets isLandscape and raises
//     onOrientationChange; then a changed safe area is recorded and applied
//     to every registered helper, inactive ones included. The resolution is
//     not watched there;
//   - elsewhere, a changed screen size is recorded, sets isLandscape
//     (width > height) and raises onResolutionChange; orientation and safe
//     area are not watched.
// The first helper of a world records the screen state (orientation, size,
// safe area) in its Awake; isLandscape is not set then. Each helper applies
// the safe area in Start, not in Awake.
//
// Applying: with S the safe area and W x H the canvas's pixel rectangle,
// the child's anchors become (S.x / W, S.y / H) and (S.xMax / W, S.yMax / H);
// its offsets stay, so a child with zero offsets covers exactly the safe
// area. A pixel rectangle of zero size applies nothing.
//
// The process-wide state (events, isLandscape, the helpers, the recorded
// screen state) is reset with each engine world, so every world, and every
// test, starts fresh. With no registered helper the size queries give (0, 0).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

class CanvasHelper : public engine::Component {
  ENGINE_COMPONENT(CanvasHelper)

 public:
  static constexpr const char* kSafeAreaChildName = "SafeArea";

  static engine::Event<> onOrientationChange;
  static engine::Event<> onResolutionChange;

  static bool isLandscape();
  // Size delta of the first registered helper's rectangle (a root canvas:
  // its size in canvas units); (0, 0) with none registered.
  static engine::Vec2 GetCanvasSize();
  // Size delta of the "SafeArea" child of the first registered helper that
  // has one (a stretched child: its size beyond its anchors); else
  // GetCanvasSize().
  static engine::Vec2 GetSafeAreaSize();
  // The registered helpers in registration order (live ones).
  static std::vector<CanvasHelper*> instances();

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> safeAreaTransform;

  void ApplySafeArea();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  static void OrientationChanged();
  static void SafeAreaChanged();
  static void ResolutionChanged();
};
