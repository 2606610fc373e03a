/*
 * Checks which object a touch reaches and which events it gets there. Touches are pushed for a
 * finger and handled in the next frame, where a raycast picks the topmost target under the point;
 * a press and a release on the same button make one click, told to its listeners. Counters and
 * recorded event names show the result. Sort order, masks, canvas groups, rotation and finger
 * numbers are varied around that path, and so are handlers that change the scene while events are
 * being sent.
 */
#include "UiTestSupport.h"

#include "engine/core/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

// Records every pointer event it gets, in order.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
  ENGINE_COMPONENT(Recorder)

 public:
  std::vector<std::string> events;
  int lastClickCount = 0;
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData& e) override {
    events.push_back("click");
    lastClickCount = e.clickCount;
  }
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
};

// On a press, shows or hides another object.
class Toggler : public Component, public IPointerDownHandler {
  ENGINE_COMPONENT(Toggler)

 public:
  // Must be set before the first press, which uses it unchecked.
  GameObject* other = nullptr;
  bool show = true;
  void OnPointerDown(PointerEventData&) override { other->SetActive(show); }
};

using PointerRoutingTest = UiTest;

TEST_F(PointerRoutingTest, TapOnButtonCallsItsListenerOnceOnRelease) {
  Button* button = MakeButton("Play", nullptr, {200, 100});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Push(0, TouchPhase::Began, kCentre);
  Frame();
  EXPECT_EQ(clicks, 0);  // a press alone does not click
  Push(0, TouchPhase::Ended, kCentre);
  Frame();
  EXPECT_EQ(clicks, 1);
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, RemoveAllListenersSilencesRunTimeListenersButKeepsPersistentOnes) {
  Button* button = MakeButton("Play", nullptr, {200, 100});
  auto* target = NewUIObject("Target", root(), {10, 10})->AddComponent<Recorder>();
  // The listener gets its target back as a plain Object, so the cast holds only because the target
  // passed here is a Recorder.
  button->onClick.AddPersistentListener("Recorder.Click", target, [](Object* t) {
    static_cast<Recorder*>(t)->events.push_back("persistent");
  });
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  button->onClick.RemoveAllListeners();
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(target->events, std::vector<std::string>{"persistent"});
}

