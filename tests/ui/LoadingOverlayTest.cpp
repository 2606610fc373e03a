// The loading indicators: the fading overlay's life (fades, made-up
// percentage, closing, auto-close, scene changes), the progress bar's label
// and the spinner.
#include <gtest/gtest.h>

#include <string>

#include "PopupToastTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/AlphaLoading.h"
#include "ui/ProgressBar.h"
#include "ui/Spinner.h"
#include "util/RandomUtil.h"

using engine::GameObject;
using engine::Ref;
using popup_toast_test::RunSecondsOf;

namespace {

// Frame counts here rest on a game frame of 1/32 s: a fade of 0.5 s takes 16 frames and one of
// 0.25 s takes 8.
class AlphaLoadingTest : public popup_toast_test::PopupToastTest {
 protected:
  void SetUp() override {
    PopupToastTest::SetUp();
    // A fixed seed makes whatever is drawn from RandomUtil the same on each run.
    RandomUtil::Seed(7);
    // Registers only a builder. Its large image gives the overlay something to cover once the test
    // loads that scene.
    engine::SceneRegistry::Register("OverlayNextScene", [] {
      engine::Canvas* c = engine::NewCanvas("Canvas");
      engine::NewUIObject("NextScreen", c->transform(), {540, 960})->AddComponent<engine::Image>();
    });
  }
  static float Alpha(AlphaLoading* overlay) { return overlay->bg->color.a; }
  static std::string Label(AlphaLoading* overlay) { return overlay->loadingText->text; }
};

TEST_F(AlphaLoadingTest, InstanceBuildsTheTemplateFadesInAndSurvivesASceneChange) {
  ASSERT_FALSE(AlphaLoading::instance);
  AlphaLoading* overlay = AlphaLoading::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->gameObject()->name(), "AlphaLoadingCanvas(Clone)");
  EXPECT_EQ(AlphaLoading::Instance(), overlay) << "one overlay";
  EXPECT_EQ(overlay->maxTimeDestroy, 999999);
  EXPECT_EQ(Label(overlay), "0%");
  // A Ref turns false once its object is destroyed, so it can be tested after the scene change,
  // when the plain pointer alone could not tell.
  Ref<AlphaLoading> kept(overlay);

  overlay->StartLoading(0.5f);
  app.RunFrames(2);  // (the first frame's Start sets alpha 0 once more)
  // Two of the fade's 16 frames have passed: 1 - (14/16)^2 = 0.234. By the same curve 8 frames
  // give 1 - 0.5^2 = 0.75 and 16 give 1, so loading a scene in between costs the fade no time.
  EXPECT_FLOAT_EQ(Alpha(overlay), 1 - (1 - 2 / 16.0f) * (1 - 2 / 16.0f)) << "the default ease, OutQuad";
  ASSERT_TRUE(app.LoadScene("OverlayNextScene"));
  app.RunFrames(6);  // 0.25 s
  ASSERT_TRUE(kept) << "kept across the scene change";
  EXPECT_FLOAT_EQ(Alpha(overlay), 0.75f);
  app.RunFrames(8);  // 0.5 s
  EXPECT_FLOAT_EQ(Alpha(overlay), 1);

  const engine::DrawList& drawn = engine::Renderer::Get().lastFrame();
  // A higher index in the draw list means drawn later and so on top.
  EXPECT_GT(drawn.IndexOf("bg"), drawn.IndexOf("NextScreen")) << "it covers the next scene";
  EXPECT_FLOAT_EQ(drawn.Find("bg")->color.a, 1);
}

// The percentage is not measured from real work. It may stand still or rise but must not fall, and
// it waits at 99, as 100 is kept for the closing.
TEST_F(AlphaLoadingTest, ThePercentageRisesByFramesAndNeverPassesNinetyNine) {
  AlphaLoading* overlay = AlphaLoading::Instance();
  overlay->StartLoading(0.5f);
  int last = 0;
  for (int frame = 0; frame < 1000; ++frame) {
    app.RunFrame();
    const std::string label = Label(overlay);
    ASSERT_EQ(label.back(), '%');
    // The conversion stops at the percent sign, so a label of 42% reads as 42.
    const int shown = std::stoi(label);
    ASSERT_GE(shown, last);
    ASSERT_LE(shown, 99) << "frame " << frame;
    last = shown;
  }
  EXPECT_EQ(last, 99);

  engine::Time::set_timeScale(0);
  // Put back to 0 because at 99 there would be no room left to see it rise while the time scale is
  // 0.
  overlay->progress = 0;
  app.RunFrames(300);
  EXPECT_GT(overlay->progress, 0) << "frames, not time";
}

