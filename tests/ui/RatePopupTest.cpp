// The rate-the-app popup: the one-in-three entry, the two-step flow as the
// player taps it, rating, closing, and the quit rule of RemindLater.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "PopupToastTestSupport.h"
#include "app/GameConstants.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Image.h"
#include "engine/store/PreferenceStore.h"
#include "ui/RatePopup.h"
#include "util/RandomUtil.h"

using engine::GameObject;
using engine::PreferenceStore;
using engine::Vec2;

namespace {

// The first seed whose first draw from 0..2 is (or is not) 0.
uint32_t SeedDrawing(bool zero) {
  // Tries seeds from 1 upwards. About a third of them draw 0, so the loop ends soon for either
  // answer. Searching beats a fixed seed because the standard leaves the mapping of
  // uniform_int_distribution to each library. The result is of use as long as RandomUtil draws
  // from the same generator and range.
  for (uint32_t seed = 1;; ++seed) {
    std::mt19937 g(seed);
    if ((std::uniform_int_distribution<int>(0, 2)(g) == 0) == zero) return seed;
  }
}

constexpr Vec2 kShown{0, 0};
// 2000 units down is well outside the 960 high screen, so a hidden popup cannot be tapped.
constexpr Vec2 kHidden{0, -2000};
// Offsets from the panel's centre. They also serve as tap points because the shown panel sits at
// the canvas centre.
constexpr Vec2 kYes{-100, -50};
constexpr Vec2 kNo{100, -50};

// Builds the whole popup by hand and drives it by screen taps. Links go to the opened list, so a
// test can tell whether the store page was requested, and the rating is read back from the
// preference store. Shown, State and Rated are the three views the tests compare after each step.
class RatePopupTest : public popup_toast_test::PopupToastTest {
 protected:
  RatePopup* rate = nullptr;
  std::vector<std::string> opened;

  void SetUp() override {
    PopupToastTest::SetUp();
    // Stands in for the system's link opening: the address is noted and success reported, so no
    // browser starts.
    engine::LinkOpener::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    // The hooks wait until MakePopup has filled in the markers, the label and both buttons.
    rate = Build([&] { return MakePopup(root()); });
    app.RunFrame();  // Start: the question state, not shown
    rate->hidePopup();
  }
  RatePopup* MakePopup(engine::Transform* parent) {
    GameObject* panel = UiObject("RatePopup", parent, {500, 300}, kHidden);
    auto* p = panel->AddComponent<RatePopup>();
    p->popup = panel;
    p->showPos = UiObject("ShowPos", parent, {1, 1}, kShown)->rectTransform();
    p->hidePos = UiObject("HidePos", parent, {1, 1}, kHidden)->rectTransform();
    p->status = Label("Status", panel->transform());
    // Each tuple carries the address of the popup's button field, so the loop can create a button
    // and store it in the right place.
    for (auto [name, at, button] : {std::tuple{"Yes", kYes, &p->btnYes}, std::tuple{"No", kNo, &p->btnNo}}) {
      GameObject* b = UiObject(name, panel->transform(), {160, 60}, at);
      // The image gives the button an area that can be hit; the caption added below has its
      // raycastTarget off and does not take the tap.
      b->AddComponent<engine::Image>();
      *button = b->AddComponent<engine::Button>();
      Label("Caption", b->transform());
    }
    return p;
  }
  // Both the place and the flag must agree, as either could change without the other.
  bool Shown() const { return rate->gameObject()->rectTransform()->anchoredPosition() == kShown && rate->isShow(); }
  std::string Caption(const engine::Ref<engine::Button>& b) const {
    return b->GetComponentInChildren<engine::Text>()->text;
  }
  // In the order status, yes button, no button, which the expected lists follow.
  std::vector<std::string> State() const { return {rate->status->text, Caption(rate->btnYes), Caption(rate->btnNo)}; }
  // Turns an offset from the canvas centre into a screen point: kYes becomes (170, 430).
  void Tap(Vec2 at) { app.Tap({270 + at.x, 480 + at.y}); }
  // A missing entry reads as 0, the same as not rated.
  int Rated() const { return PreferenceStore::Default().GetInt("Rated", 0); }
};

TEST_F(RatePopupTest, OnceRatedItOnlyLogs) {
  PreferenceStore::Default().SetInt("Rated", 1);
  // Thirty tries, because a single one would show nothing two times in three anyway. Thirty misses
  // in a row by luck have a chance of about five in a million.
  for (int i = 0; i < 30; ++i) rate->RandomShow();
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, " Is rate True"), 30);
  EXPECT_FALSE(Shown());
}

TEST_F(RatePopupTest, ADrawOtherThanZeroShowsNothing) {
  // Fixes the first draw to 1 or 2. The log line still appears, which shows that the call got past
  // the rated check and stopped at the draw.
  RandomUtil::Seed(SeedDrawing(false));
  rate->RandomShow();
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, " Is rate False"), 1);
  EXPECT_FALSE(Shown());
}

