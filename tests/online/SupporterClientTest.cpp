// The supporter and banner clients on the wire, against the loopback cloud
// functions: addresses, queries, tokens and exact bodies; what each server
// behaviour ends in; and that nothing leaves while cloud calls are off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "BackendFixture.h"
#include "engine/log/Log.h"
#include "online/AdsBannerService.h"
#include "online/IAdsBannerClient.h"
#include "online/ISupporterClient.h"

namespace {

using engine::LogLevel;
using online_test::BackendFixture;

// Sends requests through the supporter and banner clients to a loopback server and compares what
// arrived with the expected method, path, query, token and body. Each test makes a BackendFixture
// with a scenario name, which shows up in the request path and selects how the server answers. The
// Success and Failure callbacks add to a shared Count; tests that expect an answer run the app
// until the Count or the server's records show it. Only then do they read the records, since
// sending goes on while the app runs.
struct Count {
  int successes = 0, failures = 0;
  // True after either callback, so a wait also ends on an unwanted failure and the count checks
  // that follow can report it.
  bool Answered() const { return successes + failures > 0; }
};

// The callback shares ownership of the counter and of the copy, so both stay alive as long as it
// does. R can be deduced from a given `last`; without one the caller must name it, as in
// Success<GeneralResponse>(c).
template <class R>
std::function<void(const R&)> Success(std::shared_ptr<Count> c, std::shared_ptr<R> last = nullptr) {
  return [c, last](const R& r) {
    ++c->successes;
    if (last) *last = r;
  };
}
std::function<void()> Failure(std::shared_ptr<Count> c) {
  return [c] { ++c->failures; };
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// With no record it returns an empty object, so the caller's lookups give null and fail as plain
// mismatches instead of reading the back of an empty vector.
nlohmann::json Only(BackendFixture& f) {
  const auto records = f.server().Records();
  EXPECT_EQ(records.size(), 1u);
  return records.empty() ? nlohmann::json::object() : records.back();
}

// The GET comes first and alone, because it carries its data in the query and has an empty body.
// The table after it covers the POSTs, which do the reverse.
TEST(SupporterWire, EachOperationSendsItsAddressTokenAndExactBody) {
  BackendFixture f("sup-ok");
  ISupporterClient& client = f.client->SupporterClient();
  EXPECT_EQ(&client, &f.client->SupporterClient()) << "made once";
  auto info = std::make_shared<GetUserInformationResponse>();
  auto c = std::make_shared<Count>();
  client.GetUserInformation(Success(c, info), Failure(c));
  ASSERT_TRUE(f.RunUntil([&] { return c->Answered(); }));
  EXPECT_EQ(c->successes, 1);
  EXPECT_EQ(info->Email(), "old@example.com");
  EXPECT_TRUE(info->Subscribed());
  nlohmann::json r = Only(f);
  EXPECT_EQ(r["method"], "GET");
  EXPECT_EQ(r["path"], "/s/sup-ok/supporter/user-information");
  EXPECT_EQ(r["query"], "os=android&deviceId=d1&gamePackageId=com.example.rhythmbattle");
  EXPECT_EQ(r["headers"]["cloudtoken"], online_test::kSupporterToken);
  EXPECT_EQ(r["body"], "");

  struct Case {
    const char* path;
    std::function<void(std::shared_ptr<Count>)> send;
    const char* body;
  };
  const Case cases[] = {
      {"/follow-us",
       [&](std::shared_ptr<Count> c) {
         FollowUsRequest request;
         request.email = "zoe@example.com";
         client.FollowUs(request, Success<FollowUsResponse>(c), Failure(c));
       },
       R"({"deviceId":"d1","gamePackageId":"com.example.rhythmbattle","os":"android","email":"zoe@example.com"})"},
      {"/subscribe", [&](std::shared_ptr<Count> c) { client.Subscribe(Success<GeneralResponse>(c), Failure(c)); },
       R"({"deviceId":"d1","gamePackageId":"com.example.rhythmbattle","os":"android"})"},
      {"/unsubscribe", [&](std::shared_ptr<Count> c) { client.Unsubscribe(Success<GeneralResponse>(c), Failure(c)); },
       R"({"deviceId":"d1","gamePackageId":"com.example.rhythmbattle","os":"android"})"},
      {"/feedback",
       [&](std::shared_ptr<Count> c) {
         SendFeedbackRequest request;
         // The enum goes out as a number: Bug is 1 in the expected body. The test sets neither
         // userId nor gamePackageId, yet both are expected, so they must be filled in before the
         // request leaves.
         request.feedback.SetType(FeedbackType::Bug);
         request.feedback.SetEmail("zoe@example.com");
         request.feedback.SetContent("Zoë: notes drift");
         client.SendFeedback(request, Success<SendFeedbackResponse>(c), Failure(c));
       },
       "{\"feedback\":{\"userId\":\"d1\",\"type\":1,\"gamePackageId\":\"com.example.rhythmbattle\","
       "\"email\":\"zoe@example.com\",\"content\":\"Zo\xC3\xAB: notes drift\"}}"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    // The cases share one fixture whose records pile up, starting with the GET above. Each case
    // therefore checks that the list grew by exactly one and reads the last entry.
    const size_t before = f.server().Records().size();
    auto c = std::make_shared<Count>();
    k.send(c);
    ASSERT_TRUE(f.RunUntil([&] { return c->Answered(); }));
    EXPECT_EQ(c->successes, 1);
    const auto records = f.server().Records();
    ASSERT_EQ(records.size(), before + 1);
    const nlohmann::json& rec = records.back();
    EXPECT_EQ(rec["method"], "POST");
    EXPECT_EQ(rec["path"], std::string("/s/sup-ok/supporter") + k.path);
    EXPECT_EQ(rec["query"], "");
    EXPECT_EQ(rec["headers"]["cloudtoken"], online_test::kSupporterToken);
    // Supporter requests carry a token of their own, not the one the banner requests send.
    EXPECT_NE(rec["headers"]["cloudtoken"], online_test::kToken);
    // Bodies are compared as text, so the order of the keys and the lack of spaces count as well
    // as the values.
    EXPECT_EQ(rec["body"], k.body);
  }
}

TEST(SupporterWire, TwoEqualFollowUsMakeTwoRequests) {
  BackendFixture f("sup-ok");
  auto c = std::make_shared<Count>();
  FollowUsRequest request;
  request.email = "zoe@example.com";
  f.client->SupporterClient().FollowUs(request, Success<FollowUsResponse>(c), Failure(c));
  // No frame runs between the two calls, so the second is made before the first can be answered
  // through the frame loop; it must neither be dropped nor merged with the first.
  f.client->SupporterClient().FollowUs(request, Success<FollowUsResponse>(c), Failure(c));
  ASSERT_TRUE(f.RunUntil([&] { return c->successes == 2; }));
  EXPECT_EQ(f.server().Records().size(), 2u);
}

// A server error is a failure whatever its body says, even success; a
// refusal the server answers with 200 is an answer for the panel to read.
TEST(SupporterWire, AnHtmlPageADroppedAnswerOrAServerErrorIsAFailureAndARefusalIsAnAnswer) {
  struct Case {
    const char* scenario;
    bool feedback;  // the feedback request, else the follow-us
    int successes, failures;
  };
  // The same scenario can end differently for the two requests. With sup-refuse and sup-no a
  // follow-us fails, while feedback reaches its success callback, so success there means only that
  // the server answered. With sup-html and sup-500 both fail.
  for (const Case& k : {Case{"sup-html", false, 0, 1}, Case{"sup-refuse", false, 0, 1},
                        Case{"sup-no", false, 0, 1}, Case{"sup-500", false, 0, 1}, Case{"sup-500", true, 0, 1},
                        Case{"sup-html", true, 0, 1}, Case{"sup-refuse", true, 1, 0}, Case{"sup-no", true, 1, 0}}) {
    SCOPED_TRACE(std::string(k.scenario) + (k.feedback ? " feedback" : " follow-us"));
    BackendFixture f(k.scenario);
    auto c = std::make_shared<Count>();
    if (k.feedback) {
      SendFeedbackRequest request;
      request.feedback.SetEmail("zoe@example.com");
      request.feedback.SetContent("notes drift");
      f.client->SupporterClient().SendFeedback(request, Success<SendFeedbackResponse>(c), Failure(c));
    } else {
      FollowUsRequest request;
      request.email = "zoe@example.com";
      f.client->SupporterClient().FollowUs(request, Success<FollowUsResponse>(c), Failure(c));
    }
    ASSERT_TRUE(f.RunUntil([&] { return c->Answered(); }));
    // Keeps running after the first callback, so that a second one would show up in the exact
    // counts below.
    f.RunReal(0.2);
    EXPECT_EQ(c->successes, k.successes);
    EXPECT_EQ(c->failures, k.failures);
  }
}

TEST(SupporterWire, WithCloudCallsOffNothingIsSentAndNothingCallsBack) {
  BackendFixture f("sup-ok");
  // The other tests here rely on the switch being on once the fixture is made, so this one turns
  // it off after that.
  GameConstants::ISCLLAPI = 0;
  auto c = std::make_shared<Count>();
  ISupporterClient& s = f.client->SupporterClient();
  s.GetUserInformation(Success<GetUserInformationResponse>(c), Failure(c));
  // Default-made requests will do, as their content must not reach the server.
  s.FollowUs(FollowUsRequest{}, Success<FollowUsResponse>(c), Failure(c));
  s.Subscribe(Success<GeneralResponse>(c), Failure(c));
  s.Unsubscribe(Success<GeneralResponse>(c), Failure(c));
  s.SendFeedback(SendFeedbackRequest{}, Success<SendFeedbackResponse>(c), Failure(c));
  IAdsBannerClient& b = f.client->AdsBannerClient();
  b.GetBanners(Success<CloudAdsBannerCollection>(c), Failure(c));
  OnAdsBannerViewedRequest viewed;
  viewed.rawBannerIds = "X";
  b.Viewed(viewed);
  b.Clicked(OnAdsBannerClickedRequest{});
  // There is no answer to wait for, so a fixed number of frames gives a stray request or callback
  // time to appear.
  for (int i = 0; i < 100; ++i) f.app.RunFrame();
  EXPECT_FALSE(c->Answered());
  EXPECT_TRUE(f.server().Records().empty());
  EXPECT_EQ(f.app.logs().Count(LogLevel::Info, "VIEW: "), 1) << "the view line comes before the switch";
}

// --- banners ---------------------------------------------------------------------------

TEST(BannerWire, TheListIsAGetWithTwoQueriesAndTheSharedToken) {
  BackendFixture f("ban-two");
  auto c = std::make_shared<Count>();
  auto got = std::make_shared<CloudAdsBannerCollection>();
  f.client->AdsBannerClient().GetBanners(Success(c, got), Failure(c));
  // Asks again with nothing to fill, only to show that the second call also goes to the server.
  f.client->AdsBannerClient().GetBanners(Success<CloudAdsBannerCollection>(c), Failure(c));
  ASSERT_TRUE(f.RunUntil([&] { return c->successes == 2; }));
  const auto records = f.server().Records();
  ASSERT_EQ(records.size(), 2u) << "the service keeps no copy";
  EXPECT_EQ(records[0]["method"], "GET");
  EXPECT_EQ(records[0]["path"], "/s/ban-two/adsBanners");
  // Unlike the user-information query this one has no device id, and the package comes before the
  // system. The text is compared whole, so that order matters.
  EXPECT_EQ(records[0]["query"], "gamePackageId=com.example.rhythmbattle&os=android");
  EXPECT_EQ(records[0]["headers"]["cloudtoken"], online_test::kToken);
  ASSERT_EQ(got->banners.size(), 2u);
  EXPECT_EQ(got->banners[0].id, "b1");
  EXPECT_EQ(got->banners[0].imageUrl, "https://x.example/1.png");
  EXPECT_EQ(got->banners[0].gamePackageIds, std::vector<std::string>{"p1"});
  EXPECT_EQ(got->banners[1].text, "Try");
  // The order list is kept as sent, b2 before b1, although the banners themselves stay b1, b2:
  // neither list is sorted by the other.
  EXPECT_EQ(got->bannerOrders, (std::vector<std::string>{"b2", "b1"}));
  EXPECT_EQ(got->savedDate, "01/02/2026 03:04");
}

TEST(BannerWire, EachAnswerEndsAsItsStatusAndBodySay) {
  struct Case {
    const char* scenario;
    bool success;
  };
  // A list is an answer; an error answer without one (404 "{}") is not.
  for (const Case& k : {Case{"ban-no-date", true}, Case{"ban-404", false}, Case{"ban-500", false}}) {
    SCOPED_TRACE(k.scenario);
    BackendFixture f(k.scenario);
    // Taken before the request, because a collection gets its savedDate when it is made and the
    // answer's collection is made at about the same time.
    const std::string made = CloudAdsBannerCollection().savedDate;
    auto c = std::make_shared<Count>();
    auto got = std::make_shared<CloudAdsBannerCollection>();
    // Filled with three entries first, so that the empty list checked below must come from the
    // answer and not from an object nobody wrote to.
    got->banners.resize(3);
    f.client->AdsBannerClient().GetBanners(Success(c, got), Failure(c));
    ASSERT_TRUE(f.RunUntil([&] { return c->Answered(); }));
    EXPECT_EQ(c->successes == 1, k.success);
    EXPECT_EQ(c->failures == 1, !k.success);
    if (!k.success) continue;
    EXPECT_TRUE(got->banners.empty());
    EXPECT_TRUE(got->bannerOrders.empty());
    EXPECT_FALSE(got->savedDate.empty()) << "a missing date keeps the one of the collection's making";
    // Only the first ten characters, the date, are compared, since the minute may change between
    // the two collections.
    EXPECT_EQ(got->savedDate.substr(0, 10), made.substr(0, 10));
  }
}

TEST(BannerWire, ClickAndViewPostTheirRecordsAndNeverCallBack) {
  BackendFixture f("ban-two");
  OnAdsBannerClickedRequest click;
  click.bannerId = "b1";
  OnAdsBannerViewedRequest view;
  view.rawBannerIds = "X,Y";
  f.client->AdsBannerClient().Clicked(click);
  f.client->AdsBannerClient().Viewed(view);
  const std::string viewBody = R"({"rawBannerIds":"X,Y","gamePackageId":"com.example.rhythmbattle","os":"android"})";
  EXPECT_EQ(f.app.logs().Count(LogLevel::Info, "VIEW: "), 1);
  EXPECT_TRUE(f.app.logs().Contains("VIEW: " + viewBody));
  // Clicked and Viewed take no callbacks, so the wait watches the server's records instead of a
  // Count.
  ASSERT_TRUE(f.RunUntil([&] { return f.server().Records().size() == 2; }));
  f.RunReal(0.2);
  auto records = f.server().Records();
  // The two posts may arrive in either order. Sorting by path puts click before view, which makes
  // the indexes below dependable.
  std::ranges::sort(records, {}, [](const nlohmann::json& r) { return r["path"].get<std::string>(); });
  EXPECT_EQ(records[0]["path"], "/s/ban-two/adsBanners/click");
  EXPECT_EQ(records[0]["body"], R"({"bannerId":"b1","gamePackageId":"com.example.rhythmbattle","os":"android"})");
  EXPECT_EQ(records[1]["path"], "/s/ban-two/adsBanners/view");
  EXPECT_EQ(records[1]["body"], viewBody);
  for (const auto& r : records) {
    EXPECT_EQ(r["method"], "POST");
    EXPECT_EQ(r["headers"]["cloudtoken"], online_test::kToken);
  }
  // Still one line after both posts have arrived, so neither sending nor answering logs the view
  // again.
  EXPECT_EQ(f.app.logs().Count(LogLevel::Info, "VIEW: "), 1);
}

}  // namespace
