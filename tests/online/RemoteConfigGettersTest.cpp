// The typed getters over a service whose values are ready: precedence of
// the override object, the cache, number and colour forms, and development mode.
#include <gtest/gtest.h>

#include "app/GameConstants.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/RemoteConfig.h"
#include "RecordingAnalytics.h"

namespace {

class RemoteConfigGetters : public ::testing::Test {
 protected:
  std::string Cached(const char* key) { return engine::PreferenceStore::Default().GetString(key, "<none>"); }

  engine::testing::HeadlessEngine app;
  online_test::RecordingAnalytics& service = []() -> online_test::RecordingAnalytics& {
    online_test::RecordingAnalytics& s = online_test::RecordingAnalytics::Install();
    s.ready = true;
    return s;
  }();
};

TEST_F(RemoteConfigGetters, TheOverrideObjectWinsWhileTheServiceTextIsCached) {
  const std::string multi = R"({"DBSPEED":"5.5","NATUSONG":2})";
  service.remote = {{"DBSPEED", "7"}, {"MULTI_CONFIG", multi}};
  EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("DBSPEED", 6.25f), 5.5f);
  EXPECT_TRUE(app.logs().Contains("DBSPEED = 5.5"));
  EXPECT_EQ(Cached("DBSPEED"), "7");
  EXPECT_EQ(Cached("MULTI_CONFIG"), multi);
  EXPECT_EQ(RemoteConfig::GetRemoteInt("NATUSONG", 0), 2);
  EXPECT_EQ(RemoteConfig::GetRemoteString("MULTI_CONFIG"), multi);

  // Not ready: the cache answers, the override object still applies.
  service.ready = false;
  service.remote.clear();
  EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("DBSPEED", 6.25f), 5.5f);
  EXPECT_EQ(RemoteConfig::GetRemoteString("DBSPEED"), "5.5");
}

// The override object is resolved and parsed once per answer, not at every
// lookup: a lookup of a key costs a map find, whatever the object's size.
TEST_F(RemoteConfigGetters, TheOverrideObjectIsReadOncePerAnswer) {
  service.remote = {{"DBSPEED", "7"}, {"MULTI_CONFIG", R"({"DBSPEED":"5.5"})"}};
  for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("DBSPEED", 6.25f), 5.5f);
  RemoteConfig::LoadNewConfig();
  EXPECT_FLOAT_EQ(GameConstants::DBSPEED, 5.5f);
  EXPECT_EQ(service.asked["MULTI_CONFIG"], 1);

  // A new answer is read again, once.
  service.remote["MULTI_CONFIG"] = R"({"DBSPEED":"4"})";
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("DBSPEED", 6.25f), 4.0f);
  EXPECT_EQ(service.asked["MULTI_CONFIG"], 2);
  EXPECT_EQ(Cached("MULTI_CONFIG"), R"({"DBSPEED":"4"})");

  // Not ready: the cached text applies, and a change of it is seen.
  service.ready = false;
  EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("DBSPEED", 6.25f), 4.0f);
  engine::PreferenceStore::Default().SetString("MULTI_CONFIG", R"({"DBSPEED":"3"})");
  EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("DBSPEED", 6.25f), 3.0f);
}

// An override object nested deeper than an answer may be is refused with
// one line, and the cached copy is dropped, so it is not read at every start.
TEST_F(RemoteConfigGetters, AnOverrideObjectNestedTooDeepIsDroppedFromTheCache) {
  const std::string deep = R"({"DBSPEED": "5.5", "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  const char* line = "remote configuration: answer nested too deep";
  service.ready = false;
  engine::PreferenceStore::Default().SetString("MULTI_CONFIG", deep);
  engine::PreferenceStore::Default().SetString("DBSPEED", "7");
  EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("DBSPEED", 6.25f), 7.0f);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, line), 1);
  EXPECT_EQ(Cached("MULTI_CONFIG"), "<none>");

  // The service's own text: no member overrides, and no copy is kept.
  service.ready = true;
  service.remote = {{"DBSPEED", "7"}, {"MULTI_CONFIG", deep}};
  RemoteConfig::LoadNewConfig();
  EXPECT_FLOAT_EQ(GameConstants::DBSPEED, 7.0f);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, line), 2);
  EXPECT_EQ(Cached("MULTI_CONFIG"), "<none>");
}

