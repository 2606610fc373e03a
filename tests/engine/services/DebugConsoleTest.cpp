// The debug console: registering commands, splitting and converting a typed
// line, its two warnings, and the F1 line field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/ActionRegistry.h"
#include "engine/services/DebugConsole.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::DebugConsole;
using engine::LogLevel;

class Target : public engine::Component {
  ENGINE_COMPONENT(Target)

 public:
  std::vector<std::string> runs;
};

class DebugConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = engine::GameObject::New("Target")->AddComponent<Target>();
    engine::ActionRegistry::Register<Target>("Target.Plain", [](Target& t) { t.runs.push_back("plain"); });
    engine::ActionRegistry::RegisterInt<Target>("Target.Number",
                                                [](Target& t, int n) { t.runs.push_back(std::to_string(n)); });
    engine::ActionRegistry::RegisterText<Target>("Target.Text",
                                                 [](Target& t, const std::string& s) { t.runs.push_back("[" + s + "]"); });
    const engine::Ref<engine::Object> target(target_);
    DebugConsole::Register({"go", "plain", "Target.Plain", target, DebugConsole::Argument::None});
    DebugConsole::Register({"n", "number", "Target.Number", target, DebugConsole::Argument::Int});
    DebugConsole::Register({"say", "text", "Target.Text", target, DebugConsole::Argument::Text});
  }

  engine::testing::HeadlessEngine app_;
  engine::testing::LogCapture log_;
  Target* target_ = nullptr;
};

TEST_F(DebugConsoleTest, RunsALineByItsFirstWordWithTheRestAsItsArgument) {
  const struct {
    const char* line;
    bool ran;
    const char* result;
    const char* warning;
  } cases[] = {
      {"go", true, "plain", nullptr},
      {"  n   -2147483648 ", true, "-2147483648", nullptr},
      {"say 05/03/2024 14:30:00", true, "[05/03/2024 14:30:00]", nullptr},
      {"say  a  b ", true, "[a  b]", nullptr},
      {"nope 1", false, nullptr, "Unknown command: nope"},
      {"n 2147483648", false, nullptr, "Bad argument for n: 2147483648"},
      {"n 1.5", false, nullptr, "Bad argument for n: 1.5"},
      {"n", false, nullptr, "Bad argument for n: "},
      {"say", false, nullptr, "Bad argument for say: "},
      {"go now", false, nullptr, "Bad argument for go: now"},
      {"Go", false, nullptr, "Unknown command: Go"},
      {"   ", false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    target_->runs.clear();
    log_.Clear();
    EXPECT_EQ(DebugConsole::Run(c.line), c.ran) << c.line;
    EXPECT_EQ(target_->runs, c.result ? std::vector<std::string>{c.result} : std::vector<std::string>{}) << c.line;
    EXPECT_EQ(log_.Count(LogLevel::Warning), c.warning ? 1 : 0) << c.line;
    if (c.warning) {
      EXPECT_EQ(log_.Count(LogLevel::Warning, c.warning), 1) << c.line;
    }
  }
}

TEST_F(DebugConsoleTest, AWordRegisteredAgainReplacesTheOlderCommandInItsPlace) {
  DebugConsole::Register({"go", "again", "Target.Text", engine::Ref<engine::Object>(target_),
                          DebugConsole::Argument::Text});
  ASSERT_EQ(DebugConsole::Commands().size(), 3u);
  EXPECT_EQ(DebugConsole::Commands().front().description, "again");
  EXPECT_TRUE(DebugConsole::Run("go x"));
  EXPECT_EQ(target_->runs, std::vector<std::string>{"[x]"});
}

TEST_F(DebugConsoleTest, F1OpensAndClosesTheLineFieldWhileCommandsExist) {
  EXPECT_FALSE(DebugConsole::IsFieldOpen());
  app_.PressKey(engine::KeyCode::F1);
  app_.RunFrame();
  EXPECT_TRUE(DebugConsole::IsFieldOpen());
  app_.PressKey(engine::KeyCode::F1);
  app_.RunFrame();
  EXPECT_FALSE(DebugConsole::IsFieldOpen());
}

TEST(DebugConsole, ANewWorldHasNoCommandAndNoField) {
  engine::testing::HeadlessEngine app;
  engine::testing::LogCapture log;
  EXPECT_TRUE(DebugConsole::Commands().empty());
  app.PressKey(engine::KeyCode::F1);
  app.RunFrame();
  EXPECT_FALSE(DebugConsole::IsFieldOpen());
  EXPECT_FALSE(DebugConsole::Run("go"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "Unknown command: go"), 1);
}

}  // namespace
