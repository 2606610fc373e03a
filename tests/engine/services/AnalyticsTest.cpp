#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/RemoteConfigSource.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/WallClock.h"

namespace {

using engine::LocalAnalytics;
using nlohmann::json;

std::vector<json> ReadLines(const std::filesystem::path& path) {
  std::vector<json> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) lines.push_back(json::parse(line));  // throws (fails the test) on a bad line
  return lines;
}

void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::WallClock::Fake({2026, 3, 7, 9, 5, 30}); }
  void TearDown() override { engine::WallClock::Unfake(); }

  LocalAnalytics& analytics() { return dynamic_cast<LocalAnalytics&>(engine::Analytics::Get()); }
  std::filesystem::path eventsFile() const { return engine_.dataFolder() / "analytics.jsonl"; }

  engine::testing::HeadlessEngine engine_;
};

TEST_F(AnalyticsTest, EventsAreJsonLinesInTheDataFolder) {
  auto& a = analytics();
  EXPECT_EQ(a.eventsPath(), eventsFile());
  a.AddProgressionEvent(engine::ProgressionStatus::Start, "world1", "area2");
  a.AddProgressionEvent(engine::ProgressionStatus::Complete, "world1", "area2", "hard", 1200);
  a.AddDesignEvent("ui:button:play", 1.5);
  a.AddDesignEvent("tutorial:done");
  a.AddAdEvent(engine::AdAction::RewardReceived, engine::AdEventType::RewardedVideo, "local", "continue");
  a.AddBusinessEvent("USD", 199, "bundle", "starter", "shop");
  a.AddErrorEvent(engine::ErrorSeverity::Warning, "line one\nline \"two\"");

  auto lines = ReadLines(eventsFile());
  ASSERT_EQ(lines.size(), 7u);
  for (const json& l : lines) EXPECT_EQ(l["time"], "2026-03-07T09:05:30Z");

  EXPECT_EQ(lines[0]["category"], "progression");
  EXPECT_EQ(lines[0]["status"], "start");
  EXPECT_EQ(lines[0]["progression"], json::array({"world1", "area2"}));
  EXPECT_FALSE(lines[0].contains("value"));
  EXPECT_EQ(lines[1]["progression"].size(), 3u);
  EXPECT_EQ(lines[1]["value"], 1200);

  EXPECT_EQ(lines[2]["category"], "design");
  EXPECT_EQ(lines[2]["eventId"], "ui:button:play");
  EXPECT_DOUBLE_EQ(lines[2]["value"].get<double>(), 1.5);
  EXPECT_FALSE(lines[3].contains("value"));

  EXPECT_EQ(lines[4], (json{{"time", "2026-03-07T09:05:30Z"}, {"category", "ad"}, {"action", "reward_received"},
                            {"adType", "rewarded_video"}, {"network", "local"}, {"placement", "continue"}}));
  EXPECT_EQ(lines[5]["currency"], "USD");
  EXPECT_EQ(lines[5]["amount"], 199);
  EXPECT_EQ(lines[5]["cartType"], "shop");
  EXPECT_EQ(lines[6]["severity"], "warning");
  EXPECT_EQ(lines[6]["message"], "line one\nline \"two\"");  // one line in the file all the same
}

TEST_F(AnalyticsTest, InvalidEventsAreDroppedWithAWarning) {
  auto& a = analytics();
  a.AddProgressionEvent(engine::ProgressionStatus::Fail, "");
  a.AddProgressionEvent(engine::ProgressionStatus::Fail, "a", "", "c");
  a.AddDesignEvent("");
  a.AddDesignEvent("a::b");
  a.AddDesignEvent("a:b:c:d:e:f");
  a.AddBusinessEvent("usd", 1, "t", "i", "c");
  a.AddBusinessEvent("USD", -1, "t", "i", "c");
  a.AddResourceEvent(engine::ResourceFlowType::Sink, "", 5, "t", "i");
  a.AddResourceEvent(engine::ResourceFlowType::Sink, "Coin", 0, "t", "i");
  a.AddResourceEvent(engine::ResourceFlowType::Source, "Coin", 5, "t", "");
  a.AddDesignEvent("kept");
  auto lines = ReadLines(eventsFile());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["eventId"], "kept");
  EXPECT_EQ(engine_.logs().Count(engine::LogLevel::Warning, "dropped"), 10);
}

