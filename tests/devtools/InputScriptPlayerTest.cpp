// The input script player on a headless world: the fingers its taps and
// holds put down (which finger, where, for how long), its waits on the
// music, on time, on objects and on buttons, the pictures it takes and how
// it reports a line still waiting when the run ends.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "devtools/InputScript.h"
#include "devtools/InputScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Collider.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/RectTransformUtility.h"
#include "app/SceneLoading.h"
#include "app/scenes/SceneLoadingCanvas.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "util/RandomUtil.h"

namespace devtools_test {

// Every touch that begins or ends, as "<frame> f<finger> <phase> <where>".
class TouchRecorder : public engine::Component {
  ENGINE_COMPONENT(TouchRecorder)

 public:
  std::vector<engine::Vec2> places;       // screen points to name
  std::vector<std::string> placeNames;
  std::vector<std::string> events;
  int frame = 0;

  void Update() override {
    ++frame;
    for (const engine::Touch& touch : engine::Input::touches()) {
      if (touch.phase == engine::TouchPhase::Stationary || touch.phase == engine::TouchPhase::Moved) continue;
      std::string where = "elsewhere";
      for (size_t i = 0; i < places.size(); ++i)
        if (std::fabs(places[i].x - touch.position.x) < 0.01f && std::fabs(places[i].y - touch.position.y) < 0.01f)
          where = placeNames[i];
      events.push_back(std::to_string(frame) + " f" + std::to_string(touch.fingerId) + " " +
                       (touch.phase == engine::TouchPhase::Began ? "down " : "up ") + where);
    }
  }
};

// A music clock whose time the test sets.
class SetMusicTime : public MusicController {
  ENGINE_COMPONENT(SetMusicTime)

 public:
  float now = 0;
  float GetCurrentTimePlay() override { return now; }
};

}  // namespace devtools_test

namespace {

using devtools_test::SetMusicTime;
using devtools_test::TouchRecorder;

constexpr float kLaneX[4] = {-3, -1, 1, 3};
constexpr float kTapAreaY = -2.9f;

class InputScriptPlayerTest : public ::testing::Test {
 protected:
  void Play(const std::string& text) {
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(text, &error);
    ASSERT_TRUE(script) << error;
    player_ = std::make_unique<InputScriptPlayer>(app_.world(), std::move(*script));
  }

  // A game controller with what a tap needs: a camera, the four lane points
  // and the tap area; it waits in PREPARING and its notes never move.
  GameController* Controller() {
    auto* camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject* root = engine::GameObject::New("Game");
    auto* game = root->AddComponent<GameController>();
    game->mainCamera = camera;
    for (int lane = 0; lane < 4; ++lane) {
      engine::Transform* point = engine::GameObject::New("Lane" + std::to_string(lane), root->transform())->transform();
      point->set_localPosition({kLaneX[lane], 5.9f, 0});
      game->defaulBoxPos[lane] = point;
    }
    engine::Transform* area = engine::GameObject::New("TapArea", root->transform())->transform();
    area->set_localPosition({0, kTapAreaY, 0});
    game->tTapArea = area;
    game->timeWaitBeforStart = 1000000;
    camera_ = camera;
    return game;
  }

  engine::Vec2 LaneOnScreen(int lane) const {
    const engine::Vec3 p = camera_->WorldToScreenPoint({kLaneX[lane], kTapAreaY, 0});
    return {p.x, p.y};
  }

  bool QuitAsked() { return app_.backend().quitRequested(); }