TEST_F(PointerRoutingTest, TapFallsThroughAnImageThatIsNotARaycastTarget) {
  Button* button = MakeButton("Button", nullptr, {200, 100});
  Image* cover = Box("Cover", nullptr, {300, 300});  // drawn on top of the button
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  Tap(kCentre);
  EXPECT_EQ(clicks, 0) << "a raycast-target image on top takes the tap";
  cover->raycastTarget = false;
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, WhatBlocksOrPassesATap) {
  struct Case {
    const char* name;
    std::function<void(Image* cover)> setUp;
    bool buttonClicked;
  };
  const Case cases[] = {
      {"active cover blocks", [](Image*) {}, false},
      {"inactive cover", [](Image* c) { c->gameObject()->SetActive(false); }, true},
      {"disabled cover", [](Image* c) { c->set_enabled(false); }, true},
      {"group not blocking",
       [](Image* c) { c->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, true},
      {"transparent cover still blocks", [](Image* c) { c->color = Color::Clear(); }, false},
      {"cover moved away", [](Image* c) { c->rectTransform()->set_anchoredPosition({0, 300}); }, true},
      {"cover rotated out of the point",
       [](Image* c) {
         // The strip is 400 x 10 and turned upright, so it covers x 55 to 65 from the centre and
         // misses the tap. Unrotated, shifted by 60, it would run from -140 to 260 and block it,
         // so the case fails if the raycast ignores the rotation.
         c->rectTransform()->set_sizeDelta({400, 10});
         c->rectTransform()->set_localEulerAngles({0, 0, 90});
         c->rectTransform()->set_anchoredPosition({60, 0});
       },
       true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    GameObject* holder = NewUIObject(tc.name, root(), {540, 960});
    Button* button = MakeButton("Button", holder->transform(), {100, 100});
    Image* cover = Box("Cover", holder->transform(), {100, 100});
    tc.setUp(cover);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(kCentre);
    EXPECT_EQ(clicks, tc.buttonClicked ? 1 : 0);
    // Takes this case's button and cover away at once, so the next case starts without them.
    DestroyImmediate(holder);
  }
}

TEST_F(PointerRoutingTest, ReleaseAwayFromTheButtonDoesNotClick) {
  Button* button = MakeButton("Button", nullptr, {100, 100});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Push(0, TouchPhase::Began, kCentre);
  Frame();
  // The button reaches 50 units from its centre, so 300 up is well off it; the finger stays down
  // on the way.
  Push(0, TouchPhase::Moved, {kCentre.x, kCentre.y + 300});
  Frame();
  Push(0, TouchPhase::Ended, {kCentre.x, kCentre.y + 300});
  Frame();
  EXPECT_EQ(clicks, 0);
  // Press elsewhere, release on the button: no click either.
  Push(0, TouchPhase::Began, {kCentre.x, kCentre.y + 300});
  Frame();
  Push(0, TouchPhase::Ended, kCentre);
  Frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRoutingTest, NonInteractableButtonTakesTheTapButDoesNotClick) {
  // Made first, so it lies under the other button; its count shows whether the tap went through.
  Button* below = MakeButton("Below", nullptr, {100, 100});
  Button* above = MakeButton("Above", nullptr, {100, 100});
  int belowClicks = 0, aboveClicks = 0;
  below->onClick.AddListener([&] { ++belowClicks; });
  above->onClick.AddListener([&] { ++aboveClicks; });
  above->interactable = false;
  Tap(kCentre);
  EXPECT_EQ(aboveClicks, 0);
  EXPECT_EQ(belowClicks, 0);
  above->interactable = true;
  // The button's own switch is on again, so the group's alone must now stop the click: both have
  // to allow it.
  above->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  Tap(kCentre);
  EXPECT_EQ(aboveClicks, 0);
  EXPECT_FALSE(above->IsInteractable());
}

TEST_F(PointerRoutingTest, TapOnALabelReachesTheButtonAbove) {
  Button* button = MakeButton("Button", nullptr, {200, 100});
  // The label covers the whole button, so the click has to climb from the child that was hit to
  // the parent that handles it.
  auto* label = NewUIObject("Label", button->transform(), {200, 100})->AddComponent<Text>();
  label->text = "Play";
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, TopCanvasBySortOrderWinsAndCanvasWithoutRaycasterIsIgnored) {
  Button* low = MakeButton("Low", nullptr, {100, 100});
  // Sort order decides before the order of creation: 5 is raycast first, and -5 lies below the
  // fixture's canvas although it was made last.
  Canvas* top = NewCanvas("Top", RenderMode::ScreenSpaceOverlay, 5);
  Image* topImage = Box("TopImage", top->transform(), {100, 100});
  // Created later but sorted lower: drawn below the first canvas.
  Canvas* under = NewCanvas("Under", RenderMode::ScreenSpaceOverlay, -5);
  Box("UnderImage", under->transform(), {100, 100});
  int clicks = 0;
  low->onClick.AddListener([&] { ++clicks; });
  Frame();
  EXPECT_EQ(EventSystem::current().Raycast(kCentre).gameObject.get(), topImage->gameObject());

  // The top image stays active but its canvas takes no part in raycasts, so the tap goes on to the
  // next canvas down.
  top->gameObject()->GetComponent<GraphicRaycaster>()->set_enabled(false);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1) << "a canvas without a raycaster does not take touches";
}

TEST_F(PointerRoutingTest, MaskClipsTouchesToItsRectangle) {
  GameObject* viewport = NewUIObject("Viewport", root(), {100, 100});
  viewport->AddComponent<RectMask2D>();
  // The button runs 200 units to each side of the centre, the mask only 50: a tap at 150 hits the
  // button's rectangle but is clipped, one at 40 lies within both.
  Button* wide = MakeButton("Wide", viewport->transform(), {400, 100});
  int clicks = 0;
  wide->onClick.AddListener([&] { ++clicks; });
  Tap({kCentre.x + 150, kCentre.y});  // on the button, outside the mask
  EXPECT_EQ(clicks, 0);
  Tap({kCentre.x + 40, kCentre.y});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, EventOrderAndPointerOverQueries) {
  auto* rec = Box("Target", nullptr, {100, 100})->gameObject()->AddComponent<Recorder>();
  Push(3, TouchPhase::Began, kCentre);
  Frame();
  EventSystem& es = EventSystem::current();
  EXPECT_TRUE(es.IsPointerOverGameObject(3));
  // Without a finger number the query also counts finger 3, while finger 0, which never touched,
  // is over nothing.
  EXPECT_TRUE(es.IsPointerOverGameObject());
  EXPECT_FALSE(es.IsPointerOverGameObject(0));
  Push(3, TouchPhase::Ended, kCentre);
  Frame();
  EXPECT_TRUE(es.IsPointerOverGameObject(3)) << "still over it in the frame it ended";
  Frame();
  EXPECT_FALSE(es.IsPointerOverGameObject(3));
  EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

  Push(0, TouchPhase::Began, {10, 10});
  Frame();
  EXPECT_FALSE(es.IsPointerOverGameObject(0));
}

TEST_F(PointerRoutingTest, QuickSecondTapCountsTwoClicks) {
  auto* rec = Box("Target", nullptr, {100, 100})->gameObject()->AddComponent<Recorder>();
  Tap(kCentre);
  EXPECT_EQ(rec->lastClickCount, 1);
  Tap(kCentre);
  EXPECT_EQ(rec->lastClickCount, 2);
  // Long enough for the double-click time to run out, so the next tap counts from 1 again.
  for (int i = 0; i < 30; ++i) Frame();
  Tap(kCentre);
  EXPECT_EQ(rec->lastClickCount, 1);
}

TEST_F(PointerRoutingTest, TwoFingersPressTwoButtonsIndependently) {
  Button* left = MakeButton("Left", nullptr, {100, 100}, {-150, 0});
  Button* right = MakeButton("Right", nullptr, {100, 100}, {150, 0});
  int l = 0, r = 0;
  left->onClick.AddListener([&] { ++l; });
  right->onClick.AddListener([&] { ++r; });
  // The buttons' centres on the screen: 270 - 150 = 120 and 270 + 150 = 420. The finger pressed
  // second lifts first, so a mixed-up pair of presses would show in the counts.
  Push(0, TouchPhase::Began, {120, 480});
  Push(1, TouchPhase::Began, {420, 480});
  Frame();
  Push(1, TouchPhase::Ended, {420, 480});
  Frame();
  EXPECT_EQ(r, 1);
  EXPECT_EQ(l, 0);
  Push(0, TouchPhase::Ended, {120, 480});
  Frame();
  EXPECT_EQ(l, 1);
}

TEST_F(PointerRoutingTest, ButtonDestroyedByItsOwnClickIsSafe) {
  Button* button = MakeButton("Close", nullptr, {100, 100});
  GameObject* go = button->gameObject();
  // The object goes while its own onClick is still calling listeners, so the code that sends the
  // click must not use the button afterwards. The pointer is captured by value and does not depend
  // on the button.
  button->onClick.AddListener([go] { DestroyImmediate(go); });
  Tap(kCentre);
  Frame();
  EXPECT_FALSE(EventSystem::current().Raycast(kCentre).isValid());
}

// The touches of one frame share a walk of the canvases until a handler
// runs: what a press changes must reach the next finger's raycast.
TEST_F(PointerRoutingTest, AFingerSeesWhatAnEarlierFingersPressChangedInTheSameFrame) {
  for (const bool show : {true, false}) {
    SCOPED_TRACE(show ? "a cover shown" : "a cover hidden");
    auto* below = NewUIObject(show ? "BelowA" : "BelowB", root(), {100, 100}, {0, 200})->AddComponent<Recorder>();
    below->gameObject()->AddComponent<Image>();
    Image* cover = Box(show ? "CoverA" : "CoverB", nullptr, {100, 100}, {0, 200});
    auto* coverEvents = cover->gameObject()->AddComponent<Recorder>();
    // The cover starts in the opposite state to the one the press gives it, so the press changes
    // something in both rounds.
    cover->gameObject()->SetActive(!show);
    Image* trigger = Box(show ? "TriggerA" : "TriggerB", nullptr, {100, 100}, {0, -200});
    auto* toggler = trigger->gameObject()->AddComponent<Toggler>();
    toggler->other = cover->gameObject();
    toggler->show = show;
    Frame();

    // The trigger (canvas y -200) is pressed first.
    const Vec2 atTrigger{kCentre.x, kCentre.y - 200}, atCover{kCentre.x, kCentre.y + 200};
    // Pushed first, so handled first: by the time finger 1 is raycast the toggler has already run.
    Push(0, TouchPhase::Began, atTrigger);
    Push(1, TouchPhase::Began, atCover);
    Frame();
    const std::vector<std::string> pressed{"enter", "down"}, none;
    // A shown cover takes the second press in place of the object below; a hidden one lets it
    // through. With a stale walk the two lists would be swapped.
    EXPECT_EQ(coverEvents->events, show ? pressed : none);
    EXPECT_EQ(below->events, show ? none : pressed);
    Push(0, TouchPhase::Ended, atTrigger);
    Push(1, TouchPhase::Ended, atCover);
    Frame();
    engine::Destroy(below->gameObject());
    engine::Destroy(cover->gameObject());
    engine::Destroy(trigger->gameObject());
    // Lets the destroyed objects go before the second round builds at the same places.
    Frame();
  }
}

}  // namespace
}  // namespace ui_test