TEST_F(AnalyticsTest, AResourceFlowIsOneMoreLine) {
  auto& a = analytics();
  a.AddResourceEvent(engine::ResourceFlowType::Sink, "Coin", 50, "BonusCoin", "UnlockCharacterbf");
  a.AddResourceEvent(engine::ResourceFlowType::Source, "Gem", 2.5f, "Reward", "daily");
  auto lines = ReadLines(eventsFile());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["category"], "resource");
  EXPECT_EQ(lines[0]["flowType"], "sink");
  EXPECT_EQ(lines[0]["currency"], "Coin");
  EXPECT_EQ(lines[0]["amount"], 50);
  EXPECT_EQ(lines[0]["itemType"], "BonusCoin");
  EXPECT_EQ(lines[0]["itemId"], "UnlockCharacterbf");
  EXPECT_EQ(lines[1]["flowType"], "source");
  EXPECT_DOUBLE_EQ(lines[1]["amount"].get<double>(), 2.5);
}

TEST_F(AnalyticsTest, RemoteConfigPrefersTheDataFolderAndIsReadyAFrameLater) {
  Write(engine_.dataFolder() / "content" / "remote_config.json", R"({"banner": "content", "only_default": 1})");
  Write(engine_.dataFolder() / "remote_config.json", R"({"banner": "data", "rate": 0.25, "on": true})");
  auto& a = analytics();
  a.set_defaultRemoteConfigPath(engine_.dataFolder() / "content" / "remote_config.json");
  std::vector<engine::RemoteConfigEvent> events;
  a.AddRemoteConfigListener([&](engine::RemoteConfigEvent e) { events.push_back(e); });

  EXPECT_FALSE(a.IsRemoteConfigsReady());
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("banner", "fallback"), "fallback");
  engine_.RunFrame();
  ASSERT_TRUE(a.IsRemoteConfigsReady());
  EXPECT_EQ(events, (std::vector{engine::RemoteConfigEvent::Ready}));
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("banner"), "data");
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("rate"), "0.25");
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("on"), "true");
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("only_default", "none"), "none");  // one file, not a merge

  a.RefreshRemoteConfigs();
  engine_.RunFrame();
  EXPECT_EQ(events.size(), 1u);  // same values: no update

  std::filesystem::remove(engine_.dataFolder() / "remote_config.json");
  a.RefreshRemoteConfigs();
  engine_.RunFrame();
  EXPECT_EQ(events, (std::vector{engine::RemoteConfigEvent::Ready, engine::RemoteConfigEvent::Updated}));
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("banner"), "content");
}

TEST_F(AnalyticsTest, MissingOrBadRemoteConfigIsReadyAndEmpty) {
  using namespace std::string_literals;
  // The object before a NUL byte is not taken for the whole file.
  for (const std::string& content : {""s, "[1, 2]"s, "{broken"s, "{\"anything\": \"v\"}\0 not json"s}) {
    engine::testing::HeadlessEngine engine;
    const std::filesystem::path file = engine.dataFolder() / "remote_config.json";
    if (!content.empty()) Write(file, content);
    auto& a = dynamic_cast<LocalAnalytics&>(engine::Analytics::Get());
    a.set_defaultRemoteConfigPath(engine.dataFolder() / "absent.json");
    engine.RunFrame();
    EXPECT_TRUE(a.IsRemoteConfigsReady()) << content;
    EXPECT_EQ(a.GetRemoteConfigsValueAsString("anything", "d"), "d") << content;
    EXPECT_EQ(engine.logs().Count(engine::LogLevel::Warning,
                                  "remote configuration: the configuration is not a JSON object (" + file.string() +
                                      "); the values are left empty"),
              content.empty() ? 0 : 1)
        << content;
  }
}