TEST_F(AlphaLoadingTest, EndLoadingShowsAHundredAndTheNextInstanceIsFresh) {
  AlphaLoading* overlay = AlphaLoading::Instance();
  overlay->StartLoading(0.5f);
  RunSecondsOf(app, 1);
  Ref<AlphaLoading> old(overlay);
  // The closing takes 16 frames. After 8 of them the alpha is (1 - 8/16)^2 = 0.25, after 15 the
  // object still exists, and the 16th destroys it and clears the instance.
  overlay->EndLoading(0.5f);
  app.RunFrame();
  EXPECT_EQ(Label(overlay), "100%");
  app.RunFrames(7);
  EXPECT_TRUE(old);
  EXPECT_NEAR(Alpha(overlay), 0.25f, 1e-5) << "fading out";
  app.RunFrames(7);
  EXPECT_TRUE(old);
  app.RunFrame();  // 0.5 s: destroyed at the end of this frame
  EXPECT_FALSE(old);
  EXPECT_FALSE(AlphaLoading::instance);

  // Asking again after the end builds a new overlay, so neither the 100 percent nor a custom text
  // carries over.
  AlphaLoading* fresh = AlphaLoading::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(Label(fresh), "0%");
  EXPECT_EQ(fresh->progress, 0);
  EXPECT_FALSE(fresh->isCustomText);
}

// A wait the player may give up: the overlay's Close shows until the
// overlay ends; the button or a back press ends it and runs every offered
// action once, and such a press is the overlay's alone.
TEST_F(AlphaLoadingTest, AnOfferedCloseEndsTheOverlayOnceByButtonOrBackKey) {
  // Both ways of closing run in one engine. The second pass gets an overlay of its own because the
  // first one is gone by the end of its pass.
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "Close button");
    AlphaLoading* overlay = AlphaLoading::Instance();
    Ref<AlphaLoading> watch(overlay);
    overlay->StartLoading(0.5f);
    EXPECT_FALSE(overlay->closeButton->activeSelf()) << "no close unless offered";
    EXPECT_FALSE(AlphaLoading::HoldsBackKey());
    int first = 0, second = 0;
    // Offers add up instead of replacing each other: one press must run both actions.
    overlay->OfferClose([&] { ++first; });
    overlay->OfferClose([&] { ++second; });
    EXPECT_TRUE(overlay->closeButton->activeSelf());
    EXPECT_TRUE(AlphaLoading::HoldsBackKey());
    if (backKey) {
      app.KeyDown(engine::KeyCode::Escape);
      app.RunFrame();
      // The button is already hidden by now, yet the overlay goes on claiming the key until the
      // next frame. Otherwise another back handler asking later in this frame would take the same
      // press as its own.
      EXPECT_TRUE(AlphaLoading::HoldsBackKey()) << "the press of this frame stays the overlay's";
      app.KeyUp(engine::KeyCode::Escape);
    } else {
      overlay->closeButton->GetComponent<engine::Button>()->onClick.Invoke();
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(overlay->closeButton->activeSelf());
    EXPECT_EQ(overlay->progress, 100) << "fading out";
    // A second close while the overlay fades out must find no offer left, so the counts stay at 1.
    overlay->CloseByPlayer();
    app.RunFrame();
    EXPECT_FALSE(AlphaLoading::HoldsBackKey());
    EXPECT_EQ(first, 1) << "once";
    RunSecondsOf(app, 1);
    EXPECT_FALSE(watch);
  }

  // An overlay that ends by itself drops the offer unrun.
  AlphaLoading* overlay = AlphaLoading::Instance();
  int ran = 0;
  overlay->OfferClose([&] { ++ran; });
  overlay->EndLoading(0.5f);
  EXPECT_FALSE(overlay->closeButton->activeSelf());
  EXPECT_FALSE(overlay->offersClose());
  // Pressed while the overlay is fading out: EndLoading has already dropped the offer, so the key
  // runs nothing.
  app.PressKey(engine::KeyCode::Escape);
  EXPECT_EQ(ran, 0);
}

// StartLoading does not call off a closing under way. The destroy stays due 16 frames after
// EndLoading, and 8 + 4 + 5 = 17 frames have run at the last check. A caller that starts again
// inside this wait sees the overlay fade in and then loses it.
TEST_F(AlphaLoadingTest, AStartDuringTheClosingWaitStillLosesTheOverlayAtItsEnd) {
  AlphaLoading* overlay = AlphaLoading::Instance();
  Ref<AlphaLoading> watch(overlay);
  overlay->StartLoading(0.5f);
  RunSecondsOf(app, 1);
  overlay->EndLoading(0.5f);
  RunSecondsOf(app, 0.25);
  overlay->StartLoading(0.5f);
  app.RunFrames(4);
  EXPECT_GT(Alpha(overlay), 0.3f) << "fading in again";
  app.RunFrames(5);  // 0.53 s after EndLoading, the destroy included
  EXPECT_FALSE(watch);
}

