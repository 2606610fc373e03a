#pragma once
// HealthBarAvatarsScene: the developer scene "HealthBarAvatars", which
// renders every health-bar skin of "healthbars/HealthBarCollection" to
// "content/healthbars/avatars/" + id + ".png" under the working folder:
//   game [--headless] --scene HealthBarAvatars --seconds 15
// It turns the screen to landscape (960 x 540, so the 900 x 300 area lies
// on the screen) and holds a camera, an overlay canvas with a "HUD"
// container, and the CustomObjectCollectionManagerTool at the screen's
// centre, which starts its run at its first frame.
class HealthBarAvatarsScene {
 public:
  HealthBarAvatarsScene() = delete;

  static constexpr const char* kName = "HealthBarAvatars";
  static void Register();
};
