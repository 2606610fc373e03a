/*
 * Runs sliders, toggles and buttons through real taps and drags as well as direct calls. Each test
 * builds its control from boxes, wires up the parts, runs a frame so that layout and state settle,
 * and then compares the value, the visuals and the recorded notifications. Positions are screen
 * pixels with y growing upwards and the centre at (270, 480).
 */
#include "UiTestSupport.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ui_test {
namespace {

// A 200 x 20 slider across screen x 170..370 at y 480, with a fill and a
// 20 x 20 handle, each in a stretched area.
class SliderTest : public UiTest {
 protected:
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> changes;

  void SetUp() override {
    UiTest::SetUp();
    Image* back = Box("Slider", nullptr, {200, 20});
    slider = back->gameObject()->AddComponent<Slider>();
    GameObject* fillArea = NewUIObject("Fill Area", back->transform(), {0, 0});
    fillArea->rectTransform()->StretchToParent();
    GameObject* fillGo = NewUIObject("Fill", fillArea->transform(), {0, 0});
    fillGo->AddComponent<Image>();
    fill = fillGo->rectTransform();
    // With no extra size of its own the fill is exactly as large as its anchors make it, so its
    // width is the value times the 200 of the area.
    fill->set_sizeDelta({0, 0});
    GameObject* handleArea = NewUIObject("Handle Area", back->transform(), {0, 0});
    handleArea->rectTransform()->StretchToParent();
    GameObject* handleGo = NewUIObject("Handle", handleArea->transform(), {20, 0});
    handleGo->AddComponent<Image>();
    handle = handleGo->rectTransform();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    // The two rects are plain fields, so assigning them moves nothing; this call brings both in
    // line with the starting value.
    slider->UpdateVisuals();
  }
  float handleX() { return handle->position().x; }
};

// At 0.25 the fill is 50 wide and the handle stands at 170 + 50 = 220. Setting 0.25 again is
// silent, 7 is clamped to 1 and reported, and the silent setter still moves the handle, so only
// two changes are recorded.
TEST_F(SliderTest, ValueMovesFillAndHandleAndNotifiesOnChangeOnly) {
  slider->set_value(0.25f);
  EXPECT_FLOAT_EQ(fill->rect().width, 50);
  EXPECT_FLOAT_EQ(handleX(), 220);
  slider->set_value(0.25f);
  slider->set_value(7);  // clamped to the maximum
  EXPECT_FLOAT_EQ(slider->value(), 1);
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_FLOAT_EQ(handleX(), 270);
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1}));

  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  // Whole numbers round 3.4 to 3, and the normalized value is 3 / 10.
  slider->set_value(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);

  // A filled image shows the value through its fill amount instead of its width, so the rectangle
  // goes back to the full 200.
  fill->gameObject()->GetComponent<Image>()->type = ImageType::Filled;
  slider->set_value(8);
  EXPECT_FLOAT_EQ(fill->gameObject()->GetComponent<Image>()->fillAmount(), 0.8f);
  EXPECT_FLOAT_EQ(fill->rect().width, 200) << "a filled image keeps the whole area";
}

TEST_F(SliderTest, PressJumpsAndDragFromTheHandleKeepsTheGrabOffset) {
  slider->set_value(0.25f);  // handle centre at x 220
  Frame();
  // The press is on the track, away from the handle, so the value jumps to (320 - 170) / 200 =
  // 0.75.
  Tap({320, 480});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);

  slider->set_value(0.25f);
  Frame();
  // The press at 225 must not snap the handle to the pointer. The offset of 5 is kept, so
  // releasing at 275 puts the centre at 270, value 0.5; without the offset it would be 0.525.
  Drag({225, 480}, {275, 480}, 5);  // grabbed 5 right of the centre
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4);

  // This tap at the left end would give 0 if the slider still took input.
  slider->interactable = false;
  Tap({170, 480});
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
}

// Values grow downwards from the top edge at 580: 0.25 puts the handle at 580 - 50 = 530, and a
// tap at 430 reads (580 - 430) / 200 = 0.75.
TEST_F(SliderTest, ReversedVerticalDirection) {
  slider->direction = Slider::Direction::TopToBottom;
  slider->rectTransform()->set_sizeDelta({20, 200});  // screen y 380..580
  slider->set_value(0.25f);
  Frame();
  EXPECT_NEAR(handle->position().y, 530, 1e-3);
  Tap({270, 430});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
}