// EndLoading comes before the new overlay has run a single frame, and the closing still keeps its
// full length. After 15 of 16 frames a fade from full alpha has (1/16)^2 = 0.0039 left; the 16th
// frame destroys the overlay.
TEST_F(AlphaLoadingTest, EndLoadingWithoutAnOverlayMakesOneAndFadesItOut) {
  AlphaLoading* overlay = AlphaLoading::Instance();
  Ref<AlphaLoading> watch(overlay);
  overlay->EndLoading(0.5f);
  app.RunFrames(15);
  EXPECT_TRUE(watch);
  EXPECT_LT(Alpha(overlay), 0.01f);
  app.RunFrame();  // 0.5 s
  EXPECT_FALSE(watch);
}

TEST_F(AlphaLoadingTest, ACustomTextStaysWhileThePercentageRisesUnseen) {
  AlphaLoading* overlay = AlphaLoading::Instance();
  overlay->StartLoading(0.5f);
  app.RunFrame();
  overlay->ShowCustomLoadingText("Loading map 3 - progress 40");
  // Read after the custom text is set, so the later comparison shows that the count goes on behind
  // a label that no longer follows it.
  const int before = overlay->progress;
  app.RunFrames(120);
  EXPECT_EQ(Label(overlay), "Loading map 3 - progress 40");
  EXPECT_GT(overlay->progress, before);

  // Starting again does not bring back the running percentage: the label gets one number and then
  // keeps it, while the overlay goes on.
  overlay->StartLoading(0.5f);  // Init writes the percentage once ...
  EXPECT_EQ(Label(overlay), std::to_string(overlay->progress) + "%");
  const std::string once = Label(overlay);
  app.RunFrames(30);
  EXPECT_EQ(Label(overlay), once) << "... and the label stays there";
}

TEST_F(AlphaLoadingTest, WithASmallAutoCloseTimeItClosesTwoSecondsAfterTheLastInit) {
  AlphaLoading* overlay = AlphaLoading::Instance();
  Ref<AlphaLoading> watch(overlay);
  // Set before StartLoading, in place of the 999999 that a new overlay has, which would not run
  // out within a test.
  overlay->maxTimeDestroy = 2;
  overlay->StartLoading(0.5f);
  RunSecondsOf(app, 1.5);
  overlay->StartLoading(0.5f);  // restarts the clock
  // By now 3.5 s have passed since the first StartLoading but only 2 s since the second, so full
  // alpha shows that the clock was restarted. Exactly 2 s is not enough; the limit has to be
  // passed.
  RunSecondsOf(app, 2);
  EXPECT_FLOAT_EQ(Alpha(overlay), 1) << "2 s since the last Init: not past it yet";
  EXPECT_NE(Label(overlay), "100%");

  app.RunFrames(2);
  EXPECT_LT(Alpha(overlay), 1) << "closing";
  app.RunFrame();
  EXPECT_EQ(Label(overlay), "100%");
  RunSecondsOf(app, 0.5);
  EXPECT_FALSE(watch);
}

// What a player sees of an overlay, frame by frame.
struct OverlayFrame {
  bool drawn;
  float alpha;
  std::string label;
  // Compares the alpha exactly, without a tolerance, so two recordings are equal only if each
  // frame matches to the last bit.
  bool operator==(const OverlayFrame&) const = default;
};

// Shows the overlay (0.25 s fades), closes it in the tenth frame, records
// what each of 16 frames draws, then lets the close run out.
void ShowAndRecord(engine::testing::HeadlessEngine& app, AlphaLoading* overlay, std::vector<OverlayFrame>* shown) {
  overlay->StartLoading(0.25f);
  for (int frame = 0; frame < 16; ++frame) {
    if (frame == 10) overlay->EndLoading(0.25f);
    app.RunFrame();
    const engine::DrawRecord* bg = engine::Renderer::Get().lastFrame().Find("bg");
    // An alpha of -1 lies outside the range of a colour and marks a frame in which the background
    // was not drawn.
    shown->push_back({bg != nullptr, bg ? bg->color.a : -1, overlay->loadingText->text});
  }
  // With the 6 closing frames already run this makes 14, more than the 8 that the fade out needs,
  // so the next caller finds no overlay showing.
  app.RunFrames(8);
}