// A file that is no configuration any more (over the size limit, or nested
// deeper than an answer may be) is refused like a malformed one: one warning,
// the values ready and empty, so the game's defaults apply.
TEST_F(AnalyticsTest, ARemoteConfigFileOverItsLimitsIsReadyAndEmpty) {
  const std::string nested64 = R"({"ok": )" + std::string(63, '[') + std::string(63, ']') + "}";
  const std::string nested65 = R"({"deep": )" + std::string(64, '[') + std::string(64, ']') + "}";
  const std::string nested100k = R"({"deep": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::string padding(engine::RemoteConfigSource::kMaxBytes - 20, ' ');
  struct Case {
    const char* name;
    std::string text;
    const char* refusal;  // nullptr: read
  };
  const Case cases[] = {
      {"64 levels", nested64, nullptr},
      {"65 levels", nested65, "answer nested too deep"},
      {"100,000 levels", nested100k, "answer nested too deep"},
      {"just under the size limit", R"({"ok": 1})" + padding, nullptr},
      {"just over the size limit", R"({"ok": 1})" + padding + std::string(30, ' '), "answer too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine engine;
    Write(engine.dataFolder() / "remote_config.json", c.text);
    auto& a = dynamic_cast<LocalAnalytics&>(engine::Analytics::Get());
    engine.RunFrame();
    EXPECT_TRUE(a.IsRemoteConfigsReady());
    EXPECT_EQ(a.GetRemoteConfigsValueAsString("ok", "absent") != "absent", c.refusal == nullptr);
    if (c.refusal) {
      EXPECT_EQ(engine.logs().Count(engine::LogLevel::Warning, std::string("remote configuration: ") + c.refusal), 1);
    } else {
      EXPECT_EQ(engine.logs().Count(engine::LogLevel::Warning), 0);
    }
  }
}

TEST_F(AnalyticsTest, ValuesAreKeptAsReadAndTurnedIntoTextWhenAskedFor) {
  Write(engine_.dataFolder() / "remote_config.json",
        R"({"text": "as is", "number": 2.5, "object": {"A": [1, "b"]}, "nothing": null})");
  auto& a = analytics();
  const uint64_t before = a.RemoteConfigsRevision();
  engine_.RunFrame();
  ASSERT_TRUE(a.IsRemoteConfigsReady());
  EXPECT_NE(a.RemoteConfigsRevision(), before);
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("text"), "as is");
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("number"), "2.5");
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("object"), R"({"A":[1,"b"]})");
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("nothing"), "null");

  // The same values again change nothing; other values change the revision.
  const uint64_t ready = a.RemoteConfigsRevision();
  a.RefreshRemoteConfigs();
  engine_.RunFrame();
  EXPECT_EQ(a.RemoteConfigsRevision(), ready);
  Write(engine_.dataFolder() / "remote_config.json", R"({"text": "changed"})");
  a.RefreshRemoteConfigs();
  engine_.RunFrame();
  EXPECT_NE(a.RemoteConfigsRevision(), ready);
  EXPECT_EQ(a.GetRemoteConfigsValueAsString("text"), "changed");
}

// The events file rolls over as a log file does: the line that would take
// it past the limit goes into a fresh file, the full one becomes the one
// previous file (an older previous file is replaced), and no line is lost
// or cut.
TEST_F(AnalyticsTest, TheEventsFileRollsOverAtItsSizeLimitToOnePreviousFile) {
  auto& a = analytics();
  EXPECT_EQ(a.maxEventsFileBytes(), uint64_t{8} << 20);
  a.set_maxEventsFileBytes(4096);
  const std::filesystem::path previous = engine_.dataFolder() / "analytics.jsonl.1";
  EXPECT_EQ(a.previousEventsPath(), previous);
  int written = 0;
  // Appends until a line starts a fresh file.
  auto writeUntilRolled = [&] {
    do {
      a.AddDesignEvent("ui:button:" + std::to_string(written++));
    } while ((written == 1 || ReadLines(eventsFile()).size() != 1) && written < 10000);
  };
  writeUntilRolled();
  const auto first = ReadLines(previous);
  ASSERT_FALSE(first.empty());
  EXPECT_LE(std::filesystem::file_size(previous), 4096u);
  EXPECT_EQ(ReadLines(eventsFile()).size(), 1u) << "the line that did not fit starts the fresh file";
  EXPECT_EQ(first.size() + 1, size_t(written));

  writeUntilRolled();
  const auto second = ReadLines(previous);
  EXPECT_EQ(second.front()["eventId"], "ui:button:" + std::to_string(first.size())) << "the older previous file went";
  EXPECT_LE(std::filesystem::file_size(previous), 4096u);
  EXPECT_LE(std::filesystem::file_size(eventsFile()), 4096u);
  EXPECT_EQ(first.size() + second.size() + ReadLines(eventsFile()).size(), size_t(written));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine_.dataFolder()))
    if (entry.path().filename().string().starts_with("analytics")) ++files;
  EXPECT_EQ(files, 2);
}

}  // namespace