  engine::testing::HeadlessEngine app_;
  engine::Camera* camera_ = nullptr;
  std::unique_ptr<InputScriptPlayer> player_;
};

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

TEST_F(InputScriptPlayerTest, MusicWaitsForAPlayingControllerAndItsMusicTime) {
  Play("music 2\nquit\n");
  app_.RunFrame();
  EXPECT_FALSE(QuitAsked()) << "no controller yet";
  GameController* game = Controller();
  auto* music = engine::GameObject::New("Music")->AddComponent<SetMusicTime>();
  game->musicController = music;
  music->now = 3;
  app_.RunFrames(2);
  EXPECT_FALSE(QuitAsked()) << "the controller is still preparing";
  game->SetGameState(GameController::GameState::PLAYING);
  music->now = 1.99f;
  app_.RunFrame();
  EXPECT_FALSE(QuitAsked());
  music->now = 2;
  app_.RunFrame();
  EXPECT_TRUE(QuitAsked());
}

TEST_F(InputScriptPlayerTest, WaitCountsUnscaledTimeFromTheFrameItStarts) {
  engine::Time::set_timeScale(0.25f);
  Play("wait 0.5\nquit\n");
  // Frame k starts at (k - 1) / 60 s: the wait holds at the start of frame 31.
  app_.RunFrames(30);
  EXPECT_FALSE(QuitAsked());
  app_.RunFrame();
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

// `wait-log` is done by a line written at any time since the start, even
// before the line is reached; `wait-next-log` only by one written after its
// line begins, so the second of two same toasts is told from the first.
TEST_F(InputScriptPlayerTest, WaitLogTakesAnEarlierLineAndWaitNextLogOnlyALaterOne) {
  Play("wait 0.1\nwait-log toast: Done\nwait-next-log toast: Done\nwait-next-log toast: Done\nquit\n");
  engine::Log::Info("toast: Done");
  app_.RunFrames(10);
  EXPECT_FALSE(QuitAsked()) << "wait-log took the early line; wait-next-log waits";
  engine::Log::Info("toast: Done, and more");
  app_.RunFrames(3);
  EXPECT_FALSE(QuitAsked()) << "one new line completes one wait-next-log only";
  engine::Log::Info("another line");
  app_.RunFrames(3);
  EXPECT_FALSE(QuitAsked());
  engine::Log::Info("toast: Done");
  app_.RunFrame();
  EXPECT_TRUE(QuitAsked());
}

TEST_F(InputScriptPlayerTest, WaitForHoldsUntilThePathIsActive) {
  engine::GameObject* panel = engine::GameObject::New("Panel");
  engine::GameObject* child = engine::GameObject::New("Child", panel->transform());
  panel->SetActive(false);
  Play("wait-for Panel/Child\nquit\n");
  app_.RunFrames(3);
  EXPECT_FALSE(QuitAsked()) << "its parent is inactive";
  panel->SetActive(true);
  child->SetActive(false);
  app_.RunFrames(3);
  EXPECT_FALSE(QuitAsked()) << "it is inactive itself";
  child->SetActive(true);
  app_.RunFrame();
  EXPECT_TRUE(QuitAsked());
}

TEST_F(InputScriptPlayerTest, PressWaitsForAButtonThatCanBePressedThenTapsItsCentre) {
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  engine::GameObject* panel = engine::NewUIObject("Panel", canvas->transform(), {540, 960});
  // Off the screen's centre, so only a tap at its own centre reaches it.
  engine::Button* button = engine::NewButton("Go", panel->transform(), {120, 60}, {150, -300}, {1, 1, 1, 1}, "Go", 20);
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  panel->SetActive(false);
  Play("press Panel/Go\nquit\n");
  app_.RunFrames(2);
  EXPECT_FALSE(QuitAsked()) << "inactive";

  panel->SetActive(true);
  button->transform()->set_localScale({0, 0, 1});
  app_.RunFrames(2);
  EXPECT_FALSE(QuitAsked()) << "of zero size";

  button->transform()->set_localScale({1, 1, 1});
  button->interactable = false;
  app_.RunFrames(2);
  EXPECT_FALSE(QuitAsked()) << "not interactable";

  button->interactable = true;
  app_.RunFrame();
  EXPECT_TRUE(QuitAsked());
  EXPECT_EQ(clicks, 0) << "the finger is still down";
  app_.RunFrame();
  EXPECT_EQ(clicks, 1);
}

// What a press, a tap-object or a tap-at with a path reaches, asked of the
// engine's own routing: the target or something inside it is tapped; any
// other object on top, UI before colliders, stops the script with the line
// and the object the tap lands on, and no finger goes down.
TEST(InputScriptPlayerReach, ATapLandsOnlyOnItsTargetOrInsideIt) {
  struct Case {
    std::string name;
    std::string line;
    std::string error;  // empty: the tap goes down on its target
  };
  // A 200x100 button at the screen's centre (270, 480); "Other" is a second
  // button, "Star" a world sprite's collider at the centre.
  const std::vector<Case> cases{
      {"target on top", "press Canvas/Go", ""},
      {"its child on top", "press Canvas/Go", ""},
      {"a sibling built after it", "press Canvas/Go",
       "input script: line 1: press Canvas/Go: the tap at (270, 480) lands on Canvas/Cover"},
      {"a cover whose group lets touches through", "press Canvas/Go", ""},
      {"tap-at with its path", "tap-at 270 480 Canvas/Go", ""},
      {"tap-at with another's path", "tap-at 270 480 Canvas/Other",
       "input script: line 1: tap-at Canvas/Other: the tap at (270, 480) lands on Canvas/Go"},
      {"tap-at with a path nothing takes", "tap-at 10.5 20 Canvas/Go",
       "input script: line 1: tap-at Canvas/Go: the tap at (10.5, 20) lands on nothing"},
      {"tap-object in the open", "tap-object Star", ""},
      {"tap-object under a UI panel", "tap-object Star",
       "input script: line 1: tap-object Star: the tap at (270, 480) lands on Canvas/Go"},
      {"tap-object under another collider", "tap-object Star",
       "input script: line 1: tap-object Star: the tap at (270, 480) lands on Nearer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine app;
    engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::GameObject* star = engine::GameObject::New("Star");
    star->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    if (c.name == "tap-object under another collider") {
      engine::GameObject* nearer = engine::GameObject::New("Nearer");
      nearer->transform()->set_position({0, 0, -1});
      nearer->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    }
    int clicks = 0;
    if (c.line.rfind("tap-object", 0) != 0 || c.name == "tap-object under a UI panel") {
      engine::Button* go = engine::NewButton("Go", canvas->transform(), {200, 100}, {}, {1, 1, 1, 1}, "Go", 20);
      go->onClick.AddListener([&clicks] { ++clicks; });
      engine::NewButton("Other", canvas->transform(), {100, 100}, {0, 300}, {1, 1, 1, 1}, "Other", 20);
      if (c.name == "its child on top")
        engine::NewUIObject("Badge", go->transform(), {60, 60})->AddComponent<engine::Image>();
      if (c.name == "a sibling built after it" || c.name == "a cover whose group lets touches through") {
        engine::GameObject* cover = engine::NewUIObject("Cover", canvas->transform(), {540, 960});
        cover->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
        if (c.name == "a cover whose group lets touches through")
          cover->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
      }
    }
    auto* recorder = engine::GameObject::New("Recorder")->AddComponent<TouchRecorder>();
    app.RunFrame();
    std::string parseError;
    std::optional<InputScript> script = InputScript::Parse(c.line + "\nwait 0.1\nquit\n", &parseError);
    ASSERT_TRUE(script) << parseError;
    InputScriptPlayer player(app.world(), std::move(*script));
    app.RunFrames(3);
    if (c.error.empty()) {
      EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0);
      ASSERT_EQ(recorder->events.size(), 2u) << "a finger down and up";
      EXPECT_FALSE(player.failed());
      if (c.line.rfind("tap-object", 0) != 0) {
        EXPECT_EQ(clicks, 1);
      }
    } else {
      ASSERT_EQ(app.logs().Count(engine::LogLevel::Error), 1);
      EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, c.error), 1);
      EXPECT_TRUE(recorder->events.empty()) << "no finger goes down";
      EXPECT_EQ(clicks, 0);
      EXPECT_TRUE(player.failed());
      EXPECT_TRUE(app.backend().quitRequested()) << "the script stops and the run ends";
      player.Finish();
      EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 1) << "a stopped script is not also left waiting";
    }
  }
}

