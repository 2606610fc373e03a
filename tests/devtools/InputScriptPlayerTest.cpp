// The input script player on a headless world: what attaching it sets up,
// and the fingers its taps, holds, drags and moves put down (which finger,
// where, for how long), on the lanes, on objects and at screen points.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "InputScriptPlayerFixture.h"
#include "app/SceneLoading.h"
#include "app/scenes/SceneLoadingCanvas.h"
#include "engine/fx/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "util/RandomUtil.h"

namespace {

using devtools_test::InputScriptPlayerTest;
using devtools_test::TouchRecorder;

TEST_F(InputScriptPlayerTest, AttachingSeedsTheSharedGeneratorWithTheScriptsSeedOrTheFixedOne) {
  struct Case {
    std::string text;
    uint32_t seed;
  };
  for (const Case& c : {Case{"wait 1", InputScriptPlayer::kRandomSeed}, Case{"seed 7\nwait 1", 7}}) {
    SCOPED_TRACE(c.text);
    RandomUtil::Generator()();  // whatever the generator held before
    Play(c.text);
    EXPECT_EQ(player_->seed(), c.seed);
    std::mt19937 expected(c.seed);
    EXPECT_EQ(RandomUtil::Generator()(), expected());
  }
}

TEST_F(InputScriptPlayerTest, AttachingTakesTheTouchPath) {
  Play("");
  EXPECT_TRUE(engine::Application::isMobilePlatform());
  EXPECT_TRUE(app_.world().Service<engine::InputSystem>().touchSupported());
}

TEST_F(InputScriptPlayerTest, TapsAndHoldsTakeTheLowestFreeFingerAtTheLanesAndTheTapArea) {
  Controller();
  auto* recorder = engine::GameObject::New("Recorder")->AddComponent<TouchRecorder>();
  for (int lane = 0; lane < 4; ++lane) {
    recorder->places.push_back(LaneOnScreen(lane));
    recorder->placeNames.push_back("lane" + std::to_string(lane));
  }
  // Three fingers in the first frame (a chord and a hold), one tap later
  // while the hold lasts.
  Play("tap 0\ntap 3\nhold 1 0.1\nwait 0.05\ntap 2\n");
  app_.RunFrames(8);
  const std::vector<std::string> expected{
      "1 f0 down lane0", "1 f1 down lane3", "1 f2 down lane1",
      // The taps end in the next frame; the hold goes on.
      "2 f0 up lane0", "2 f1 up lane3",
      // After the wait, the lowest free finger is 0 again.
      "4 f0 down lane2", "5 f0 up lane2",
      // 0.1 s after it went down, at the start of frame 7.
      "7 f2 up lane1",
  };
  EXPECT_EQ(recorder->events, expected);
  EXPECT_TRUE(player_->done());
}

TEST_F(InputScriptPlayerTest, AFingerIsFreeAgainOnlyAfterTheFrameOfItsRelease) {
  Controller();
  auto* recorder = engine::GameObject::New("Recorder")->AddComponent<TouchRecorder>();
  recorder->places = {LaneOnScreen(0), LaneOnScreen(1)};
  recorder->placeNames = {"lane0", "lane1"};
  // The second tap comes in the frame in which the first one's finger lifts:
  // it takes another finger, so it is not held back behind that release.
  Play("tap 0\nwait 0.01\ntap 1\n");
  app_.RunFrames(3);
  const std::vector<std::string> expected{"1 f0 down lane0", "2 f0 up lane0", "2 f1 down lane1", "3 f1 up lane1"};
  EXPECT_EQ(recorder->events, expected);
}

TEST_F(InputScriptPlayerTest, ATapWithoutAGameControllerLogsAnErrorAndTheScriptGoesOn) {
  auto* recorder = engine::GameObject::New("Recorder")->AddComponent<TouchRecorder>();
  Play("# first\ntap 2\nquit\n");
  app_.RunFrames(2);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error, "input script: line 2: no game controller"), 1);
  EXPECT_TRUE(recorder->events.empty());
  EXPECT_TRUE(QuitAsked());
}

