// The common message popup: which buttons a show leaves tappable and what
// each tap runs (one table over show sequences), the close control, the
// icon, and the registered instance.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PopupToastTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "ui/CommonPopup.h"

using engine::GameObject;
using engine::Vec2;

namespace {

using Ran = std::vector<std::string>;

// A popup laid out on the 540 x 960 screen: four buttons in a row, a close
// control in the top corner.
class CommonPopupFixture : public popup_toast_test::PopupToastTest {
 protected:
  // Offsets from the screen center; taps add 270 and 480, half of 540 x 960, to get screen points.
  // The buttons are 100 wide and at least 130 apart, so a tap meets one button at most.
  static constexpr std::array<float, 4> kButtonX{-200, -70, 70, 200};
  static constexpr float kButtonY = -200;
  static constexpr Vec2 kClose{230, 420};

  CommonPopup* popup = nullptr;
  // Shared with every action made by Act, so an action still held by the popup keeps the list
  // alive on its own.
  std::shared_ptr<Ran> ran = std::make_shared<Ran>();

  void SetUp() override {
    PopupToastTest::SetUp();
    popup = Build([&] {
      GameObject* go = UiObject("CommonPopup", root(), {540, 960});
      auto* p = go->AddComponent<CommonPopup>();
      GameObject* container = UiObject("Container", go->transform(), {540, 960});
      p->container = container;
      p->titleText = Label("Title", container->transform());
      p->messageText = Label("Message", container->transform());
      // The tables let the loop fill the popup's separate members by index. Captions start as
      // "Button 1" to "Button 4", so one that no show has touched can be recognized.
      engine::Ref<engine::Text>* captions[] = {&p->button1Text, &p->button2Text, &p->button3Text, &p->button4Text};
      engine::Ref<engine::Button>* buttons[] = {&p->button1, &p->button2, &p->button3, &p->button4};
      for (int i = 0; i < 4; ++i) {
        GameObject* b = UiObject("Button" + std::to_string(i + 1), container->transform(), {100, 60},
                                 {kButtonX[i], kButtonY});
        b->AddComponent<engine::Image>();
        *buttons[i] = b->AddComponent<engine::Button>();
        *captions[i] = Label("Caption", b->transform(), "Button " + std::to_string(i + 1));
      }
      // The parent is the popup and not the container, so hiding the container does not deactivate
      // this control.
      GameObject* close = UiObject("Close", go->transform(), {60, 60}, kClose);
      close->AddComponent<engine::Image>();
      p->buttonClose = close->AddComponent<engine::Button>();
      GameObject* icon = UiObject("Icon", container->transform(), {80, 80}, {0, 50});
      p->icon = icon->AddComponent<engine::Image>();
      // Closed to begin with, so that Open() turns true only through a show.
      container->SetActive(false);
      return p;
    });
    app.RunFrame();  // Start wires the taps
  }


 public:
  // An action that records its name when it runs.
  CommonPopup::Action Act(std::string name) {
    return [ran = ran, name = std::move(name)] { ran->push_back(name); };
  }