// press-text taps the collider of the first shown label under its path that
// reads the text and has a collider; it waits while there is none.
TEST(InputScriptPlayerPressText, TapsTheColliderOfTheLabelReadingTheText) {
  struct Case {
    std::string line;
    std::vector<std::string> events;
  };
  // Camera at the origin, size 5: world (x, y) is screen (270 + 96x, 480 + 96y).
  const std::vector<Case> cases{
      {"press-text Letters B", {"2 f0 down B", "3 f0 up B"}},
      {"press-text Letters A", {"2 f0 down A", "3 f0 up A"}},
      {"press-text Letters C", {}},  // shown, but without a collider
      {"press-text Letters D", {}},  // hidden
      {"press-text Letters/L0 B", {}},  // not under that path
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::testing::HeadlessEngine app;
    engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject* letters = engine::GameObject::New("Letters");
    auto letter = [&](const std::string& name, const std::string& text, float x, bool collider, bool shown) {
      engine::GameObject* object = engine::GameObject::New(name, letters->transform());
      object->transform()->set_localPosition({x, 1, 0});
      object->AddComponent<engine::Text>()->text = text;
      if (collider) object->AddComponent<engine::BoxCollider2D>()->offset = {0, -1};
      object->SetActive(shown);
    };
    letter("L0", "A", -1, true, true);
    letter("L1", "B", 1, true, true);
    letter("L2", "C", 2, false, true);
    letter("L3", "D", 3, true, false);
    auto* recorder = engine::GameObject::New("Recorder")->AddComponent<TouchRecorder>();
    recorder->places = {{174, 480}, {366, 480}};
    recorder->placeNames = {"A", "B"};
    app.RunFrame();
    std::string parseError;
    std::optional<InputScript> script = InputScript::Parse(c.line + "\nquit\n", &parseError);
    ASSERT_TRUE(script) << parseError;
    InputScriptPlayer player(app.world(), std::move(*script));
    app.RunFrames(3);
    EXPECT_EQ(recorder->events, c.events);
    player.Finish();
    EXPECT_EQ(player.failed(), c.events.empty()) << "a line with nothing to tap never completes";
  }
}