// An overlay marked kept comes back from its close as the very object, in
// the state a freshly built one is in, and shows frame for frame what a
// fresh one shows; while hidden it is neither the instance nor drawn.
TEST_F(AlphaLoadingTest, AKeptOverlayComesBackAsAFreshOneWould) {
  // Indexed by the flag: element 0 holds the frames of the overlay built again, element 1 those of
  // the kept one.
  std::vector<OverlayFrame> shown[2];
  for (bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "kept" : "built again");
    // Seeded again in each pass, so that both draw the same numbers and the recordings can be
    // equal.
    RandomUtil::Seed(11);
    AlphaLoading* first = AlphaLoading::Instance();
    Ref<AlphaLoading> watch(first);
    first->keptWhenClosed = kept;
    // This and the steps below leave marks that a return must wipe: another auto-close time, a
    // custom text, an offered close and a progress beyond 0.
    first->maxTimeDestroy = 50;
    first->StartLoading(0.1f);
    app.RunFrames(10);
    first->ShowCustomLoadingText("Loading map b - progress 40");
    first->OfferClose([] {});
    first->EndLoading(0.1f);
    // A fade of 0.1 s lasts a little over 3 frames, so 8 are enough for the close to finish.
    app.RunFrames(8);
    EXPECT_FALSE(AlphaLoading::instance);
    EXPECT_EQ(static_cast<bool>(watch), kept);
    EXPECT_EQ(engine::Renderer::Get().lastFrame().Find("bg"), nullptr);

    AlphaLoading* again = AlphaLoading::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again == watch.get(), kept);
    EXPECT_EQ(AlphaLoading::instance.get(), again);
    EXPECT_EQ(Label(again), "0%");
    EXPECT_EQ(again->progress, 0);
    EXPECT_FALSE(again->isCustomText);
    EXPECT_EQ(again->maxTimeDestroy, 999999);
    EXPECT_FALSE(again->closeButton->activeSelf());
    EXPECT_FALSE(again->offersClose());
    again->keptWhenClosed = kept;
    ShowAndRecord(app, again, &shown[kept]);
    EXPECT_FALSE(AlphaLoading::instance);
    // Destroys the hidden overlay of the kept pass, so that nothing of it is left for a later
    // Instance to bring back.
    AlphaLoading::ReleaseKept();
    app.RunFrame();
  }
  EXPECT_EQ(shown[true], shown[false]);
  EXPECT_FALSE(shown[true].front().drawn) << "Start's Init sets alpha 0 in the first frame";
  // Index 7 is the last of the 8 fade-in frames, so the alpha has nearly reached 1.
  EXPECT_GT(shown[true][7].alpha, 0.9f);
}

TEST_F(AlphaLoadingTest, APreparedOverlayShowsAsABuiltOneWouldAndIsKeptUntilReleased) {
  std::vector<OverlayFrame> shown[2];
  for (bool prepared : {false, true}) {
    SCOPED_TRACE(prepared ? "prepared" : "built when shown");
    RandomUtil::Seed(11);
    Ref<AlphaLoading> watch;
    if (prepared) {
      AlphaLoading::Prepare();
      EXPECT_FALSE(AlphaLoading::instance) << "hidden until shown";
      app.RunFrames(3);
      EXPECT_EQ(engine::Renderer::Get().lastFrame().Find("bg"), nullptr);
      // A second call must not add another overlay: the rounds below get a single object, and
      // nothing may be left after the release.
      AlphaLoading::Prepare();  // once only
    }
    // The first round shows the prepared overlay, the second that it came back after its close.
    // Each pass thus records 2 x 16 = 32 frames.
    for (int round = 0; round < 2; ++round) {
      AlphaLoading* overlay = AlphaLoading::Instance();
      ASSERT_NE(overlay, nullptr);
      if (prepared && round == 0) watch = Ref<AlphaLoading>(overlay);
      if (prepared) {
        EXPECT_EQ(overlay, watch.get()) << "round " << round << ": the prepared one, not a new one";
      }
      // Prepare itself marks the overlay as kept; one built by Instance is not marked.
      EXPECT_EQ(overlay->keptWhenClosed, prepared);
      ShowAndRecord(app, overlay, &shown[prepared]);
      EXPECT_FALSE(AlphaLoading::instance);
    }
    AlphaLoading::ReleaseKept();
    app.RunFrame();
    EXPECT_FALSE(watch) << "released";
  }
  EXPECT_EQ(shown[true], shown[false]);
}

