#pragma once
// BackendServer: a loopback stand-in for the game's cloud functions, over
// engine::testing::HttpTestServer (127.0.0.1 only, a free port). gtest
// suites start one themselves; the backend_server command serves one for
// the scripted game runs.
//
// Every route sits under a scenario prefix, "/s/<scenario>", so parallel
// runs share one server without seeing each other's lists:
//   GET  /s/<scenario>/leaderboard/        ?...&gameModeName=<mode>
//   POST /s/<scenario>/leaderboard/player  {"gameModeName", "player", "score"}
// Both answer {"success": true, "gameMode", "topPlayers"}: the mode's top
// kTopPlayers, highest first. A post replaces the poster's entry (by
// "playerId") only when its score is higher.
//   GET  /s/<scenario>/supporter/user-information  {"email": "", "subscribed": false}
//   POST /s/<scenario>/supporter/follow-us         {"success": true, "subscribed": true}
//   POST /s/<scenario>/supporter/subscribe, /unsubscribe  {"success": true}
//   POST /s/<scenario>/supporter/feedback          {"success": true, "id", "message": ""}
//   GET  /s/<scenario>/adsBanners                  an empty banner list
//   POST /s/<scenario>/adsBanners/click, /view     {"success": true}
//   GET  /s/<scenario>/geo/json                    {"status": "success", "countryCode": "US"}
//   GET  /s/<scenario>/ping                        {"ok": true}
//   GET  /s/<scenario>/backup/ads_master.json      the scenario's "banners" list
//   GET  /s/<scenario>/time/api/Time/current/zone  {"year": 2023, "month": 7, "day": 4}
//   GET  /s/<scenario>/counter/hit/quillory/<name> {"success": true}
//   GET  /s/<scenario>/banner-config               {"banner": <the "banners" list as text>}
//   GET  /s/<scenario>/images/<name>.png           a small generated PNG; a name
//                                                  "<W>x<H>-..." gives a one-grey PNG of
//                                                  W x H pixels (at most 16384 a side)
//   GET  /s/<scenario>/remote-config               the scenario's "remoteConfig" object ({} without one)
// The REST backend's callback sits outside the prefix:
//   POST /callback/<key>/<credential>/<secret>     (the credential names the scenario)
// with the Host "<key>.LIVE.localhost:<port>" (or PREVIEW). A key other than
// kRestKey or a secret other than kRestSecret answers 403, another host 421.
// The body picks the answer: "get_banner_ads" the "banners" list,
// "get_all_song_data" {"new_version": 1, "list_songs": []},
// "get_song_data" {"song_id": <id>}, anything else "No have function".
// A route entry "POST /callback" replaces that answer.
// Bodies and "json" of route entries may hold "{server}", replaced by
// "http://127.0.0.1:<port>".
// A request whose "cloudToken" header is not the server's token (for
// "/supporter/...", kSupporterToken) answers 401 {"success": false}; the
// geolocation and ping routes take no token.
//
// Scenario files: "<scenarios>/<scenario>.json" (names of letters, digits,
// "-" and "_" only; a missing file is an empty scenario):
//   {"boards": {"StoryMode": [{"name", "playerId", "gamePackageId", "score"}]},
//    "remoteConfig": {"KEY": value, ...},
//    "routes": {"GET /leaderboard/": {"delaySeconds": 5, "status": 500,
//               "body": "<html>", "json": {...}, "empty": true, "drop": true}}}
// A route entry answers in place of the lists: with "hold" (true) once the
// test calls ReleaseHeld (an answer that comes exactly when the test says,
// or never: the server's end releases it too), after "delaySeconds", "drop"
// closes the connection part-way through a declared body, otherwise
// "status" (default 200) with "stream", "json", "body" or, with "empty",
// nothing. A "stream" {"head", "item", "count", "tail"} sends head, `count`
// copies of item joined by "," (each "{n}" in it the copy's number from 1)
// and tail, chunked without a length, uncompressed ("contentType" default
// "application/octet-stream") and made as it is sent: answers of any size (a
// board of 23,000 players, a list of 200 MiB) from a few lines.
// "nest": {"key": K, "depth": D} adds to the "json" object (default {}) the
// member K holding D arrays one inside the other, written as text (a tree
// that deep would be too deep to write).
// An entry holding only a delay answers from the lists after it.
//
// Every request is recorded (Records(), and one JSON line per request in the
// record file when given): "scenario", "method", "path" (prefix included),
// "query" (raw), "headers" (names in lower case), "body".
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/HttpTestServer.h"

