// What the input script player's taps reach, asked of the engine's own
// routing: a tap on its target or inside it, a stop on anything on top, and
// press-text's tap on the label that reads its text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputScriptPlayerFixture.h"
#include "engine/fx/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace {

using devtools_test::TouchRecorder;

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

}  // namespace