TEST_F(RemoteConfigGetters, WholeNumbersFloatsAndNullMembers) {
  struct Case {
    const char* text;
    int32_t whole;
    float decimal;
  };
  for (const Case& c : {Case{" 7 ", 7, 7}, Case{"7.0", -1, 7}, Case{"", -1, -1}, Case{"1,000", -1, -1},
                        Case{"abc", -1, -1}, Case{"-2.5e1", -1, -25}, Case{"nan", -1, -1}, Case{"1,5", -1, -1}}) {
    SCOPED_TRACE(c.text);
    service.remote = {{"NATUSONG", c.text}};
    EXPECT_EQ(RemoteConfig::GetRemoteInt("NATUSONG", -1), c.whole);
    EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("NATUSONG", -1), c.decimal);
    EXPECT_EQ(Cached("NATUSONG"), c.text) << "an unusable text is still cached";
  }
  service.remote = {{"NATUSONG", "4"}, {"MULTI_CONFIG", R"({"NATUSONG": null})"}};
  EXPECT_EQ(RemoteConfig::GetRemoteInt("NATUSONG", 9), 9);
  EXPECT_EQ(RemoteConfig::GetRemoteString("NATUSONG"), "");
  EXPECT_EQ(RemoteConfig::GetRemoteString("NATUSONG", "kept"), "kept");
  // A key the service lacks caches the empty text.
  EXPECT_EQ(RemoteConfig::GetRemoteInt("NSTUSONG", 3), 3);
  EXPECT_EQ(Cached("NSTUSONG"), "");
}

TEST_F(RemoteConfigGetters, OverrideTextsThatAreNoObjectAreIgnored) {
  for (const char* multi : {"none", "{bad", "[1, 2]", "{\"DBSPEED\": "}) {
    SCOPED_TRACE(multi);
    app.logs().Clear();
    service.remote = {{"DBSPEED", "7"}, {"MULTI_CONFIG", multi}};
    EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("DBSPEED", 6.25f), 7.0f);
    const bool broken = std::string_view(multi).starts_with('{');
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "MULTI_CONFIG"), broken ? 1 : 0);
  }
  // One load with a broken object goes through every key with one warning.
  app.logs().Clear();
  service.remote = {{"DBSPEED", "7"}, {"MULTI_CONFIG", "{bad"}};
  RemoteConfig::LoadNewConfig();
  EXPECT_FLOAT_EQ(GameConstants::DBSPEED, 7.0f);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "MULTI_CONFIG"), 1);
}

TEST_F(RemoteConfigGetters, ColoursAreHexadecimalOnly) {
  const engine::Color fallback{0.25f, 0.5f, 0.75f, 1};
  struct Case {
    const char* text;
    engine::Color expected;
  };
  for (const Case& c : {Case{"#FF000080", {1, 0, 0, 128.0f / 255}}, Case{"#F00", {1, 0, 0, 1}},
                        Case{"#F008", {1, 0, 0, 0x88 / 255.0f}}, Case{"#00FF00", {0, 1, 0, 1}},
                        Case{"red", fallback}, Case{"#12345", fallback}, Case{"", fallback}, Case{"#GG0000", fallback}}) {
    SCOPED_TRACE(c.text);
    service.remote = {{"maColor", c.text}};
    const engine::Color got = RemoteConfig::GetRemoteColor("maColor", fallback);
    EXPECT_FLOAT_EQ(got.r, c.expected.r);
    EXPECT_FLOAT_EQ(got.g, c.expected.g);
    EXPECT_FLOAT_EQ(got.b, c.expected.b);
    EXPECT_FLOAT_EQ(got.a, c.expected.a);
  }
}

TEST_F(RemoteConfigGetters, AnOverlongKeyLogsOncePerLookupAndStillResolves) {
  service.remote = {{"ABCDEFGHIJKLM", "12"}};
  EXPECT_EQ(RemoteConfig::GetRemoteInt("ABCDEFGHIJKLM", 0), 12);
  EXPECT_EQ(RemoteConfig::GetRemoteString("ABCDEFGHIJKLM"), "12");
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "ERROR : KEY IS NOT ALLOW THAN 12"), 2);
  EXPECT_EQ(RemoteConfig::GetRemoteInt("ABCDEFGHIJKL", 5), 5);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "ERROR : KEY IS NOT ALLOW THAN 12"), 2) << "12 is allowed";
}

TEST_F(RemoteConfigGetters, DevelopmentModeAnswersFromItsTableAndReadsNoOverride) {
  RemoteConfig::developmentMode = true;
  service.ready = false;  // development mode counts as ready anyway
  engine::PreferenceStore::Default().SetString("OBOXT", "9");
  EXPECT_TRUE(RemoteConfig::IsRemoteConfigsReady());
  EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("OBOXT", 1.5f), 2.5f);
  EXPECT_EQ(Cached("OBOXT"), "9") << "the cache is not touched";

  service.ready = true;
  service.remote = {{"DBSPEED", "7"}, {"MULTI_CONFIG", R"({"DBSPEED": "5.5"})"}};
  EXPECT_EQ(RemoteConfig::GetRemoteString("MULTI_CONFIG"), "");
  EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("DBSPEED", 6.25f), 7.0f);
}

TEST(RemoteConfigWorlds, ANewWorldStartsOutOfDevelopmentMode) {
  {
    engine::testing::HeadlessEngine first;
    RemoteConfig::developmentMode = true;
  }
  engine::testing::HeadlessEngine second;
  EXPECT_FALSE(RemoteConfig::developmentMode);
  EXPECT_FALSE(RemoteConfig::IsRemoteConfigsReady()) << "the service is not ready in a new world";
}

}  // namespace
