// Frame animations and the check box built from two of them, as frame
// timelines on the fake clock.
#include <gtest/gtest.h>

#include <vector>

#include "ui/ToolkitTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "ui/CheckBoxAnimation.h"
#include "ui/ImageAnimate.h"

using toolkit_test::Frames;
using toolkit_test::NameOf;

namespace {

// An eighth of a second is exact in binary, so time added frame by frame carries no rounding
// error, and the timelines below can name the very game frame in which a sprite changes.
constexpr double kStep = 0.125;  // every game frame exactly one step length

// Borrowed pointers to components on the engine's object; the struct frees neither.
struct Flipbook {
  ImageAnimate* anim;
  engine::Image* image;
};

// An image with a frame animation that waits for Play; its first frame has run.
Flipbook MakeFlipbook(engine::testing::HeadlessEngine& app, int frames, bool loop, float step = kStep) {
  auto* go = engine::GameObject::New("Flipbook");
  auto* image = go->AddComponent<engine::Image>();
  auto* anim = go->AddComponent<ImageAnimate>();
  anim->spriteList = Frames("f", frames);
  anim->timeChange = step;
  anim->isLoop = loop;
  // With autoPlay on, Start would begin the animation during the frame run below, and the
  // timelines could not count from their own Play call. That frame still has to run first: until
  // Start has found the image, Play puts nothing on it.
  anim->autoPlay = false;
  app.RunFrame();
  return {anim, image};
}

struct Row {
  // Counted from Play, not from the row before, so rows must be listed in rising order.
  int frame;             // game frames run since Play
  const char* shown;     // sprite on the image
  bool playing;
};

// Calls Play itself, then compares sprite and playing flag at each row. A row for frame 0 runs no
// frame and so checks what Play does at once.
void ExpectTimeline(engine::testing::HeadlessEngine& app, const Flipbook& book, const std::vector<Row>& rows) {
  book.anim->Play();
  int ran = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "game frame " << row.frame);
    // Runs only the frames since the previous row: after a row for 5, a row for 8 runs 3 more.
    app.RunFrames(row.frame - ran);
    ran = row.frame;
    EXPECT_EQ(NameOf(book.image->sprite), row.shown);
    EXPECT_EQ(book.anim->isPlaying, row.playing);
  }
}

// Play shows f0, the first game frame only gathers time, and the second takes a step that shows f0
// again. From then on each frame moves one sprite: f1 at 3, f2 at 4, f3 at 5. The playing flag
// drops in the same frame that shows the last sprite, and the row for 8 checks that it stays
// there.
TEST(ImageAnimateTimeline, OneShotShowsFrameZeroForTwoStepsThenStopsOnTheLast) {
  engine::testing::HeadlessEngine app(kStep);
  Flipbook book = MakeFlipbook(app, 4, false);
  ExpectTimeline(app, book,
                 {{0, "f0", true}, {1, "f0", true}, {2, "f0", true}, {3, "f1", true}, {4, "f2", true},
                  {5, "f3", false}, {8, "f3", false}});
}

// The long hold on f0 belongs to the start alone. After f2 in game frame 4, the loop returns to f0
// in frame 5 and then gives each sprite one frame, so f0 is back three frames later, in frame 8.
TEST(ImageAnimateTimeline, LoopStartsOverAfterTheLastFrame) {
  engine::testing::HeadlessEngine app(kStep);
  Flipbook book = MakeFlipbook(app, 3, true);
  ExpectTimeline(app, book,
                 {{0, "f0", true}, {1, "f0", true}, {2, "f0", true}, {3, "f1", true}, {4, "f2", true},
                  {5, "f0", true}, {6, "f1", true}, {7, "f2", true}, {8, "f0", true}});
}

// A step length of 0 does not mean a step in every frame: after 20 frames the first sprite is
// still shown, and the animation still counts as playing.
TEST(ImageAnimateTimeline, ZeroStepLengthHoldsFrameZero) {
  engine::testing::HeadlessEngine app(kStep);
  Flipbook book = MakeFlipbook(app, 3, true, 0);
  ExpectTimeline(app, book, {{0, "f0", true}, {20, "f0", true}});
}