TEST_F(InputScriptPlayerTest, TypeSetsAFieldsTextAsTypingWouldAndLogTextLogsIt) {
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  engine::GameObject* box = engine::NewUIObject("Field", canvas->transform(), {300, 60});
  auto* field = box->AddComponent<engine::InputField>();
  engine::NewLabel("Label", canvas->transform(), {300, 60}, {0, 100}, "2,500", 20);
  std::vector<std::string> changes;
  field->onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
  box->SetActive(false);
  Play("type Field Zoë 9\nlog-text Field\nlog-text Label\nquit\n");
  app_.RunFrames(2);
  EXPECT_TRUE(changes.empty()) << "waits for an active field";
  box->SetActive(true);
  app_.RunFrames(2);
  EXPECT_EQ(changes, std::vector<std::string>{"Zoë 9"}) << "the change event runs";
  EXPECT_TRUE(QuitAsked());
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "input script: text Field: Zoë 9"), 1);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "input script: text Label: 2,500"), 1);
}

TEST_F(InputScriptPlayerTest, LogActiveWaitsForTheParentThenLogsWhetherTheObjectShows) {
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  engine::GameObject* modes = engine::NewUIObject("Modes", canvas->transform(), {300, 300});
  engine::NewUIObject("Shown", modes->transform(), {100, 60});
  engine::NewUIObject("Hidden", modes->transform(), {100, 60})->SetActive(false);
  modes->SetActive(false);
  Play("log-active Canvas/Modes/Shown\nlog-active Canvas/Modes/Hidden\nlog-active Canvas/Modes/Later\nquit\n");
  app_.RunFrames(2);
  EXPECT_FALSE(app_.logs().Contains("input script: active")) << "the parent is hidden";
  modes->SetActive(true);
  app_.RunFrames(2);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "input script: active Canvas/Modes/Shown 1"), 1);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "input script: active Canvas/Modes/Hidden 0"), 1);
  EXPECT_FALSE(QuitAsked()) << "waits for an object that does not exist yet";
  engine::NewUIObject("Later", modes->transform(), {100, 60});
  app_.RunFrames(2);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "input script: active Canvas/Modes/Later 1"), 1);
  EXPECT_TRUE(QuitAsked());
}

TEST_F(InputScriptPlayerTest, ChooseWaitsForTheDropDownAndItsOptionThenSelectsIt) {
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  engine::GameObject* box = engine::NewUIObject("Kind", canvas->transform(), {300, 60});
  auto* dropdown = box->AddComponent<engine::Dropdown>();
  std::vector<int> changes;
  dropdown->onValueChanged.AddListener([&](int value) { changes.push_back(value); });
  dropdown->AddOptions({"Others"});
  Play("choose Kind 1\nquit\n");
  app_.RunFrames(2);
  EXPECT_TRUE(changes.empty()) << "waits for the option";
  EXPECT_FALSE(QuitAsked());
  dropdown->AddOptions({"Bug", "NewFeature"});
  app_.RunFrames(2);
  EXPECT_EQ(changes, std::vector<int>{1}) << "the change event runs";
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_TRUE(QuitAsked());
}

TEST_F(InputScriptPlayerTest, ShotWritesThePictureOfTheFrameItRunsIn) {
  const std::filesystem::path file = app_.dataFolder() / "frame.png";
  auto* camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  camera->backgroundColor = {1, 0, 0, 1};
  engine::GameObject* marker = engine::GameObject::New("Marker");
  marker->SetActive(false);
  Play("wait-for Marker\nshot " + file.string() + "\n");
  app_.RunFrames(2);
  EXPECT_FALSE(std::filesystem::exists(file));
  // The frame in which the shot line runs draws green; the one before, red.
  marker->SetActive(true);
  camera->backgroundColor = {0, 1, 0, 1};
  app_.RunFrame();
  std::string error;
  const std::shared_ptr<engine::Texture2D> picture = engine::Texture2D::LoadFromFile(file.string(), &error);
  ASSERT_TRUE(picture) << error;
  const engine::Color pixel = picture->GetPixel(picture->width() / 2, picture->height() / 2);
  EXPECT_NEAR(pixel.r, 0, 0.01);
  EXPECT_NEAR(pixel.g, 1, 0.01);
  EXPECT_FALSE(player_->shotFailed());
}

