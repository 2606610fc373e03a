// The toolkit in a running headless world, seen through the draw list:
// touches and clocks change what is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ToolkitTestSupport.h"
#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "save/SettingController.h"
#include "save/SettingsPanel.h"
#include "ui/CanvasHelper.h"
#include "ui/CheckBoxAnimation.h"
#include "ui/TabController.h"
#include "ui/TabHeader.h"
#include "ui/TimeCountDown.h"

namespace {

using toolkit_test::Frames;

// Finds the first record that the object itself produced in the last drawn frame. Null means it
// drew nothing, which the tests use to show that something is hidden.
const engine::DrawRecord* DrawnBy(engine::testing::HeadlessEngine& app, const engine::GameObject* object) {
  for (const engine::DrawRecord& record : app.drawList().items)
    if (record.source == object->handle()) return &record;
  return nullptr;
}

// Uses the transform's position directly as a screen point, so the target's position has to lie on
// the part that takes the touch.
void TapOn(engine::testing::HeadlessEngine& app, const engine::Transform* t) {
  const engine::Vec3 at = t->position();
  app.Tap({at.x, at.y});
}

TEST(ToolkitWired, ATouchOnASettingsCheckBoxAnimatesItsSpritesFrameByFrame) {
  engine::testing::HeadlessEngine app;
  // The panel's template has to be registered before it is loaded by path below.
  SettingsPanel::Register();
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  auto tmpl = engine::Resources::Load<engine::Template>(std::string(SettingsPanel::kPath));
  ASSERT_NE(tmpl, nullptr);
  engine::GameObject* panel = engine::Instantiate(*tmpl, canvas->transform());
  auto* screen = panel->GetComponent<SettingController>();
  // The frames of the sound-effects box, as the screen's scene data sets them.
  CheckBoxAnimation* box = screen->settingSFX.get();
  ASSERT_NE(box, nullptr);
  for (ImageAnimate* look : {box->enable.get(), box->disable.get()}) {
    // The looks get the sprites on0 to on2 and off0 to off2. Each texture carries its sprite's
    // name, so a draw record tells which frame is showing.
    look->spriteList = Frames(look->gameObject()->name() == "On" ? "on" : "off", 3);
    look->timeChange = 0.05f;
    look->isLoop = false;
    // With looping and automatic play off, the sprites move only when the check box plays them,
    // and they stop on the last one.
    look->autoPlay = false;
  }
  // The sprites are in place before the first frame runs, so the box's start-up already finds
  // them.
  app.RunFrame();
  ASSERT_TRUE(box->isEnable);
  const engine::DrawRecord* on = DrawnBy(app, box->enable->gameObject());
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->texture, "on2");  // Init shows the final look

  TapOn(app, box->transform());
  ASSERT_FALSE(box->isEnable);
  std::vector<std::string> drawn;
  // The draw list is read before each new frame, so the picture left by the tap itself, off0, is
  // not missed.
  for (int f = 0; f < 20; ++f) {
    // Repeats in a row are dropped: off0, off0, off1 is kept as off0, off1. The list therefore
    // shows the order of the sprites and not how long each one stayed.
    if (const engine::DrawRecord* off = DrawnBy(app, box->disable->gameObject()))
      if (drawn.empty() || drawn.back() != off->texture) drawn.push_back(off->texture);
    // Checked on every pass, so the two looks may not overlap even for one frame of the animation.
    EXPECT_EQ(DrawnBy(app, box->enable->gameObject()), nullptr);
    app.RunFrame();
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"off0", "off1", "off2"}));
}