 protected:
  // What tapping each button on the screen runs, in order; "-" for a
  // button that is not there to tap.
  Ran TapEach() {
    Ran out;
    for (int i = 0; i < 4; ++i) {
      // Cleared before each tap, so that whatever is recorded belongs to this button.
      ran->clear();
      const engine::Button* b = Button(i);
      // Read before the tap, because the action itself may hide or reshow the buttons.
      const bool tappable = b->gameObject()->activeInHierarchy();
      // Hidden buttons are tapped as well, to prove that their old actions no longer run.
      app.Tap({270 + kButtonX[i], 480 + kButtonY});
      // An empty string means that the button was there but its tap ran nothing, which is the
      // result expected for empty actions.
      out.push_back(tappable ? (ran->empty() ? "" : ran->front()) : "-");
      if (!tappable) {
        EXPECT_TRUE(ran->empty()) << "an inactive button cannot be tapped";
      }
    }
    ran->clear();
    return out;
  }
  engine::Button* Button(int i) const {
    const engine::Ref<engine::Button>* buttons[] = {&popup->button1, &popup->button2, &popup->button3,
                                                    &popup->button4};
    return buttons[i]->get();
  }
  std::vector<std::string> Captions() const {
    return {popup->button1Text->text, popup->button2Text->text, popup->button3Text->text, popup->button4Text->text};
  }
  // A show and Hide switch the container, so its own flag tells whether the popup is open.
  bool Open() const { return popup->container->activeSelf(); }
};

struct ShowCase {
  const char* id;
  // May make several shows in a row; the other fields describe the state after the last one.
  std::function<void(CommonPopupFixture&, CommonPopup&)> shows;
  Ran taps;                          // what each button runs when tapped
  std::vector<std::string> captions;  // hidden buttons keep old captions
  const char* title;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second test base
// class next to the one the fixture already has.
class CommonPopupButtons : public CommonPopupFixture, public ::testing::WithParamInterface<ShowCase> {};

// The last argument of each show asks for the close control, and it is false in every row. The
// lambdas are not members of the fixture, which is why Act is public.
const ShowCase kShows[] = {
    {"OneButton",
     [](CommonPopupFixture& f, CommonPopup& p) { p.Show("T", "M", "OK", f.Act("ok"), false); },
     {"ok", "-", "-", "-"}, {"OK", "Button 2", "Button 3", "Button 4"}, "T"},
    {"TwoButtons",
     [](CommonPopupFixture& f, CommonPopup& p) {
       p.Show("T", "M", "Yes", f.Act("yes"), "No", f.Act("no"), false);
     },
     {"yes", "no", "-", "-"}, {"Yes", "No", "Button 3", "Button 4"}, "T"},
    {"ThreeButtons",
     [](CommonPopupFixture& f, CommonPopup& p) {
       p.Show("T", "M", "a", f.Act("a"), "b", f.Act("b"), "c", f.Act("c"), false);
     },
     {"a", "b", "c", "-"}, {"a", "b", "c", "Button 4"}, "T"},
    {"FourThenOneHidesTwoToFour",
     [](CommonPopupFixture& f, CommonPopup& p) {
       // Four buttons come first so that the second show has three to hide. They leave the screen
       // but keep the captions b, c and d.
       p.Show("T", "M", "a", f.Act("a"), "b", f.Act("b"), "c", f.Act("c"), "d", f.Act("d"), false);
       p.Show("T2", "M2", "e", f.Act("e"), false);
     },
     {"e", "-", "-", "-"}, {"e", "b", "c", "d"}, "T2"},
    {"NoButtonsKeepsThePreviousButtonsAndActions",
     [](CommonPopupFixture& f, CommonPopup& p) {
       p.Show("T", "M", "a", f.Act("a"), "b", f.Act("b"), false);
       // This form replaces the title but leaves the buttons alone, so a and b can still be tapped
       // and still run the actions of the first show.
       p.Show("Later", "Only the texts", false);
     },
     {"a", "b", "-", "-"}, {"a", "b", "Button 3", "Button 4"}, "Later"},
    {"EmptyActionsDoNothing",
     [](CommonPopupFixture&, CommonPopup& p) { p.Show("T", "M", "a", {}, "b", nullptr, false); },
     {"", "", "-", "-"}, {"a", "b", "Button 3", "Button 4"}, "T"},
    {"IconFormsShowTheSameButtons",
     [](CommonPopupFixture& f, CommonPopup& p) {
       // A null sprite is accepted, and the buttons come out just as with Show.
       p.ShowWithIcon("T", "M", nullptr, "a", f.Act("a"), "b", f.Act("b"), "c", f.Act("c"), "d", f.Act("d"), false);
     },
     {"a", "b", "c", "d"}, {"a", "b", "c", "d"}, "T"},
};

TEST_P(CommonPopupButtons, TapsRunTheShownButtonsActionsAndNeverClose) {
  const ShowCase& c = GetParam();
  c.shows(*this, *popup);
  EXPECT_TRUE(Open());
  EXPECT_EQ(popup->titleText->text, c.title);
  EXPECT_EQ(Captions(), c.captions);
  // All four taps go to the same popup, which works because the actions in the table only record
  // and never change it.
  EXPECT_EQ(TapEach(), c.taps);
  EXPECT_TRUE(Open()) << "a button tap never closes the popup";
}

// The row's id becomes part of the test's name, so ids must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(CommonPopup, CommonPopupButtons, ::testing::ValuesIn(kShows),
                         [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.id); });