TEST_F(InputScriptPlayerTest, AShotThatCannotBeWrittenLogsItsLineAndCountsAsFailed) {
  engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  const std::string file = (app_.dataFolder() / "no-such-folder" / "x.png").string();
  Play("\nshot " + file + "\n");
  app_.RunFrame();
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error, "input script: line 2: shot " + file + " failed"), 1);
  EXPECT_TRUE(player_->shotFailed());
}

// A world of its own for each case.
TEST(InputScriptPlayerEnd, TheEndOfARunReportsOnlyALineThatStillWaits) {
  struct Case {
    std::string script;
    std::string error;  // empty: none
  };
  const std::vector<Case> cases{
      {"wait 10\n", "input script: line 1 never completed"},
      {"# comment\n\nwait-for Nowhere\nquit\n", "input script: line 3 never completed"},
      {"press Nowhere\n", "input script: line 1 never completed"},
      {"music 1\n", "input script: line 1 never completed"},
      {"scene Nowhere\n", "input script: line 1 never completed"},
      {"tap-object Nowhere\n", "input script: line 1 never completed"},
      {"log-text Nowhere\n", "input script: line 1 never completed"},
      {"log-active Nowhere/Label\n", "input script: line 1 never completed"},
      {"type Nowhere text\n", "input script: line 1 never completed"},
      {"choose Nowhere 1\n", "input script: line 1 never completed"},
      {"wait 0\nquit\nwait 10\n", ""},
      {"wait 0\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    engine::testing::HeadlessEngine app;
    std::string parseError;
    std::optional<InputScript> script = InputScript::Parse(c.script, &parseError);
    ASSERT_TRUE(script) << parseError;
    InputScriptPlayer player(app.world(), std::move(*script));
    app.RunFrames(3);
    player.Finish();
    const std::vector<engine::LogLine> errors = [&] {
      std::vector<engine::LogLine> found;
      for (const engine::LogLine& line : app.logs().lines())
        if (line.level == engine::LogLevel::Error) found.push_back(line);
      return found;
    }();
    EXPECT_EQ(player.failed(), !c.error.empty()) << "a script left waiting fails its run";
    if (c.error.empty()) {
      EXPECT_TRUE(errors.empty());
    } else {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors.front().text, c.error);
    }
  }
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

TEST_F(InputScriptPlayerTest, SceneWaitsUntilItsSceneIsActive) {
  for (const char* name : {"First", "Second"}) engine::SceneRegistry::Register(name, [] {});
  ASSERT_TRUE(app_.LoadScene("First"));
  // Met at once: the quit runs in the same frame.
  Play("scene First\nscene Second\nquit\n");
  app_.RunFrames(3);
  EXPECT_FALSE(QuitAsked()) << "Second is not active yet";
  // Met later: the switch happens at the end of this frame, the line holds
  // at the start of the next one.
  engine::SceneManager::LoadScene("Second");
  app_.RunFrame();
  EXPECT_FALSE(QuitAsked());
  app_.RunFrame();
  EXPECT_TRUE(QuitAsked());
}

TEST_F(InputScriptPlayerTest, EveryChangeOfTheActiveSceneIsLoggedOnce) {
  for (const char* name : {"First", "Second", "Third"}) engine::SceneRegistry::Register(name, [] {});
  ASSERT_TRUE(app_.LoadScene("First"));
  Play("scene Third\n");
  app_.RunFrames(3);
  engine::SceneManager::LoadScene("Second");
  app_.RunFrames(3);
  engine::SceneManager::LoadScene("Third");
  app_.RunFrames(3);
  std::vector<std::string> scenes;
  for (const engine::LogLine& line : app_.logs().lines())
    if (line.text.rfind("input script: scene ", 0) == 0) scenes.push_back(line.text);
  EXPECT_EQ(scenes, (std::vector<std::string>{"input script: scene First", "input script: scene Second",
                                              "input script: scene Third"}));
  EXPECT_TRUE(player_->done());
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

}  // namespace

namespace {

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

}  // namespace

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