// `key back` is the back key down for exactly one frame; a second press
// right after waits for the release, so each line is a press of its own.
TEST_F(InputScriptPlayerTest, KeyBackPressesTheBackKeyForOneFrame) {
  Play("key back\nkey back\nquit\n");
  std::vector<std::pair<bool, bool>> frames;  // (down this frame, held)
  for (int i = 0; i < 4; ++i) {
    app_.RunFrame();
    frames.emplace_back(engine::Input::GetKeyDown(engine::KeyCode::Escape),
                        engine::Input::GetKey(engine::KeyCode::Escape));
  }
  EXPECT_EQ(frames, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}, {true, true}, {false, false}}));
  EXPECT_TRUE(QuitAsked());
}

TEST_F(InputScriptPlayerTest, TapObjectWaitsForTheObjectThenTapsItsScreenPoint) {
  auto* camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* star = engine::GameObject::New("Star");
  star->transform()->set_position({1.5f, -2, 0});
  star->AddComponent<engine::BoxCollider2D>();  // what a finger on it reaches
  star->SetActive(false);
  auto* recorder = engine::GameObject::New("Recorder")->AddComponent<TouchRecorder>();
  const engine::Vec3 screen = camera->WorldToScreenPoint({1.5f, -2, 0});
  recorder->places = {{screen.x, screen.y}};
  recorder->placeNames = {"star"};
  Play("tap-object Star\nquit\n");
  app_.RunFrames(3);
  EXPECT_TRUE(recorder->events.empty()) << "no tap while the object is inactive";
  EXPECT_FALSE(QuitAsked());
  star->SetActive(true);
  app_.RunFrames(3);
  ASSERT_EQ(recorder->events.size(), 2u);
  EXPECT_EQ(recorder->events[0], "4 f0 down star");
  EXPECT_EQ(recorder->events[1], "5 f0 up star");
}

TEST_F(InputScriptPlayerTest, TapAtTouchesItsPointAndTheLoadingOverlayTakesIt) {
  SceneLoadingCanvas::Register();
  engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  engine::Button* button =
      engine::NewButton("Row", canvas->transform(), {200, 80}, {100, -200}, {1, 1, 1, 1}, "Row", 20);
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  app_.RunFrame();
  const engine::Vec2 centre = engine::RectTransformUtility::ScreenRect(button->gameObject()->rectTransform()).center();
  const std::string tap = "tap-at " + std::to_string(centre.x) + " " + std::to_string(centre.y) + "\n";

  SceneLoading* overlay = SceneLoading::Instance();
  ASSERT_NE(overlay, nullptr);
  overlay->StartLoading();
  app_.RunFrame();
  Play(tap + "wait 2\n" + tap);
  app_.RunFrames(3);
  EXPECT_EQ(clicks, 0) << "the overlay covers the row";

  overlay->EndLoading();
  ASSERT_TRUE(app_.RunUntil([&] { return !overlay->bg->activeInHierarchy(); }, 300));
  ASSERT_TRUE(app_.RunUntil([&] { return player_->done(); }, 300));
  app_.RunFrames(2);
  EXPECT_EQ(clicks, 1) << "the second tap reaches the row";
}