// Releasing does not cut a showing short. A hidden overlay goes by the next frame, while a visible
// one only loses its mark, stays up, and is destroyed when its own close ends.
TEST_F(AlphaLoadingTest, ReleasingAKeptOverlayDestroysItHiddenNowOrShownAtItsClose) {
  for (bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "hidden" : "shown");
    AlphaLoading* overlay = AlphaLoading::Instance();
    Ref<AlphaLoading> watch(overlay);
    overlay->keptWhenClosed = true;
    overlay->StartLoading(0.1f);
    app.RunFrames(3);
    if (hidden) {
      overlay->EndLoading(0.1f);
      app.RunFrames(8);
      ASSERT_TRUE(watch) << "kept while hidden";
      AlphaLoading::ReleaseKept();
      app.RunFrame();
    } else {
      AlphaLoading::ReleaseKept();
      app.RunFrames(3);
      ASSERT_TRUE(watch);
      overlay->EndLoading(0.1f);
      app.RunFrames(8);
    }
    EXPECT_FALSE(watch);
    EXPECT_FALSE(AlphaLoading::instance);
    AlphaLoading* next = AlphaLoading::Instance();
    EXPECT_NE(next, nullptr);
    EXPECT_FALSE(next->keptWhenClosed) << "built afresh";
    // Closes the new overlay too, so that the second pass does not start with this one as the
    // instance.
    next->EndLoading(0.1f);
    app.RunFrames(8);
  }
}

// Instance can return null, and callers have to allow for it. The one logged error tells a missing
// template from other trouble.
TEST_F(AlphaLoadingTest, WithoutItsTemplateInstanceGivesNoneAndSaysWhy) {
  engine::Template::Unregister(std::string(AlphaLoading::kTemplatePath));
  EXPECT_EQ(AlphaLoading::Instance(), nullptr);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, AlphaLoading::kNoTemplateError), 1);
}

// One reading of the bar: the part done from 0 to 1, the download size, and the label expected for
// the two.
struct BarCase {
  float fraction;
  int megabytes;
  const char* label;
};

TEST(ProgressBarTest, StartsEmptyAndShowsOneDecimalAndTheSize) {
  engine::testing::HeadlessEngine app{popup_toast_test::kFrame};
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  GameObject* go = engine::NewUIObject("Bar", canvas->transform(), {300, 30});
  auto* slider = go->AddComponent<engine::Slider>();
  auto* label = engine::NewUIObject("Percent", go->transform(), {100, 30})->AddComponent<engine::Text>("old");
  auto* bar = go->AddComponent<ProgressBar>();
  bar->slider = slider;
  bar->percentLabel = label;
  // This value and the label's old text are leftovers that the bar's first frame must replace with
  // an empty bar and 0.0%.
  slider->set_value(0.8f);
  app.RunFrame();
  EXPECT_EQ(label->text, "0.0%");
  EXPECT_FLOAT_EQ(slider->value(), 0);

  // The fraction is shown times 100 with one decimal: 0.0125 is 1.25 percent and becomes 1.3,
  // 0.00049 is 0.049 percent and becomes 0.0. Only a size of 0 leaves the second part out; a
  // negative size is written as it is.
  const BarCase cases[] = {
      {0.256f, 0, "25.6%"},   {0.256f, 120, "25.6% - 120MB"}, {0.0125f, 0, "1.3%"},  // a half goes up
      {0.00049f, 0, "0.0%"}, {1, 0, "100.0%"},                {0.5f, -3, "50.0% - -3MB"},
  };
  for (const BarCase& c : cases) {
    bar->set_TotalDownloadSizeInMB(c.megabytes);
    bar->set_PercentComplete(c.fraction);
    EXPECT_EQ(label->text, c.label);
    // The slider gets the fraction itself, not the rounded number on the label.
    EXPECT_FLOAT_EQ(slider->value(), c.fraction);
  }
}

TEST(SpinnerTest, TurnsItsPictureAHundredDegreesASecondOfGameTime) {
  engine::testing::HeadlessEngine app{popup_toast_test::kFrame};
  GameObject* go = engine::GameObject::NewUI("Spinner");
  auto* picture = engine::GameObject::NewUI("Progress", go->transform())->rectTransform();
  auto* spinner = go->AddComponent<Spinner>();
  spinner->Progress = picture;
  // 32 frames of 1/32 s make one second, so the first frame already turns the picture. At time
  // scale 0 the next 32 add nothing.
  app.RunFrames(32);
  EXPECT_NEAR(picture->localEulerAngles().z, 100, 1e-3);
  engine::Time::set_timeScale(0);
  app.RunFrames(32);
  EXPECT_NEAR(picture->localEulerAngles().z, 100, 1e-3);
}

}  // namespace