namespace backend {

class BackendServer {
 public:
  static constexpr const char* kDefaultToken = "00000000-0000-0000-0000-000000000001";
  static constexpr const char* kSupporterToken = "00000000-0000-0000-0000-000000000002";
  static constexpr size_t kTopPlayers = 100;
  static constexpr const char* kRestKey = "testkey00001";
  static constexpr const char* kRestSecret = "fedcba9876543210fedcba9876543210";

  explicit BackendServer(std::filesystem::path scenarios, std::string token = kDefaultToken,
                         std::filesystem::path recordFile = {});
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  int port() const { return http_.port(); }
  // "http://127.0.0.1:<port>/s/<scenario>": the cloud-functions URL of a run.
  std::string ScenarioUrl(const std::string& scenario) const;

  std::vector<nlohmann::json> Records() const;
  // Sets (or replaces) a route entry of a scenario, as its file would.
  void SetRoute(const std::string& scenario, const std::string& route, nlohmann::json behaviour);
  // The requests a "hold" entry holds now; ReleaseHeld lets each of them
  // answer.
  size_t HeldCount() const;
  void ReleaseHeld();

 private:
  using Board = std::vector<nlohmann::json>;
  struct Scenario {
    nlohmann::json routes = nlohmann::json::object();
    std::map<std::string, Board> boards;
    nlohmann::json banners = {{"list", nlohmann::json::array()}};
    nlohmann::json remoteConfig = nlohmann::json::object();
  };

  void Serve(const httplib::Request& request, httplib::Response& response);
  void ServeCallback(const httplib::Request& request, httplib::Response& response);
  // A route entry's answer; false when it leaves the answer to the route.
  bool Behave(const nlohmann::json& behaviour, httplib::Response& response);
  void Stream(const nlohmann::json& stream, httplib::Response& response) const;
  // The "nest" answer of a route entry.
  void AnswerNested(const nlohmann::json& behaviour, httplib::Response& response) const;
  // The picture of an "/images/..." route, made once per size.
  std::string Picture(const std::string& route);
  // The answer of a REST-backend stand-in route (backup, time, counter, banner configuration, images).
  bool AnswerRestRoute(const std::string& scenario, const std::string& route, httplib::Response& response);
  std::string WithServer(std::string text) const;
  void Record(const std::string& scenario, const httplib::Request& request);
  // The scenario's state, read from its file on first use; null for a bad name.
  Scenario* Find(const std::string& name);
  bool Wait(double seconds);
  // Until ReleaseHeld; false when the server stops first.
  bool Hold();
  void AnswerBoard(const std::string& scenario, const std::string& mode, httplib::Response& response, int status);
  void Post(const std::string& scenario, const std::string& body, httplib::Response& response);
  // The answer of a supporter, banner, geolocation or ping route; false for another route.
  bool AnswerSupportRoute(const std::string& method, const std::string& route, httplib::Response& response);
  // The token a route asks for; empty for the routes that take none.
  std::string TokenFor(const std::string& route) const;

  std::filesystem::path scenarios_;
  std::string token_;
  std::filesystem::path recordFile_;

  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  size_t held_ = 0;
  uint64_t releases_ = 0;
  std::map<std::string, Scenario> state_;
  std::map<std::pair<int, int>, std::string> pictures_;
  std::vector<nlohmann::json> records_;

  // Last, so that it stops (joining its handlers) before the state goes.
  engine::testing::HttpTestServer http_;
};

}  // namespace backend
