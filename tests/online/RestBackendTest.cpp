// The REST backend endpoint and GSHelper's three requests against the
// loopback server's callback.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "RestFixture.h"
#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "engine/store/AppPaths.h"
#include "engine/store/Files.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HttpTestServer.h"
#include "online/backend/GSHelper.h"
#include "util/ImageDownloader.h"

namespace online_test {
namespace {

using nlohmann::json;

// Drives GSHelper and the REST endpoint over real loopback HTTP and checks both ends: what the
// server recorded and what the callbacks, the preference store, the files and the log show
// afterwards. A test calls Start, may script the server's reply with Answer, sends a request, then
// runs frames until a callback or a record arrives. Table-driven tests repeat that cycle for each
// case and call TearDown themselves, so that each case gets a new world and server. Many wait a
// little longer after the first answer, to catch a second one.
std::string CallbackPath(const std::string& credential) {
  return std::string("/callback/") + backend::BackendServer::kRestKey + "/" + credential + "/" +
         backend::BackendServer::kRestSecret;
}

class RestBackendTest : public ::testing::Test {
 protected:
  // Call TearDown before starting again in the same test: the assignment builds the new fixture
  // before it releases the old one, so the two would otherwise overlap. The timeout is text
  // because it is passed on as an environment setting, in seconds.
  void Start(const std::string& scenario = "banners", const char* timeout = "1") {
    fixture = std::make_unique<RestFixture>(scenario, timeout);
    endpoint = fixture->MakeEndpoint();
  }
  // Destroying the fixture also runs its log check for the key, the secret and the callback path,
  // so a leak is reported in the test that caused it. It may run twice, once from a loop and once
  // from the framework, since resetting an empty pointer does nothing.
  void TearDown() override {
    GameConstants::ISUSEBSER = 0;
    fixture.reset();
  }
  // The requests the server saw, once `count` arrived.
  std::vector<json> Await(size_t count) {
    // The result of the wait is dropped, so on a timeout fewer than count records come back.
    // Callers assert the size before they index.
    fixture->RunUntil([&] { return fixture->server().Records().size() >= count; });
    return fixture->server().Records();
  }
  // Needs a started fixture, and scripts the "banners" scenario only; a test started with another
  // scenario would not be affected.
  void Answer(const json& behaviour) { fixture->server().SetRoute("banners", "POST /callback", behaviour); }

