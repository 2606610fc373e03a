// The JSON form of the cloud request and response bodies and of the stored
// banner list, as GameExtensions::ToJson writes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/CloudAdsBannerCollection.h"
#include "ads/OnAdsBannerClickedRequest.h"
#include "ads/OnAdsBannerViewedRequest.h"
#include "online/FollowUsRequest.h"
#include "online/GeneralResponse.h"
#include "online/GetGameModeLeaderboardRequest.h"
#include "online/GetGameModeLeaderboardResponse.h"
#include "online/GetUserInformationResponse.h"
#include "online/PostGameModeScoreRequest.h"
#include "online/PostGameModeScoreResponse.h"
#include "online/SendFeedbackRequest.h"
#include "online/SubscribeRequest.h"
#include "online/UnsubscribeRequest.h"
#include "online/UpdatePlayerNameRequest.h"
#include "util/GameExtensions.h"

namespace {

using GameExtensions::ToJson;

// Fills the three fields that several requests share. The body is taken and returned by value, so
// a temporary can be passed in and the caller keeps the concrete type with its own fields.
template <class T>
T Head(T body) {
  body.deviceId = "dev";
  body.gamePackageId = "pkg";
  body.os = "android";
  return body;
}

// The package id is fixed to "pkg", which the expected texts below rely on.
GamePlayer Player(std::string name, std::string id) {
  GamePlayer p;
  p.name = std::move(name);
  p.playerId = std::move(id);
  p.gamePackageId = "pkg";
  return p;
}

// A body with the field kinds the service bodies do not use yet.
struct ProbeBody : IRequestBody {
  // GameMode::Food is expected as 10, and the two difficulties as 0 and 3, so a mode written by
  // name or by position in this list would show.
  GameMode mode = GameMode::Food;
  std::vector<Difficulty> levels = {Difficulty::easy, Difficulty::hell};
  // One half is exact in binary, so its text form has no rounding digits.
  float ratio = 0.5f;
  // The second inner list is empty and must still be written, as [].
  std::vector<std::vector<std::string>> nested = {{"a"}, {}};

  // Pairs each written name with a pointer to its member. The order of this tuple is the order in
  // the output, so moving an entry changes the expected text.
  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"mode", &ProbeBody::mode}, JsonField{"levels", &ProbeBody::levels},
                           JsonField{"ratio", &ProbeBody::ratio}, JsonField{"nested", &ProbeBody::nested});
  }
};

LeaderboardPlayer Ranked(std::string name, int score) {
  LeaderboardPlayer p;
  // Assigns just the GamePlayer part of the object and leaves the score to the next line. The id
  // is derived from the score: 900 gives "id-900".
  static_cast<GamePlayer&>(p) = Player(std::move(name), "id-" + std::to_string(score));
  p.score = score;
  return p;
}

}  // namespace

TEST(RequestBodyJson, FeedbackWithoutEmailIsWrittenInDeclarationOrder) {
  SendFeedbackRequest request;
  request.feedback.userId = "u";
  request.feedback.type = 1;
  request.feedback.gamePackageId = "p";
  request.feedback.content = "c";
  // The whole text is compared, so field order counts as well as content. The email was never set
  // and appears as an empty text, neither null nor left out.
  EXPECT_EQ(ToJson(request), R"({"feedback":{"userId":"u","type":1,"gamePackageId":"p","email":"","content":"c"}})");
  EXPECT_EQ(ToJson(SendFeedbackRequest{}),
            R"({"feedback":{"userId":"","type":0,"gamePackageId":"","email":"","content":""}})")
      << "an unfilled nested body is an object of defaults";
}