using CommonPopupTest = CommonPopupFixture;

TEST_F(CommonPopupTest, TheCloseControlClosesOnlyWhenAskedAndRunsNoAction) {
  popup->Show("T", "M", "a", Act("a"), false);
  // The point is (500, 900). Both halves of the test tap it, and only the last argument of the
  // show differs.
  app.Tap({270 + kClose.x, 480 + kClose.y});
  EXPECT_TRUE(Open());

  popup->Show("T", "M", "a", Act("a"), true);
  app.Tap({270 + kClose.x, 480 + kClose.y});
  EXPECT_FALSE(Open());
  EXPECT_TRUE(ran->empty());
  EXPECT_EQ(popup->button1Text->text, "a") << "closing keeps the texts";
}

TEST_F(CommonPopupTest, AnIconShowsUntilAnIconShowWithoutASpriteHidesIt) {
  auto texture = std::make_shared<engine::Texture2D>(8, 4);
  auto sprite = engine::Sprite::Create(texture);
  GameObject* icon = popup->icon->gameObject();
  popup->ShowWithIcon("T", "M", sprite, "OK", {}, false);
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_EQ(popup->icon->sprite, sprite);
  EXPECT_TRUE(popup->icon->preserveAspect);

  popup->Show("T", "M", "OK", {}, false);
  EXPECT_TRUE(icon->activeSelf()) << "Show never touches the icon";

  // A null sprite hides the icon's object and does not clear the picture, so whether an icon is
  // showing must be read from the active flag and not from the sprite.
  popup->ShowWithIcon("T", "M", nullptr, false);
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_EQ(popup->icon->sprite, sprite) << "the old picture stays";
}

TEST_F(CommonPopupTest, AnActionMayCloseOrReshowThePopupFromItsOwnTap) {
  // Both actions change the popup while its own tap is still running; the second even replaces the
  // action that is being run. The popup must therefore not rely on its stored actions staying the
  // same during a tap.
  popup->Show("T", "M", "Close", [p = engine::Ref<CommonPopup>(popup)] { if (p) p->Hide(); }, "Again",
              [this] { popup->Show("Next", "M", "Done", Act("done"), false); }, false);
  app.Tap({270 + kButtonX[1], 480 + kButtonY});
  EXPECT_EQ(popup->titleText->text, "Next");
  // Only the new button is left, and it runs the new action: nothing of the outgoing show was put
  // back once the tap had ended.
  EXPECT_EQ(TapEach(), (Ran{"done", "-", "-", "-"}));
  popup->Show("T", "M", "Close", [p = engine::Ref<CommonPopup>(popup)] { if (p) p->Hide(); }, false);
  app.Tap({270 + kButtonX[0], 480 + kButtonY});
  EXPECT_FALSE(Open());
}

TEST_F(CommonPopupTest, TheNewestPopupIsRegisteredUntilItsObjectIsDestroyed) {
  EXPECT_EQ(CommonPopup::ins.get(), popup);
  GameObject* other = UiObject("Other");
  auto* second = other->AddComponent<CommonPopup>();
  // The component registers as it is added: no frame has run since.
  EXPECT_EQ(CommonPopup::ins.get(), second);
  engine::Destroy(other);
  // The destroy is carried out by the time this frame ends, so the instance is read only
  // afterwards.
  app.RunFrame();
  // The first popup is still alive but does not get its place back.
  EXPECT_FALSE(CommonPopup::ins) << "reads empty: callers fall back to a toast";
}

}  // namespace