TEST(ImageAnimateTimeline, TimeScaleZeroTakesNoSteps) {
  engine::testing::HeadlessEngine app(kStep);
  Flipbook book = MakeFlipbook(app, 3, true);
  // Set after MakeFlipbook, whose frame has already run Start, so Play can still show f0 while
  // time stands still.
  engine::Time::set_timeScale(0);
  ExpectTimeline(app, book, {{0, "f0", true}, {10, "f0", true}});
  EXPECT_EQ(book.anim->frameIndex, 0);
  EXPECT_EQ(book.anim->elapsed, 0);
}

// Stop jumps to the end instead of freezing the current picture: from f1 straight to f3, with the
// index at the list's size less one, 4 - 1 = 3.
TEST(ImageAnimateTimeline, StopMidRunShowsTheLastFrameAtOnceAndStepsNoMore) {
  engine::testing::HeadlessEngine app(kStep);
  Flipbook book = MakeFlipbook(app, 4, false);
  book.anim->Play();
  app.RunFrames(3);
  ASSERT_EQ(NameOf(book.image->sprite), "f1");
  book.anim->Stop();
  EXPECT_EQ(NameOf(book.image->sprite), "f3");
  EXPECT_FALSE(book.anim->isPlaying);
  EXPECT_EQ(book.anim->frameIndex, 3);
  app.RunFrames(4);
  EXPECT_EQ(NameOf(book.image->sprite), "f3");
}

TEST(ImageAnimateTimeline, AnInactiveObjectWaitsWithItsState) {
  engine::testing::HeadlessEngine app(kStep);
  Flipbook book = MakeFlipbook(app, 4, true);
  book.anim->Play();
  app.RunFrames(3);
  book.anim->gameObject()->SetActive(false);
  app.RunFrames(5);
  book.anim->gameObject()->SetActive(true);
  EXPECT_EQ(NameOf(book.image->sprite), "f1");
  // The index names the sprite that the next step will show, so it is 2 while f1 is on the image.
  // The five inactive frames changed neither, and the first active frame goes on with f2.
  EXPECT_EQ(book.anim->frameIndex, 2);
  app.RunFrame();
  EXPECT_EQ(NameOf(book.image->sprite), "f2");
}

// Here Start and the first gathering of time share one frame, as no frame was run beforehand.
// Three frames therefore end on f1, as three frames after Play do in the timelines.
TEST(ImageAnimate, EveryFrameGoesOnTheImageAndTheSpriteRendererAlike) {
  engine::testing::HeadlessEngine app(kStep);
  auto* go = engine::GameObject::New("Both");
  auto* image = go->AddComponent<engine::Image>();
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  auto* anim = go->AddComponent<ImageAnimate>();
  anim->spriteList = Frames("f", 3);
  anim->timeChange = kStep;
  app.RunFrames(3);  // autoPlay: frame 0 at Start, then steps showing 0 and 1
  EXPECT_EQ(NameOf(image->sprite), "f1");
  EXPECT_EQ(NameOf(renderer->sprite), "f1");
}

TEST(ImageAnimate, PlayBeforeTheFirstFrameShowsNothingAndAutoPlayRestarts) {
  engine::testing::HeadlessEngine app(kStep);
  auto* go = engine::GameObject::New("Early");
  auto* image = go->AddComponent<engine::Image>();
  auto* anim = go->AddComponent<ImageAnimate>();
  anim->spriteList = Frames("f", 3);
  anim->timeChange = kStep;
  // A leftover that the restart must clear: if it were kept, the first frame would end with 0.1 +
  // 0.125 = 0.225 gathered instead of 0.125.
  anim->elapsed = 0.1f;
  anim->Play();
  EXPECT_EQ(image->sprite, nullptr);
  EXPECT_TRUE(anim->isPlaying);
  EXPECT_EQ(anim->frameIndex, 0);
  app.RunFrame();  // Start finds the image and plays from frame 0; the frame gathers one step length
  EXPECT_EQ(NameOf(image->sprite), "f0");
  EXPECT_EQ(anim->frameIndex, 0);
  EXPECT_FLOAT_EQ(anim->elapsed, static_cast<float>(kStep));
}

// Stop sets the index to the size less one, which is -1 for an empty list. Stepping, stopping and
// a direct UpdateSprite(0) must all leave the image without a sprite.
TEST(ImageAnimate, AnEmptyListShowsNothingAndStopCountsMinusOne) {
  engine::testing::HeadlessEngine app(kStep);
  Flipbook book = MakeFlipbook(app, 0, false);
  book.anim->Play();
  app.RunFrames(3);
  book.anim->Stop();
  book.anim->UpdateSprite(0);
  app.RunFrames(2);
  EXPECT_EQ(book.image->sprite, nullptr);
  EXPECT_EQ(book.anim->frameIndex, -1);
  EXPECT_FALSE(book.anim->isPlaying);
}

