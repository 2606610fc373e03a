// The input script player's lines that read and set the UI and take
// pictures: typing into a field, choosing a drop-down option, logging a
// label's text or an object's state, and shots of a frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "InputScriptPlayerFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIFactory.h"

namespace {

using devtools_test::InputScriptPlayerTest;

// The script runs its lines in order, so the inactive field holds back the lines after it too,
// even the log of the label that is already shown.
TEST_F(InputScriptPlayerTest, TypeSetsAFieldsTextAsTypingWouldAndLogTextLogsIt) {
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  engine::GameObject* box = engine::NewUIObject("Field", canvas->transform(), {300, 60});
  auto* field = box->AddComponent<engine::InputField>();
  engine::NewLabel("Label", canvas->transform(), {300, 60}, {0, 100}, "2,500", 20);
  std::vector<std::string> changes;
  field->onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
  box->SetActive(false);
  // The text to type is the rest of the line after the path, so its space and its non-ASCII letter
  // must both arrive unchanged.
  Play("type Field Zoë 9\nlog-text Field\nlog-text Label\nquit\n");
  app_.RunFrames(2);
  EXPECT_TRUE(changes.empty()) << "waits for an active field";
  box->SetActive(true);
  app_.RunFrames(2);
  // Exactly one entry: the whole text is set in a single change, not letter by letter.
  EXPECT_EQ(changes, std::vector<std::string>{"Zoë 9"}) << "the change event runs";
  EXPECT_TRUE(QuitAsked());
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "input script: text Field: Zoë 9"), 1);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "input script: text Label: 2,500"), 1);
}

// The line needs an active parent and an existing object, but not an active object. That is how
// Hidden can be logged as 0 while Later, not yet created, keeps the script waiting.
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
  // Once created, the object is active under a shown parent, so the waiting line logs 1 and the
  // script reaches quit.
  engine::NewUIObject("Later", modes->transform(), {100, 60});
  app_.RunFrames(2);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "input script: active Canvas/Modes/Later 1"), 1);
  EXPECT_TRUE(QuitAsked());
}

// Options count from 0. With only "Others" in the list, index 1 is out of range and the line
// waits; after two more are added, index 1 is "Bug".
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
  // The single entry also shows that adding options raised no change event; only the choice did.
  EXPECT_EQ(changes, std::vector<int>{1}) << "the change event runs";
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_TRUE(QuitAsked());
}

// The wait on Marker decides which frame takes the shot. The background changes colour just before
// that frame, so the picture's colour tells which frame was captured.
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
  // Marker and colour both change between two frames, so the next frame is the first to draw green
  // and also the one that runs the shot line. A picture of the frame before would be red.
  camera->backgroundColor = {0, 1, 0, 1};
  app_.RunFrame();
  std::string error;
  const std::shared_ptr<engine::Texture2D> picture = engine::Texture2D::LoadFromFile(file.string(), &error);
  ASSERT_TRUE(picture) << error;
  // Nothing in the scene covers the background, so the centre pixel has the camera's colour. The
  // file is read back from disk, which checks the written picture too.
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
  // The failure is also kept on the player, so a caller can ask for it without searching the log.
  EXPECT_TRUE(player_->shotFailed());
}

}  // namespace
