#pragma once
// CustomObjectCollectionManagerTool: the developer tool that renders every
// health bar of a collection to a kWidth x kHeight PNG avatar. With the HUD
// container hidden, it shows one bar at a time as a copy under its own
// object (show animation removed, scale 1, at the tool's origin,
// HealthBar::Init), waits kShowSeconds, reads back the drawn screen around
// the copy's pivot (its world position, screen pixels on an overlay canvas)
// and writes it to `outputFolder` + id + ".png", replacing an older file;
// the part of the area off the screen stays transparent. Then kAfterCapture
// seconds, "Make avatar for <id> COMPLETED!", the copy goes, kAfterDestroy
// seconds. An item that does not load, or whose id is not a safe file id,
// gets no file; a file that cannot be written logs kWriteError + path; the
// run goes on with the next item either way. The HUD shows again at the end.
#include <memory>
#include <string>
#include <string_view>

#include "cosmetics/CustomObjectCollection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class CustomObjectCollectionManagerTool : public engine::Component {
  ENGINE_COMPONENT(CustomObjectCollectionManagerTool)

 public:
  static constexpr std::string_view kDefaultOutputFolder = "content/healthbars/avatars/";
  static constexpr std::string_view kStartText = "Start make avatar for object :: ";
  static constexpr std::string_view kWriteError = "Could not write avatar ";
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 300;
  static constexpr float kFirstPauseSeconds = 0.5f;
  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kAfterCaptureSeconds = 1;
  static constexpr float kAfterDestroySeconds = 0.5f;

  std::shared_ptr<CustomObjectCollection> listHealthBars;
  engine::Ref<engine::GameObject> hudContainer;
  // Where the avatars go, under the working folder; ends with "/".
  std::string outputFolder = std::string(kDefaultOutputFolder);
  // The developer scene starts a run at the first frame.
  bool makeOnStart = false;
  int width = kWidth;
  int height = kHeight;

  void Start() override;
  void MakeListHealthBarAvatar();
  engine::Routine MakeAvatars(std::shared_ptr<CustomObjectCollection> collection, std::string subFolder);
  engine::Routine Capture(engine::Ref<engine::GameObject> object, std::string savePath, int w, int h);

  void RemapReferences(const engine::CloneMap& map) override;
};
