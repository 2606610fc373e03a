// Typed and instant lines of text and their delayed clearing.
#include <gtest/gtest.h>

#include <string>

#include "ui/ToolkitTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/TextAnimation.h"

namespace {

// Puts the label and the TextAnimation on one object and runs a frame, so a test's Play comes
// after the components have started. Tests set the timing fields before Play.
class TextAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    auto* go = engine::NewUIObject("Lyric", canvas->transform(), {400, 80});
    label_ = go->AddComponent<engine::Text>();
    label_->fontSize = 30;
    lyric_ = go->AddComponent<TextAnimation>();
    lyric_->textUI = label_;
    app_.RunFrame();
  }
  // Frames run until the label shows `text` (at most `limit`), or -1.
  int FramesUntil(const std::string& text, int limit = 600) {
    // Tests the label before running a frame, so a text already showing gives 0. The check after
    // the loop covers the result of the last frame.
    for (int f = 0; f < limit; ++f) {
      if (label_->text == text) return f;
      app_.RunFrame();
    }
    return label_->text == text ? limit : -1;
  }

  engine::testing::HeadlessEngine app_;  // 60 frames a second
  engine::Text* label_ = nullptr;
  TextAnimation* lyric_ = nullptr;
};

// Typing takes 0.05 s a character: 11 x 0.05 = 0.55 s, or 33 frames, run here as 30 and then 3.
// The clear is due 2 s after that, so the text still stands at 1.95 s and is gone at 2.05 s.
TEST_F(TextAnimationTest, TypesElevenCharactersOverPointFiveFiveSecondsAndClearsTwoSecondsLater) {
  lyric_->timeDisplayBeforeHide = 2;
  lyric_->Play("hello world");
  EXPECT_EQ(label_->text, "");
  app_.RunFrames(30);  // 0.5 s: most of it, not all
  EXPECT_GT(label_->text.size(), 0u);
  EXPECT_LT(label_->text.size(), 11u);
  // rfind with position 0 can match only at the start, so this checks that the label holds a
  // prefix of the line.
  EXPECT_EQ(std::string("hello world").rfind(label_->text, 0), 0u);
  app_.RunFrames(3);  // 0.55 s
  EXPECT_EQ(label_->text, "hello world");
  app_.RunFor(1.95);
  EXPECT_EQ(label_->text, "hello world");
  app_.RunFor(0.1);
  EXPECT_EQ(label_->text, "");
  EXPECT_TRUE(lyric_->gameObject()->activeSelf());
}

TEST_F(TextAnimationTest, ARedLyricTypesOverItsMarkupLengthWithoutShowingATag) {
  const std::string lyric = "<color=#ff0000>abcde</color>";
  // The tags count towards the typing time: 15 characters for the opening tag, 5 letters and 8 for
  // the closing tag.
  ASSERT_EQ(lyric.size(), 28u);
  lyric_->autoHideWhenFinish = false;
  lyric_->Play(lyric);
  int frames = 0;
  while (label_->text != lyric && frames < 200) {
    app_.RunFrame();
    ++frames;
    // The label may hold part of the markup while typing, so the check is on what is drawn: no tag
    // character, a prefix of the letters, and red from the first letter on.
    if (const engine::DrawRecord* drawn = app_.drawList().Find("Lyric")) {
      EXPECT_EQ(drawn->text.find('<'), std::string::npos) << drawn->text;
      EXPECT_EQ(std::string("abcde").rfind(drawn->text, 0), 0u) << drawn->text;
      for (const auto& run : drawn->runs) EXPECT_EQ(run.color, (engine::Color{1, 0, 0, 1})) << run.text;
    }
  }
  EXPECT_EQ(frames, 84);  // 28 x 0.05 s = 1.4 s
  app_.RunFrame();
  const engine::DrawRecord* drawn = app_.drawList().Find("Lyric");
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->text, "abcde");
  app_.RunFor(3);
  EXPECT_EQ(label_->text, lyric);  // without auto-hide the text stays
}

TEST_F(TextAnimationTest, WithoutTypingAndAZeroWaitTheTextNeverShows) {
  lyric_->isPlayAnimation = false;
  lyric_->Play("gone at once");
  // No frame has run since Play, so the text is set and cleared within the call itself.
  EXPECT_EQ(label_->text, "");
}

TEST_F(TextAnimationTest, ASecondPlayCancelsTheFirstClear) {
  lyric_->isPlayAnimation = false;
  lyric_->timeDisplayBeforeHide = 3;
  lyric_->Play("first");
  EXPECT_EQ(label_->text, "first");
  app_.RunFor(1);
  lyric_->Play("second");
  // The first clear would have come at 3 s and wiped the second line. The second line's own clear
  // is due 3 s after its Play, between the 2.5 s and 3.05 s checked here.
  app_.RunFor(2.5);  // 3.5 s after the first call
  EXPECT_EQ(label_->text, "second");
  app_.RunFor(0.55);
  EXPECT_EQ(label_->text, "");
}

TEST_F(TextAnimationTest, PlayShowsAnInactiveObjectAndDeactivatingItDropsThePendingClear) {
  lyric_->isPlayAnimation = false;
  lyric_->timeDisplayBeforeHide = 1;
  lyric_->gameObject()->SetActive(false);
  lyric_->Play("back");
  EXPECT_TRUE(lyric_->gameObject()->activeSelf());
  lyric_->gameObject()->SetActive(false);
  app_.RunFor(2);
  // The wait was 1 s and 2 s have passed, yet the text remains: deactivating the object drops the
  // clear and does not carry it out early.
  EXPECT_EQ(label_->text, "back");
}

TEST_F(TextAnimationTest, AnEarlierTypingRunsOnAndEachCompletionSchedulesAClear) {
  lyric_->timeDisplayBeforeHide = 1;
  lyric_->Play("a long first line");
  app_.RunFrames(5);
  lyric_->Play("short");
  // Both typings write the same label. The short one ends about 0.33 s after the first Play (5
  // frames plus 5 x 0.05 s), while the longer one still has text to write.
  EXPECT_GE(FramesUntil("short"), 0);
  // The first tween still writes until it ends (0.85 s), then both clears come.
  EXPECT_GE(FramesUntil("a long first line"), 0);
  EXPECT_GE(FramesUntil(""), 0);
}

TEST(TextAnimation, WithoutALabelPlayWarnsOnce) {
  engine::testing::HeadlessEngine app;
  auto* lyric = engine::GameObject::New("NoLabel")->AddComponent<TextAnimation>();
  lyric->Play("nothing");
  // The extra frames show that the warning is not repeated on later updates.
  app.RunFrames(3);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "TextAnimation"), 1);
}

}  // namespace