  std::unique_ptr<RestFixture> fixture;
  // Not owned: it belongs to the fixture's world and dangles after TearDown until the next Start.
  GSRestAPI* endpoint = nullptr;
};

TEST_F(RestBackendTest, RequestsCarryTheCallbackFormAndTheirBodies) {
  Start();
  const std::string port = std::to_string(fixture->server().port());
  GSHelper::Instance()->RQGetAllSongData(3, 7, {});
  auto records = Await(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["method"], "POST");
  EXPECT_EQ(records[0]["path"], CallbackPath("banners"));
  EXPECT_EQ(records[0]["headers"]["host"], "testkey00001.LIVE.localhost:" + port);
  EXPECT_EQ(records[0]["headers"]["content-type"], "application/json;charset=utf-8");
  // Compared as text, so the order of the members counts as well as their values.
  EXPECT_EQ(records[0]["body"], R"({"get_all_song_data":true,"version":3,"id":7})");

  // Changed on the live endpoint to show that the stage is read for each request and ends up in
  // the host name.
  endpoint->stage = RestServerStage::PREVIEW;
  GSHelper::Instance()->RQGetSongData("s1", {});
  GSHelper::Instance()->RQGetAdsData("com.example.rhythmbattle.Android", "home-fullscreen", {});
  records = Await(3);
  ASSERT_EQ(records.size(), 3u);
  for (size_t i : {1u, 2u}) {
    EXPECT_EQ(records[i]["headers"]["host"], "testkey00001.PREVIEW.localhost:" + port);
    EXPECT_EQ(records[i]["method"], "POST");
  }
  // The two requests are in flight together and may arrive in either order. Sorting puts
  // get_banner_ads before get_song_data, which fixes the indices below.
  std::vector<std::string> bodies = {records[1]["body"], records[2]["body"]};
  std::ranges::sort(bodies);
  EXPECT_EQ(bodies[0], R"({"get_banner_ads":true,"gameId":"com.example.rhythmbattle.Android","adsId":"home-fullscreen"})");
  EXPECT_EQ(bodies[1], R"({"get_song_data":true,"song_id":"s1"})");
}

TEST_F(RestBackendTest, BackupServerServesOnlyTheBannerListAndIsReadAtTheCall) {
  Start();
  // Set after the endpoint exists, so the GET below proves the switch is read when the request is
  // made.
  GameConstants::ISUSEBSER = 1;
  std::optional<BannerDataList> got;
  GSHelper::Instance()->RQGetAdsData("g", "a", [&](std::optional<BannerDataList> list) { got = list; });
  auto records = Await(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["method"], "GET");
  EXPECT_EQ(records[0]["path"], "/s/banners/backup/ads_master.json");
  // The loopback server does not read a GET's body; its declared length shows it went.
  const std::string banner = R"({"get_banner_ads":true,"gameId":"g","adsId":"a"})";
  EXPECT_EQ(records[0]["headers"]["content-length"], std::to_string(banner.size()));
  EXPECT_EQ(records[0]["headers"]["content-type"], "application/json;charset=utf-8");
  ASSERT_TRUE(fixture->RunUntil([&] { return got.has_value(); }));

  // The song requests and an empty backup object post, backup on or not.
  GSHelper::Instance()->RQGetSongData("s1", {});
  endpoint->isUseBackupServer = true;
  // The empty last argument names no backup object, so this posts although the backup flag is on.
  endpoint->GetRequest("{}", {}, {}, "");
  // A change right after the call leaves the started request alone.
  endpoint->isUseBackupServer = true;
  endpoint->GetRequest("{\"x\":1}", {}, {}, "ads_master.json");
  // Cleared before any frame runs; the request above must still go out as a GET.
  endpoint->isUseBackupServer = false;
  records = Await(4);
  ASSERT_EQ(records.size(), 4u);
  int posts = 0, gets = 0;
  // Record 0 is the GET checked earlier, so counting starts at 1. The three new requests may
  // arrive in any order, hence totals: two posts and one GET.
  for (size_t i = 1; i < 4; ++i) (records[i]["method"] == "POST" ? posts : gets) += 1;
  EXPECT_EQ(posts, 2);
  EXPECT_EQ(gets, 1);
}

// One reply and its expected effect. Both counts are given so that a request which reports success
// and failure, or either one twice, is caught. A null warning means the log is not checked.
struct Outcome {
  const char* name;
  json behaviour;  // null: no listener at all
  int successes;
  int failures;
  const char* warning;
  const char* limit = "1";  // the request's limit, in seconds
};

TEST_F(RestBackendTest, GetRequestOutcomes) {
  const std::vector<Outcome> cases = {
      {"ok", {{"json", {{"a", 1}}}}, 1, 0, nullptr},
      {"not found", {{"status", 404}, {"body", "<html>missing</html>"}}, 0, 1, "Error While Sending: HTTP error 404"},
      {"dropped", {{"drop", true}}, 0, 1, "Error While Sending: "},
      {"held past a 50 ms limit", {{"hold", true}, {"json", json::object()}}, 0, 1, "Error While Sending: ", "0.05"},
      {"no listener", nullptr, 0, 1, "Error While Sending: "},
  };
  for (const Outcome& c : cases) {
    SCOPED_TRACE(c.name);
    Start("banners", c.limit);
    if (c.behaviour.is_null()) {
      // The domain setting holds host and port without a scheme, so the prefix is cut from the
      // refused address.
      endpoint->domain = engine::testing::RefusedAddress().substr(std::string_view("http://").size());
    } else {
      Answer(c.behaviour);
    }
    int successes = 0, failures = 0;
    std::string body;
    endpoint->GetRequest("{}", [&](const std::string& text) { ++successes, body = text; }, [&] { ++failures; }, "");
    ASSERT_TRUE(fixture->RunUntil([&] { return successes + failures > 0; }, 8));
    // The wait above ends at the first callback; this extra time lets a wrong second one arrive
    // before the counts are compared.
    fixture->RunReal(0.1);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(failures, c.failures);
    if (c.successes) {
      EXPECT_EQ(body, R"({"a":1})");
    }
    if (c.warning) {
      EXPECT_TRUE(fixture->log.Contains(c.warning));
    }
    // Absent callbacks are skipped.
    endpoint->GetRequest("{}", {}, {}, "");
    fixture->RunReal(0.05);
    TearDown();
  }
}

// The answer is the flag the callback receives, and stored pairs a song id with the text expected
// under "song_info_" plus that id.
struct CatalogueCase {
  const char* name;
  json behaviour;
  bool answer;
  std::vector<std::pair<std::string, std::string>> stored;
};

TEST_F(RestBackendTest, CatalogueAnswersAreReadBeforeTheyAreTrusted) {
  // nlohmann::json keeps object members sorted by name, so song s1, written here with song_id
  // first, is expected in the store as {"n":1,"song_id":"s1"}.
  const json two = {{"new_version", 5},
                    {"list_songs", {{{"song_id", "s1"}, {"n", 1}}, {{"song_id", "s2"}}}},
                    {"list_ids", {{{"id", 1}, {"list_id", {"s1"}}}}}};
  // The number and the string between the two songs must be skipped without ending the walk, and
  // the later entry for the same id wins, leaving v at 2.
  const json dup = {{"list_songs", {{{"song_id", "d"}, {"v", 1}}, 3, "x", {{"song_id", "d"}, {"v", 2}}}}};
  // True means the reply was usable JSON, not that it held songs: an empty object and an array
  // both answer true and store nothing. The server error carries a valid two-song body, which
  // shows that the status decides before the content does.
  const std::vector<CatalogueCase> cases = {
      {"two songs", {{"json", two}}, true, {{"s1", R"({"n":1,"song_id":"s1"})"}, {"s2", R"({"song_id":"s2"})"}}},
      {"no function", {{"body", "No have function"}}, false, {}},
      {"empty", {{"body", ""}}, false, {}},
      {"empty object", {{"body", "{}"}}, true, {}},
      {"array", {{"body", "[1,2]"}}, true, {}},
      {"html", {{"body", "<html>"}}, false, {}},
      {"server error", {{"status", 500}, {"json", two}}, false, {}},
      {"duplicate and non-objects", {{"json", dup}}, true, {{"d", R"({"song_id":"d","v":2})"}}},
  };
  for (const CatalogueCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    Answer(c.behaviour);
    std::vector<bool> answers;
    GSHelper::Instance()->RQGetAllSongData(1, 2, [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(fixture->RunUntil([&] { return !answers.empty(); }));
    fixture->RunReal(0.05);
    // Comparing the whole list with one element checks the value and also that the callback ran
    // exactly once.
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    for (const auto& [id, text] : c.stored)
      EXPECT_EQ(engine::PreferenceStore::Default().GetString("song_info_" + id), text) << id;
    if (c.stored.size() == 2) {
      EXPECT_TRUE(fixture->log.Contains("ALL SONG DATA DOWNLOAD new song count  : 2 new version 5"));
    }
    if (c.stored.empty()) {
      EXPECT_FALSE(engine::PreferenceStore::Default().HasKey("song_info_s1"));
    }
    TearDown();
  }
}

TEST_F(RestBackendTest, SwitchOffSendsNothingAndNeverCallsBack) {
  Start();
  // With the switch off the callbacks do not even receive false, so a caller must not wait for an
  // answer.
  GameConstants::ISCLLAPI = 0;
  int calls = 0;
  GSHelper::Instance()->RQGetAllSongData(1, 2, [&](bool) { ++calls; });
  GSHelper::Instance()->RQGetSongData("s1", [&](bool) { ++calls; });
  GSHelper::Instance()->RQGetAdsData("g", "a", [&](std::optional<BannerDataList>) { ++calls; });
  // There is no event to wait for, so a fixed stretch of real time stands in for one.
  fixture->RunReal(0.3);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(fixture->server().Records().empty());
}

// When sent is false, the id has to be turned down before a request leaves. A null file means the
// content is not compared.
struct SongCase {
  const char* name;
  const char* id;
  json behaviour;
  bool answer;
  bool sent;
  const char* file;  // what "<id>.json" holds afterwards
};

TEST_F(RestBackendTest, OneSongIsWrittenOnlyWhenItIsSafeJson) {
  const char* older = R"({"song_id":"s1","old":true})";
  const std::vector<SongCase> cases = {
      {"json", "s1", {{"json", {{"song_id", "s1"}}}}, true, true, R"({"song_id":"s1"})"},
      {"no function", "s1", {{"body", "No have function"}}, false, true, older},
      {"not found", "s1", {{"status", 404}, {"body", "<html>gone</html>"}}, false, true, older},
      {"not json", "s1", {{"body", "<html>"}}, false, true, older},
      {"parent", "../x", json::object(), false, false, nullptr},
      {"slash", "a/b", json::object(), false, false, nullptr},
  };
  for (const SongCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    // The rejected ids carry an empty object, so no reply is scripted for a request that should
    // not happen.
    if (!c.behaviour.empty()) Answer(c.behaviour);
    // An earlier copy is put in place first, so a failed download shows whether it left the old
    // text untouched.
    ASSERT_TRUE(ImageDownloader::writeText("s1.json", older));
    std::vector<bool> answers;
    GSHelper::Instance()->RQGetSongData(c.id, [&](bool ok) { answers.push_back(ok); });
    // A rejected id still answers false, unlike the switched-off case, so this wait ends for each
    // row.
    ASSERT_TRUE(fixture->RunUntil([&] { return !answers.empty(); }));
    fixture->RunReal(0.05);
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    EXPECT_EQ(fixture->server().Records().size(), c.sent ? 1u : 0u);
    if (c.file) {
      EXPECT_EQ(ImageDownloader::loadText("s1.json"), c.file);
    }
    EXPECT_TRUE(GameStatic::hasSongData("s1"));
    EXPECT_FALSE(GameStatic::hasSongData("x"));
    TearDown();
  }
}

struct BannerCase {
  const char* name;
  json behaviour;
  int entries;  // -1: none
};

TEST_F(RestBackendTest, BannerAnswers) {
  const json twoEntries = {{"list", {{{"gameId", "Android"}, {"adsId", "a"}}, {{"gameId", "g"}, {"adsId", "a"}}}}};
  const std::vector<BannerCase> cases = {
      {"empty object", {{"body", "{}"}}, -1},
      {"empty", {{"body", ""}}, -1},
      {"no function", {{"body", "oops No have function here"}}, -1},
      {"not json", {{"body", "<html>"}}, -1},
      {"two", {{"json", twoEntries}}, 2},
      {"server error", {{"status", 500}, {"json", twoEntries}}, -1},
  };
  for (const BannerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    Answer(c.behaviour);
    int calls = 0;
    std::optional<BannerDataList> got;
    GSHelper::Instance()->RQGetAdsData("g", "a", [&](std::optional<BannerDataList> list) { ++calls, got = list; });
    ASSERT_TRUE(fixture->RunUntil([&] { return calls > 0; }));
    fixture->RunReal(0.05);
    EXPECT_EQ(calls, 1);
    if (c.entries < 0) {
      // Accepts either form of nothing: no value at all, or a value without a list.
      EXPECT_FALSE(got.has_value() && got->list.has_value());
    } else {
      ASSERT_TRUE(got && got->list);
      EXPECT_EQ(static_cast<int>(got->list->size()), c.entries);
      // The first entry is for another game than the one requested, so finding "g" at index 1
      // shows the list is passed on whole and in order.
      EXPECT_EQ((*got->list)[1].gameId, "g");
    }
    if (c.behaviour.value("status", 200) == 200) {
      // Rebuilds the text the server sent in order to know its length: for "{}" the log must say 2
      // bytes and 0 banners, as the -1 is raised to 0.
      const std::string body = c.behaviour.contains("body") ? c.behaviour.value("body", "") : c.behaviour["json"].dump();
      EXPECT_TRUE(fixture->log.Contains("Banner + g - a : " + std::to_string(body.size()) + " bytes, " +
                                        std::to_string(std::max(c.entries, 0)) + " banners"))
          << "the answer's size and count";
      // An empty body is left out because an empty string is contained in any text.
      if (!body.empty()) { EXPECT_FALSE(fixture->log.Contains(body)) << "never the answer itself"; }
    }
    TearDown();
  }
}

TEST_F(RestBackendTest, WithoutAnEndpointOneIsMadeAndServes) {
  // Builds the fixture directly, since Start would also create the endpoint whose absence is
  // tested here.
  fixture = std::make_unique<RestFixture>("banners");
  ASSERT_EQ(GSRestAPI::Instance.get(), nullptr);
  std::optional<BannerDataList> got;
  int calls = 0;
  GSHelper::Instance()->RQGetAdsData("g", "home-fullscreen", [&](std::optional<BannerDataList> list) { ++calls, got = list; });
  // Checked before any frame runs, so the endpoint has to be created within the call itself. It
  // takes its settings from the fixture's environment, which is why the request reaches the
  // loopback server.
  ASSERT_NE(GSRestAPI::Instance.get(), nullptr);
  ASSERT_TRUE(fixture->RunUntil([&] { return calls > 0; }));
  EXPECT_EQ(fixture->server().Records().size(), 1u);
  EXPECT_TRUE(got && got->list);
}

}  // namespace
}  // namespace online_test
