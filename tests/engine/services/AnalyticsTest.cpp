#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"
#include "engine/services/LocalAnalytics.h"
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
  for (const char* content : {"", "[1, 2]", "{broken"}) {
    engine::testing::HeadlessEngine engine;
    if (*content) Write(engine.dataFolder() / "remote_config.json", content);
    auto& a = dynamic_cast<LocalAnalytics&>(engine::Analytics::Get());
    a.set_defaultRemoteConfigPath(engine.dataFolder() / "absent.json");
    engine.RunFrame();
    EXPECT_TRUE(a.IsRemoteConfigsReady()) << content;
    EXPECT_EQ(a.GetRemoteConfigsValueAsString("anything", "d"), "d") << content;
  }
}

}  // namespace