class ToggleTest : public UiTest {
 protected:
  // Makes a box that takes the taps, with a smaller check mark on it as the toggle's graphic. The
  // group may be null for a toggle that stands alone.
  Toggle* MakeToggle(const char* name, Vec2 offset, ToggleGroup* group) {
    Image* box = Box(name, nullptr, {50, 50}, offset);
    auto* t = box->gameObject()->AddComponent<Toggle>();
    Image* check = Box("Check", box->transform(), {40, 40});
    // The mark covers the middle of the box, so it is left out of hit tests and the tap meets the
    // object that holds the Toggle.
    check->raycastTarget = false;
    t->graphic = check;
    t->set_group(group);
    return t;
  }
};

// The mark is hidden by its alpha, not by being disabled. The silent setter changes what is drawn
// after the next frame but adds nothing to the list of seen changes.
TEST_F(ToggleTest, ClickFlipsAndTheGraphicFollows) {
  Toggle* t = MakeToggle("Sound", {}, nullptr);
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Frame();
  EXPECT_FALSE(t->isOn());
  EXPECT_FLOAT_EQ(t->graphic->tintColor().a, 0);
  Tap(kCentre);
  EXPECT_TRUE(t->isOn());
  EXPECT_FLOAT_EQ(t->graphic->tintColor().a, 1);
  EXPECT_NE(drawn().Find("Check"), nullptr);
  Tap(kCentre);
  EXPECT_FALSE(t->isOn());
  t->SetIsOnWithoutNotify(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  Frame();
  EXPECT_NE(drawn().Find("Check"), nullptr);
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOnUnlessSwitchOffIsAllowed) {
  auto* group = NewUIObject("Tabs", root(), {0, 0})->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", {-100, 0}, group);
  Toggle* b = MakeToggle("B", {0, 0}, group);
  Toggle* c = MakeToggle("C", {100, 0}, group);
  std::vector<std::string> log;
  // Each listener gets its own copy of the letter, so one shared log shows which toggle changed
  // and in what order.
  for (auto [t, n] : {std::pair{a, "a"}, std::pair{b, "b"}, std::pair{c, "c"}})
    t->onValueChanged.AddListener([&log, n = std::string(n)](bool on) { log.push_back(n + (on ? "+" : "-")); });
  Frame();  // the group's first frame turns the first toggle on
  EXPECT_TRUE(a->isOn());
  // Drops what the first frame reported, so the log holds only the effects of the tap.
  log.clear();
  Tap({370, 480});
  EXPECT_FALSE(a->isOn());
  EXPECT_TRUE(c->isOn());
  // The old toggle goes off before the new one reports on, so a listener for the new tab runs
  // after the old one has been told to close.
  EXPECT_EQ(log, (std::vector<std::string>{"a-", "c+"}));
  Tap({370, 480});
  EXPECT_TRUE(c->isOn()) << "the only toggle on stays on";
  group->allowSwitchOff = true;
  // The same tap that was refused a moment ago now turns the toggle off and leaves none on.
  Tap({370, 480});
  EXPECT_FALSE(group->AnyTogglesOn());
  b->set_isOn(true);
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// A colour set written back to a button after it is shown takes effect at
// its next check, as the state changes do; nothing else changes colour.
TEST_F(UiTest, AColourSetWrittenBackToAButtonShowsAtItsNextCheck) {
  Image* image = Box("Button", nullptr, {100, 40});
  auto* button = image->gameObject()->AddComponent<Button>();
  engine.RunFrames(2);
  EXPECT_EQ(image->tintColor(), (Color{1, 1, 1, 1}));
  // This is a copy, so changing it does nothing to the button until it is assigned back.
  ColorBlock colours = button->colors;
  colours.normalColor = Color{0.5f, 0.5f, 0.5f, 1};
  button->colors = colours;
  // The colours are compared exactly, so the time allowed is well over a single frame to let the
  // tint settle.
  engine.RunFor(0.5);
  EXPECT_EQ(image->tintColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
}  // namespace ui_test