TEST(ToolkitWired, TouchesOnATabRowSwitchTheDrawnLabelColours) {
  engine::testing::HeadlessEngine app;  // 540 x 960, one canvas unit per pixel
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  auto* row = engine::NewUIObject("Tabs", canvas->transform(), {540, 100});
  row->AddComponent<TabController>();
  std::vector<TabHeader*> headers;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Tab" + std::to_string(i);
    // The tabs stand at x = -180, 0 and 180. At 160 wide they leave gaps of 20, so a tap on one
    // centre cannot touch its neighbour.
    auto* go = engine::NewUIObject(name, row->transform(), {160, 80}, {-180.0f + 180.0f * i, 0});
    go->AddComponent<engine::Image>()->color = {0.2f, 0.2f, 0.2f, 1};
    auto* header = go->AddComponent<TabHeader>();
    auto* label = engine::NewUIObject(name + "Label", go->transform(), {150, 40})->AddComponent<engine::Text>(name);
    // The label lies over the tab's image, so it is taken out of touch handling and the tap lands
    // on the tab itself.
    label->raycastTarget = false;
    label->fontSize = 24;
    header->text = label;
    // This object and the page below have no image or text, so they add nothing to the draw list
    // that is searched for the labels.
    header->objInActive = engine::NewUIObject(name + "Dim", go->transform(), {10, 10});
    header->listObjActive = {engine::NewUIObject(name + "Page", go->transform(), {10, 10})};
    // The click only activates its own header. Nothing in the test turns the others off, so their
    // change of colour has to come from the tab row.
    go->AddComponent<engine::Button>()->onClick.AddListener([header] { header->setActive(true); });
    headers.push_back(header);
  }
  headers[0]->setActive(true);
  app.RunFrame();

  // Gives one flag per tab, true where the label is drawn in the accent colour. A label that is
  // not drawn fails the expectation and counts as false, without a null access.
  auto colours = [&] {
    std::vector<bool> accent;
    for (int i = 0; i < 3; ++i) {
      const engine::DrawRecord* record = app.drawList().FindText("Tab" + std::to_string(i));
      EXPECT_NE(record, nullptr);
      accent.push_back(record && record->color == GameConstants::maColor);
    }
    return accent;
  };
  EXPECT_EQ(colours(), (std::vector<bool>{true, false, false}));
  // No frame is run between the tap and the reading, so the test relies on Tap having drawn the
  // result.
  TapOn(app, headers[2]->transform());
  EXPECT_EQ(colours(), (std::vector<bool>{false, false, true}));
  TapOn(app, headers[1]->transform());
  EXPECT_EQ(colours(), (std::vector<bool>{false, true, false}));
  // A second tap on the selected tab must leave it selected and not toggle it off.
  TapOn(app, headers[1]->transform());
  EXPECT_EQ(colours(), (std::vector<bool>{false, true, false}));
}

TEST(ToolkitWired, ASafeAreaChildFollowsTheBackendsSafeArea) {
  engine::testing::HeadlessEngine app;  // 540 x 960
  // Set before the helper is added, so it already applies when the helper starts.
  engine::Platform::Get().isMobile = true;
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  auto* safe = engine::NewUIObject("SafeArea", canvas->transform(), {0, 0});
  safe->rectTransform()->StretchToParent();
  auto* fill = engine::NewUIObject("Fill", safe->transform(), {0, 0});
  // Both objects stretch to their parents, so the drawn rectangle of the fill shows the area given
  // to SafeArea, which draws nothing itself.
  fill->rectTransform()->StretchToParent();
  fill->AddComponent<engine::Image>();
  canvas->gameObject()->AddComponent<CanvasHelper>();
  app.RunFrame();
  const engine::DrawRecord* drawn = DrawnBy(app, fill);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->screenRect, (engine::Rect{0, 0, 540, 960}));

  // Leaves 60 pixels free at the bottom and 960 - 60 - 860 = 40 at the top, so an inset applied
  // from the wrong edge would show in y.
  engine::Platform::Get().safeArea = {0, 60, 540, 860};
  app.RunFrames(2);
  // Looked up again, since the earlier record described a frame drawn before the change.
  drawn = DrawnBy(app, fill);
  ASSERT_NE(drawn, nullptr);
  EXPECT_NEAR(drawn->screenRect.y, 60, 0.01f);
  EXPECT_NEAR(drawn->screenRect.height, 860, 0.01f);
}

TEST(ToolkitWired, ACountdownLabelIsDrawnDownToZero) {
  engine::testing::HeadlessEngine app;
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  auto* go = engine::NewUIObject("Countdown", canvas->transform(), {200, 100});
  go->AddComponent<engine::Text>()->fontSize = 48;
  auto* countdown = go->AddComponent<TimeCountDown>();
  app.RunFrame();
  bool ended = false;
  countdown->StartRun(3, [&](bool) { ended = true; }, nullptr);
  std::vector<std::string> drawn;
  // The limit of 400 frames ends the test if the countdown never reports its end.
  for (int f = 0; f < 400 && !ended; ++f) {
    // The frame runs before the label is read, so the pass in which the callback sets ended still
    // records its text; otherwise the final "0" could be missed.
    app.RunFrame();
    const engine::DrawRecord* record = DrawnBy(app, go);
    ASSERT_NE(record, nullptr);
    if (drawn.empty() || drawn.back() != record->text) drawn.push_back(record->text);
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(drawn, (std::vector<std::string>{"3", "2", "1", "0"}));
}

}  // namespace