// Compares complete texts, so an added, renamed or moved field in a body must be followed by a
// change here. Where a body extends the common request, deviceId, gamePackageId and os come ahead
// of its own fields.
TEST(RequestBodyJson, EveryBodyTypeBaseFieldsFirst) {
  struct Case {
    const char* name;
    // Wraps the building and writing of a body, which lets rows of unrelated types share one
    // table.
    std::function<std::string()> write;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"SubscribeRequest", [] { return ToJson(Head(SubscribeRequest{})); },
       R"({"deviceId":"dev","gamePackageId":"pkg","os":"android"})"},
      {"UnsubscribeRequest", [] { return ToJson(UnsubscribeRequest{}); },
       R"({"deviceId":"","gamePackageId":"","os":""})"},
      {"FollowUsRequest",
       [] {
         auto r = Head(FollowUsRequest{});
         r.email = "a@b.co";
         return ToJson(r);
       },
       R"({"deviceId":"dev","gamePackageId":"pkg","os":"android","email":"a@b.co"})"},
      {"GetGameModeLeaderboardRequest",
       [] {
         auto r = Head(GetGameModeLeaderboardRequest{});
         // The name and the number of the mode are separate fields, and neither fills the other;
         // StoryMode is expected as 1.
         r.gameModeName = ToString(GameMode::StoryMode);
         r.gameMode = static_cast<int32_t>(GameMode::StoryMode);
         return ToJson(r);
       },
       R"({"deviceId":"dev","gamePackageId":"pkg","os":"android","gameModeName":"StoryMode","gameMode":1})"},
      {"PostGameModeScoreRequest",
       [] {
         // gameMode is left alone although the name is set, so the output has "FreePlay" beside 0.
         PostGameModeScoreRequest r;
         r.gameModeName = "FreePlay";
         r.player = Player("Ann", "p1");
         r.score = 1200;
         return ToJson(r);
       },
       R"({"gameModeName":"FreePlay","gameMode":0,)"
       R"("player":{"name":"Ann","playerId":"p1","gamePackageId":"pkg"},"score":1200})"},
      {"UpdatePlayerNameRequest",
       [] {
         // The player comes first in this body, whereas in the score request it follows the two
         // mode fields.
         UpdatePlayerNameRequest r;
         r.player = Player("Bo", "p2");
         r.gameModeName = "TwoJiver";
         return ToJson(r);
       },
       R"({"player":{"name":"Bo","playerId":"p2","gamePackageId":"pkg"},"gameModeName":"TwoJiver"})"},
      {"GeneralResponse",
       [] {
         GeneralResponse r;
         r.success = true;
         return ToJson(r);
       },
       R"({"success":true})"},
      {"GetUserInformationResponse",
       [] {
         // subscribed is not set and must be written as false.
         GetUserInformationResponse r;
         r.email = "a@b.co";
         return ToJson(r);
       },
       R"({"email":"a@b.co","subscribed":false})"},
      {"GetGameModeLeaderboardResponse",
       [] {
         // success is not set here, yet the output has it as true: that is its default in this
         // response, unlike the false of subscribed above.
         GetGameModeLeaderboardResponse r;
         r.gameMode = 3;
         // Once assigned, the list is written as an array in the given order. The row after this
         // one leaves it unassigned and expects null, which readers can tell from an empty array.
         // For each player the base fields precede the score.
         r.topPlayers = std::vector{Ranked("Ann", 900), Ranked("Bo", 800)};
         return ToJson(r);
       },
       R"({"gameMode":3,"topPlayers":[{"name":"Ann","playerId":"id-900","gamePackageId":"pkg","score":900},)"
       R"({"name":"Bo","playerId":"id-800","gamePackageId":"pkg","score":800}],"success":true})"},
      {"PostGameModeScoreResponse (no players)", [] { return ToJson(PostGameModeScoreResponse{}); },
       R"({"gameMode":0,"topPlayers":null,"success":true})"},
      {"OnAdsBannerClickedRequest",
       [] {
         OnAdsBannerClickedRequest r;
         r.bannerId = "b1";
         r.gamePackageId = "pkg";
         r.os = "android";
         return ToJson(r);
       },
       R"({"bannerId":"b1","gamePackageId":"pkg","os":"android"})"},
      {"OnAdsBannerViewedRequest",
       [] {
         // The ids travel as one text joined by a comma, not as a JSON array. The two fields left
         // unset are written as empty texts.
         OnAdsBannerViewedRequest r;
         r.rawBannerIds = "b1,b2";
         return ToJson(r);
       },
       R"({"rawBannerIds":"b1,b2","gamePackageId":"","os":""})"},
      {"CloudAdsBannerCollection",
       [] {
         CloudAdsBannerCollection c;
         RawCloudAdsBanner b;
         b.id = "b1";
         b.adsId = "a1";
         b.text = "Play";
         b.url = "https://x.example/app";
         b.bgUrl = "https://x.example/bg.png";
         b.imageUrl = "https://x.example/i.png";
         // Unlike the viewed ids above, these are a real list and come out as a JSON array.
         b.gamePackageIds = {"pkg", "other"};
         b.gameVersion = "4.0.0";
         c.banners = {b};
         c.bannerOrders = {"b1"};
         c.savedDate = "03/05/2024 14:07:09";
         return ToJson(c);
       },
       R"({"banners":[{"id":"b1","adsId":"a1","text":"Play","url":"https://x.example/app",)"
       R"("bgUrl":"https://x.example/bg.png","imageUrl":"https://x.example/i.png","gamePackageIds":["pkg","other"],)"
       R"("gameVersion":"4.0.0"}],"bannerOrders":["b1"],"savedDate":"03/05/2024 14:07:09"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.write(), c.expected) << c.name;
}

TEST(RequestBodyJson, EnumerationsAreWrittenAsTheirNumbers) {
  EXPECT_EQ(ToJson(ProbeBody{}), R"({"mode":10,"levels":[0,3],"ratio":0.5,"nested":[["a"],[]]})");
}

TEST(RequestBodyJson, TextsAreEscapedAndBadBytesReplaced) {
  SendFeedbackRequest request;
  request.feedback.content = "say \"hi\"\nbye\\ \t\x01";
  request.feedback.email = "\xff@b.co";  // not UTF-8: written as U+FFFD, the body still goes out
  // The bytes EF BF BD are U+FFFD in UTF-8: the one bad byte FF becomes these three, and the rest
  // of the address is kept.
  EXPECT_EQ(ToJson(request),
            "{\"feedback\":{\"userId\":\"\",\"type\":0,\"gamePackageId\":\"\","
            "\"email\":\"\xEF\xBF\xBD@b.co\",\"content\":\"say \\\"hi\\\"\\nbye\\\\ \\t\\u0001\"}}");
  request.feedback.content = "Tiếng Việt";
  EXPECT_NE(ToJson(request).find("\"content\":\"Tiếng Việt\""), std::string::npos) << "UTF-8 kept as is";
}