TEST_F(RatePopupTest, AskingThenRatingOpensTheStorePageAndRecordsIt) {
  RandomUtil::Seed(SeedDrawing(true));
  rate->RandomShow();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(State(), (std::vector<std::string>{"Bạn yêu quí có thích trò chơi này hay cần thêm bài hát không?",
                                                "Có chứ <3", "Ghét vãi"}));

  Tap(kYes);
  EXPECT_FALSE(Shown()) << "the answer swaps the texts out of view";
  EXPECT_TRUE(opened.empty()) << "liking the game does not open the store yet";
  // Eight frames, long enough for the popup to come back with its second question.
  popup_toast_test::RunSecondsOf(app, 0.25);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(State(), (std::vector<std::string>{"Hãy bình luận trên trang ứng dụng giúp mình nhé?", "Ngay và luôn",
                                                "Biến !!!"}));

  // The same button now has another meaning: this tap opens the store page, hides the popup and
  // stores the rating.
  Tap(kYes);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(opened, (std::vector<std::string>{GameConstants::STORE_URL}));
  EXPECT_EQ(Rated(), 1);
  EXPECT_EQ(rate->btnYes->onClick.listenerCount(), 1u) << "each state removes the handler of the one before";
}

TEST_F(RatePopupTest, ClosingAnyOtherWayKeepsTheQuestionForLater) {
  RandomUtil::Seed(SeedDrawing(true));
  rate->RandomShow();
  Tap(kNo);  // "Ghét vãi"
  EXPECT_FALSE(Shown());

  // Goes straight to the second question, so that its refusal is tested as well. Neither refusal
  // may open a link, record a rating or ask the app to quit.
  rate->ShowLike();
  popup_toast_test::RunSecondsOf(app, 0.25);
  Tap(kNo);  // "Biến !!!"
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Rated(), 0);
  EXPECT_FALSE(app.backend().quitRequested());
}

TEST_F(RatePopupTest, EnteringAStateLeavesOtherHandlersBound) {
  int others = 0;
  // A handler the popup did not add. Changing state may remove the popup's own handlers but must
  // leave this one.
  rate->btnYes->onClick.AddListener([&] { ++others; });
  rate->showUnlike();
  EXPECT_EQ(State(), (std::vector<std::string>{"Méo thích thì thôi :))", "Ok, sure", "No, thanks"}));
  rate->ShowLikeQuestion();
  rate->ShowLike();
  // The test's handler plus the one of the current state. Had the three state changes piled up
  // their handlers, the count would be higher.
  EXPECT_EQ(rate->btnYes->onClick.listenerCount(), 2u);
  EXPECT_EQ(rate->btnNo->onClick.listenerCount(), 1u);
  popup_toast_test::RunSecondsOf(app, 0.25);
  // One tap reaches both handlers, once each: others becomes 1 and one link is opened.
  Tap(kYes);
  EXPECT_EQ(others, 1);
  EXPECT_EQ(opened.size(), 1u);
}

struct QuitCase {
  const char* scene;
  engine::RuntimePlatform platform;
  bool quits;
};

TEST(RatePopupQuitTest, RemindLaterQuitsOnlyInTheMainSceneOnAndroid) {
  // The first row meets both conditions, and each of the others breaks one of them, so neither the
  // scene nor the platform is enough alone.
  const QuitCase cases[] = {
      {"main", engine::RuntimePlatform::Android, true},
      {"main", engine::RuntimePlatform::LinuxPlayer, false},
      {"home", engine::RuntimePlatform::Android, false},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.quits ? " quits" : " stays"));
    // A new engine for each row, so that a quit requested in one row is not seen in the next.
    engine::testing::HeadlessEngine app{popup_toast_test::kFrame};
    engine::SceneRegistry::Register(c.scene, [] { engine::NewCanvas("Canvas"); });
    ASSERT_TRUE(app.LoadScene(c.scene));
    // The platform is overridden before RemindLater is called, since the quit decision depends on
    // it.
    engine::Platform::Get().runtimePlatform = c.platform;
    auto* rate = engine::NewUIObject("RatePopup", nullptr, {10, 10})->AddComponent<RatePopup>();
    rate->RemindLater();
    EXPECT_FALSE(rate->isShow());
    EXPECT_EQ(app.backend().quitRequested(), c.quits);
  }
}

TEST(RatePopupQuitTest, DesktopAndHeadlessBuildsAreNotAndroid) {
  // Nothing is overridden here: the test reads the platform the engine reports by itself, on which
  // the quit rule does not apply.
  engine::testing::HeadlessEngine app{popup_toast_test::kFrame};
  EXPECT_NE(engine::Application::platform(), engine::RuntimePlatform::Android);
}

}  // namespace