// A check box whose two looks have three frames each and have run their Start.
class CheckBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* root = engine::GameObject::New("Box");
    box_ = root->AddComponent<CheckBoxAnimation>();
    box_->enable = Look("On", root, "on");
    box_->disable = Look("Off", root, "off");
    // Runs Start on both looks while they are active, so a later Play or UpdateSprite finds its
    // image even after Init has hidden one of them.
    app_.RunFrame();
  }
  ImageAnimate* Look(const char* name, engine::GameObject* parent, const char* prefix) {
    auto* go = engine::GameObject::New(name, parent->transform());
    go->AddComponent<engine::Image>();
    auto* anim = go->AddComponent<ImageAnimate>();
    anim->spriteList = Frames(prefix, 3);
    anim->timeChange = kStep;
    anim->isLoop = false;
    anim->autoPlay = false;
    return anim;
  }
  static std::string Shown(const engine::Ref<ImageAnimate>& look) {
    return NameOf(look->GetComponent<engine::Image>()->sprite);
  }
  static bool Active(const engine::Ref<ImageAnimate>& look) { return look->gameObject()->activeSelf(); }

  engine::testing::HeadlessEngine app_{kStep};
  CheckBoxAnimation* box_ = nullptr;
};

TEST_F(CheckBoxTest, InitShowsTheFinalLookAndResetsTheOther) {
  // Moves the hidden look off its first frame, so that finding off0 after Init shows a reset and
  // not just the starting state.
  box_->disable->UpdateSprite(2);
  box_->Init(true);
  EXPECT_TRUE(box_->isEnable);
  EXPECT_TRUE(Active(box_->enable));
  EXPECT_EQ(Shown(box_->enable), "on2");
  EXPECT_FALSE(box_->enable->isPlaying);
  EXPECT_FALSE(Active(box_->disable));
  EXPECT_EQ(Shown(box_->disable), "off0");

  box_->Init(false);
  EXPECT_TRUE(Active(box_->disable));
  EXPECT_EQ(Shown(box_->disable), "off2");
  EXPECT_FALSE(Active(box_->enable));
  EXPECT_EQ(Shown(box_->enable), "on0");
}

// The new look follows the one-shot timeline for three frames: off0 at the toggle and for two game
// frames, then off1, then off2 with the playing flag dropped. The old look is hidden and set back
// to its first frame.
TEST_F(CheckBoxTest, ToggleWhileTimeRunsPlaysTheNewLook) {
  box_->Init(true);
  box_->Toggle();
  EXPECT_FALSE(box_->isEnable);
  EXPECT_TRUE(Active(box_->disable));
  EXPECT_FALSE(Active(box_->enable));
  EXPECT_TRUE(box_->disable->isPlaying);
  std::vector<std::string> shown{Shown(box_->disable)};
  for (int i = 0; i < 5; ++i) {
    app_.RunFrame();
    shown.push_back(Shown(box_->disable));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"off0", "off0", "off0", "off1", "off2", "off2"}));
  EXPECT_FALSE(box_->disable->isPlaying);
  EXPECT_EQ(Shown(box_->enable), "on0");
}

// An animation takes no steps at time scale 0, so a look that was merely played would stay on
// off0. Toggle therefore goes straight to the last frame.
TEST_F(CheckBoxTest, ToggleAtTimeScaleZeroShowsTheFinalLookAtOnce) {
  box_->Init(true);
  engine::Time::set_timeScale(0);
  box_->Toggle();
  EXPECT_TRUE(Active(box_->disable));
  EXPECT_EQ(Shown(box_->disable), "off2");
  EXPECT_FALSE(box_->disable->isPlaying);
  EXPECT_FALSE(Active(box_->enable));
}

// Init and Toggle must cope with an empty look on either side of the change: the first Toggle
// leaves the missing one, the second turns to it and still hides the other.
TEST_F(CheckBoxTest, MissingLooksAreSkipped) {
  box_->enable = nullptr;
  box_->Init(true);
  box_->Toggle();
  EXPECT_TRUE(Active(box_->disable));
  box_->Toggle();
  EXPECT_FALSE(Active(box_->disable));
}

}  // namespace
