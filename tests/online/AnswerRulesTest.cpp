// The rules every backend answer passes before a client acts on it, against
// the loopback backend: one body limit for the cloud functions and the REST
// backend alike, and a server error that is never stored as an answer by
// the two callers that keep state from one (the score post, the banner list),
// nor shown as a success by the two support submissions.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "RestFixture.h"
#include "app/DeploymentSettings.h"
#include "engine/store/PreferenceStore.h"
#include "online/GameModeLeaderboardRegistry.h"
#include "online/IAdsBannerClient.h"
#include "online/ISupporterClient.h"
#include "online/backend/GSHelper.h"
#include "online/leaderboards/ILeaderboardClient.h"
#include "online/leaderboards/ModeLeaderboard.h"

namespace {

using engine::LogLevel;
using nlohmann::json;
using online_test::RestFixture;

// The default limit: answers this large are also read off the frame.
constexpr size_t kLimit = DeploymentSettings::kDefaultMaxAnswerBytes;

// How often each ending was reported. Counts are kept instead of flags, so a request that ends
// twice, or in both ways, shows up.
struct Outcome {
  int successes = 0, failures = 0;
  bool Done() const { return successes + failures > 0; }
};

// One client's request, answered on `route`: starts it and counts how it ends.
struct Client {
  // Also the start of the expected warning. Two routes may share a name, so a test's name needs
  // the route as well.
  const char* what;   // the client's name in its log lines
  const char* route;  // the route that answers it
  const char* body;   // an answer it takes
  std::function<void(ApplicationClient&, std::shared_ptr<Outcome>)> ask;
};

// The callback holds its own share of the outcome, so a late answer still has a valid place to
// count.
template <class R>
std::function<void(const R&)> Counted(std::shared_ptr<Outcome> o) {
  return [o](const R&) { ++o->successes; };
}
std::function<void()> Failed(std::shared_ptr<Outcome> o) {
  return [o] { ++o->failures; };
}

// Each row uses the smallest body its client accepts, so a refusal in the limit test can only be
// due to size. The last row goes through the process-wide helper and ignores the client it is
// given.
const Client kClients[] = {
    {"Leaderboard", "GET /leaderboard/", R"({"gameMode":1,"topPlayers":[]})",
     [](ApplicationClient& c, std::shared_ptr<Outcome> o) {
       GetGameModeLeaderboardRequest request;
       request.SetGameMode(GameMode::StoryMode);
       c.LeaderboardClient().GetGameModeLeaderboard(request, Counted<GetGameModeLeaderboardResponse>(o), Failed(o));
     }},
    {"Leaderboard", "POST /leaderboard/player", R"({"gameMode":1,"topPlayers":[]})",
     [](ApplicationClient& c, std::shared_ptr<Outcome> o) {
       PostGameModeScoreRequest request;
       request.SetGameMode(GameMode::StoryMode);
       request.SetScore(10);
       c.LeaderboardClient().PostGameModeScore(request, Counted<PostGameModeScoreResponse>(o), Failed(o));
     }},
    {"Supporter", "GET /supporter/user-information", R"({"email":"","subscribed":false})",
     [](ApplicationClient& c, std::shared_ptr<Outcome> o) {
       c.SupporterClient().GetUserInformation(Counted<GetUserInformationResponse>(o), Failed(o));
     }},
    {"Supporter", "POST /supporter/follow-us", R"({"success":true})",
     [](ApplicationClient& c, std::shared_ptr<Outcome> o) {
       FollowUsRequest request;
       request.email = "zoe@example.com";
       c.SupporterClient().FollowUs(request, Counted<FollowUsResponse>(o), Failed(o));
     }},
    {"Cloud banners", "GET /adsBanners", R"({"banners":[],"bannerOrders":[]})",
     [](ApplicationClient& c, std::shared_ptr<Outcome> o) {
       c.AdsBannerClient().GetBanners(Counted<CloudAdsBannerCollection>(o), Failed(o));
     }},
    {"REST backend", "POST /callback", R"({"list":[]})",
     [](ApplicationClient&, std::shared_ptr<Outcome> o) {
       // This helper has one callback for both endings. An empty result and a result without a
       // list both count as failures.
       GSHelper::Instance()->RQGetAdsData("g", "a", [o](std::optional<BannerDataList> list) {
         ++(list && list->list ? o->successes : o->failures);
       });
     }},
};

// `text` padded with blanks (JSON's own white space) to `size` bytes.
std::string Sized(const std::string& text, size_t size) { return text + std::string(size - text.size(), ' '); }

class AnswerLimit : public ::testing::TestWithParam<Client> {};

TEST_P(AnswerLimit, TheClientTakesAnAnswerAtTheLimitAndRefusesOneByteMore) {
  const Client& client = GetParam();
  // The largest size allowed and the first one refused, each with a fresh fixture, so log lines
  // and answers from one do not count for the other.
  for (const size_t size : {kLimit, kLimit + 1}) {
    SCOPED_TRACE(std::string(client.route) + " " + std::to_string(size) + " bytes");
    RestFixture f("limits");
    f.MakeEndpoint();
    // Trailing blanks leave the JSON valid at both sizes, so a client without the limit would
    // accept both bodies.
    f.server().SetRoute("limits", client.route,
                        {{"body", Sized(client.body, size)}, {"contentType", "application/json"}});
    auto outcome = std::make_shared<Outcome>();
    client.ask(*f.client, outcome);
    ASSERT_TRUE(f.RunUntil([&] { return outcome->Done(); }));
    // Keeps running for a moment after the first ending, to catch a second callback for the same
    // request.
    f.RunReal(0.05);
    const bool fits = size <= kLimit;
    EXPECT_EQ(outcome->successes, fits ? 1 : 0);
    EXPECT_EQ(outcome->failures, fits ? 0 : 1);
    // The refusal must be logged exactly once under the client's own name, and an answer at the
    // limit must not be logged as too large.
    EXPECT_EQ(f.log.Count(LogLevel::Warning, std::string(client.what) + ": answer too large"), fits ? 0 : 1);
  }
}

// One case per client, named after it and its route ("Leaderboard_GET_leaderboard").
INSTANTIATE_TEST_SUITE_P(EachClient, AnswerLimit, ::testing::ValuesIn(kClients),
                         [](const ::testing::TestParamInfo<Client>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a test
                           // name, while the routes contain blanks and slashes.
                           std::string name = std::string(info.param.what) + "_" + info.param.route;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           // Runs of underscores shrink to one and those at either end are
                           // dropped: "Leaderboard_GET__leaderboard_" becomes
                           // "Leaderboard_GET_leaderboard".
                           std::string squeezed;
                           for (char c : name)
                             if (c != '_' || (!squeezed.empty() && squeezed.back() != '_')) squeezed += c;
                           while (!squeezed.empty() && squeezed.back() == '_') squeezed.pop_back();
                           return squeezed;
                         });

// --- the status rule ------------------------------------------------------------

const json kBoard = {{"success", true},
                     {"gameMode", 1},
                     {"topPlayers", {{{"name", "Ann"}, {"playerId", "a1"}, {"gamePackageId", "p"}, {"score", 900}}}}};
// The empty order list is written as json::array() because empty braces would not produce an array
// here.
const json kBanners = {{"banners", {{{"id", "Y1"}, {"adsId", "home-banner"}, {"text", "Play"}}}}, {"bannerOrders", json::array()}};

// Every route gives a body that reads as a success, so only the status can make a request fail. A
// 404 is still read by its body, like a 200; 500 and 503 are refused by the post, the banner list
// and both submissions. The board's load goes by the body at every status tested.
TEST(AnswerStatusRule, AServerErrorFailsTheScorePostTheBannerListAndTheSupportSubmissionsWhateverTheirBody) {
  struct Case {
    int status;
    bool posted, banners, submitted, loaded;  // the post, the banner list, the two support submissions and,
                                              // for contrast, the board's load
  };
  for (const Case& c : {Case{200, true, true, true, true}, Case{404, true, true, true, true},
                        Case{500, false, false, false, true}, Case{503, false, false, false, true}}) {
    SCOPED_TRACE(c.status);
    // A new fixture per status, so a score posted in the 200 round cannot be mistaken for one
    // stored under a 500.
    RestFixture f("status");
    for (const char* route : {"POST /leaderboard/player", "GET /leaderboard/"})
      f.server().SetRoute("status", route, {{"status", c.status}, {"json", kBoard}});
    f.server().SetRoute("status", "GET /adsBanners", {{"status", c.status}, {"json", kBanners}});
    // Bodies that say the submission went through.
    f.server().SetRoute("status", "POST /supporter/follow-us", {{"status", c.status}, {"json", {{"success", true}}}});
    f.server().SetRoute("status", "POST /supporter/feedback",
                        {{"status", c.status}, {"json", {{"success", true}, {"message", ""}}}});

    auto followed = std::make_shared<Outcome>();
    FollowUsRequest follow;
    follow.email = "zoe@example.com";
    f.client->SupporterClient().FollowUs(follow, Counted<FollowUsResponse>(followed), Failed(followed));
    auto fedBack = std::make_shared<Outcome>();
    SendFeedbackRequest feedback;
    feedback.feedback.SetContent("notes drift");
    f.client->SupporterClient().SendFeedback(feedback, Counted<SendFeedbackResponse>(fedBack), Failed(fedBack));
    // Waits for both submissions to end either way; a failure is a valid outcome here and is
    // judged below.
    ASSERT_TRUE(f.RunUntil([&] { return followed->Done() && fedBack->Done(); }));
    EXPECT_EQ(followed->successes == 1, c.submitted);
    EXPECT_EQ(fedBack->successes == 1, c.submitted);

    // The registry hands out a more general type, and the cast gives access to this board's post
    // and player list.
    auto story = std::dynamic_pointer_cast<ModeLeaderboard>(
        GameModeLeaderboardRegistry::GetGameModeLeaderboard(GameMode::StoryMode));
    auto post = std::make_shared<Outcome>();
    story->PostScore(5000, Counted<std::vector<LeaderboardPlayer>>(post), Failed(post));
    auto banners = std::make_shared<Outcome>();
    f.client->AdsBannerClient().GetBanners(Counted<CloudAdsBannerCollection>(banners), Failed(banners));
    ASSERT_TRUE(f.RunUntil([&] { return post->Done() && banners->Done(); }));
    EXPECT_EQ(post->successes == 1, c.posted);
    // The stored score is the mark of an accepted post: 5000 after a 200 or 404, still the default
    // 0 after a 500 or 503.
    EXPECT_EQ(engine::PreferenceStore::Default().GetInt("LeaderboardStoryMode", 0), c.posted ? 5000 : 0)
        << "a failed post stays unposted, to be sent again";
    // An accepted post also fills the board from its answer, here with one player. A refused
    // answer must not put that player on the board, although its body names them.
    EXPECT_EQ(story->Players().size(), c.posted ? 1u : 0u);
    EXPECT_EQ(banners->successes == 1, c.banners);

    // Another mode's board is used for the load, so the post above has not already filled it.
    auto free = std::dynamic_pointer_cast<ModeLeaderboard>(
        GameModeLeaderboardRegistry::GetGameModeLeaderboard(GameMode::FreePlay));
    auto load = std::make_shared<Outcome>();
    free->LoadLeaderboard(Counted<std::vector<LeaderboardPlayer>>(load), Failed(load));
    ASSERT_TRUE(f.RunUntil([&] { return load->Done(); }));
    // On 500 and 503 this is the one request of the round expected to succeed, which shows that
    // the refusal belongs to the chosen callers and not to the connection as a whole.
    EXPECT_EQ(load->successes == 1, c.loaded) << "every other answer stays read by its body";
  }
}

}  // namespace