// A scroll view with a row button under its centre: a drag waits for the
// view, then the content follows the finger frame by frame and stops where
// it is lifted, and the row the finger went down on is not clicked.
TEST_F(InputScriptPlayerTest, DragMovesAScrollViewsContentWithTheFingerAndClicksNothing) {
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  engine::GameObject* view = engine::NewUIObject("Scroll View", canvas->transform(), {300, 400}, {0, 100});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
  scroll->inertia = false;
  scroll->content = engine::NewUIObject("Content", view->transform(), {300, 1200})->rectTransform();
  engine::Button* row =
      engine::NewButton("Row", scroll->content->transform(), {300, 120}, {}, {1, 1, 1, 1}, "Row", 20);
  int clicks = 0;
  row->onClick.AddListener([&clicks] { ++clicks; });
  view->SetActive(false);
  Play("drag 0 -240 0.5 Canvas/Scroll View\n");
  app_.RunFrames(3);
  EXPECT_FALSE(player_->done()) << "the view is inactive";

  view->SetActive(true);
  app_.RunFrame();
  auto contentY = [&] { return engine::RectTransformUtility::ScreenRect(scroll->content.get()).center().y; };
  const float start = contentY();
  ASSERT_TRUE(player_->done()) << "the finger is down; the line does not wait for it";
  app_.RunFor(0.25);
  EXPECT_TRUE(scroll->dragging());
  EXPECT_LT(contentY(), start - 60) << "part of the way";
  EXPECT_GT(contentY(), start - 180) << "not yet all of it";

  ASSERT_TRUE(app_.RunUntil([&] { return !scroll->dragging(); }, 120));
  app_.RunFrames(5);
  EXPECT_NEAR(contentY(), start - 240, 0.5f) << "the content stayed under the finger";
  EXPECT_EQ(clicks, 0) << "a drag is no tap";
}

TEST_F(InputScriptPlayerTest, ADestroyedPlayerRunsNoMoreLines) {
  Play("wait 0.05\nquit\n");
  app_.RunFrame();
  player_.reset();
  app_.RunFrames(10);
  EXPECT_FALSE(QuitAsked());
}

// Every touch event of each frame, as "<frame> f<finger> <phase> <x>".
class PhaseRecorder : public engine::Component {
  ENGINE_COMPONENT(PhaseRecorder)

 public:
  std::vector<std::string> events;
  int frame = 0;
  int moves = 0;

  void Update() override {
    ++frame;
    for (const engine::Touch& touch : engine::Input::touches()) {
      if (touch.phase == engine::TouchPhase::Stationary) continue;
      if (touch.phase == engine::TouchPhase::Moved) {
        ++moves;
        continue;
      }
      events.push_back(std::to_string(frame) + " f" + std::to_string(touch.fingerId) + " " +
                       (touch.phase == engine::TouchPhase::Began ? "down " : "up ") +
                       std::to_string(static_cast<int>(std::lround(touch.position.x))));
    }
  }
};

TEST_F(InputScriptPlayerTest, DownMoveAndUpPlayAsOneFingerAcrossLines) {
  auto* recorder = engine::GameObject::New("Recorder")->AddComponent<PhaseRecorder>();
  // The move does not hold up the line after it: the tap is a second finger
  // in the move's frame.
  Play("down 270 300\nmove 370 300 0.5\ntap-at 10 10\nwait 0.6\nup\n");
  app_.RunFrame();
  EXPECT_EQ(engine::Input::GetTouch(0).position.x, 270) << "the move starts in the frame after its line";
  app_.RunFrames(30);
  EXPECT_NEAR(engine::Input::GetTouch(0).position.x, 370, 0.01) << "there after 30 frames";
  app_.RunFrames(20);
  EXPECT_EQ(recorder->moves, 30) << "one moved event a frame";
  const std::vector<std::string> expected{"1 f0 down 270", "1 f1 down 10", "2 f1 up 10", "37 f0 up 370"};
  EXPECT_EQ(recorder->events, expected);
  EXPECT_TRUE(player_->done());
}

TEST_F(InputScriptPlayerTest, AMoveDuringASlideStartsWhereTheFingerIsAndAZeroMoveTakesOneFrame) {
  Play("down 100 100\nmove 200 100 1\nwait 0.5\nmove 100 100 0\nwait 0.1\nup\n");
  app_.RunFrames(31);
  const float midway = engine::Input::GetTouch(0).position.x;
  EXPECT_NEAR(midway, 150, 1) << "half way after half the time";
  app_.RunFrame();
  EXPECT_NEAR(engine::Input::GetTouch(0).position.x, 100, 0.01) << "a move of 0 s is there in the next frame";
  app_.RunFrames(20);
  EXPECT_EQ(engine::Input::touchCount(), 0);
  EXPECT_TRUE(player_->done());
}

}  // namespace
