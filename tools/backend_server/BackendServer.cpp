/*
 * Answers HTTP requests for named scenarios, whose scripted routes, banners and score boards are
 * read from a JSON file on first use. Serve takes the paths under /s/ and ServeCallback those
 * under /callback/; both record the request, check it, let a scripted behaviour answer, and
 * otherwise give a built-in answer. Scenarios, records, pictures and the stop and release signals
 * share mutex_. Handlers copy what they need and let the lock go before Behave, which may wait in
 * Hold or Wait until the destructor sets stopping_.
 */
#include "BackendServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/store/Files.h"
#include "engine/testing/TestPictures.h"

namespace backend {

namespace {

constexpr std::string_view kPrefix = "/s/";
// Applies to posted scores only; Post answers 413 above it, before parsing.
constexpr size_t kMaxBodyBytes = 64 * 1024;

// The name becomes part of a file path in Find, so dots and slashes are refused: "demo-1" passes,
// "../demo" and an empty name do not.
bool IsScenarioName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && std::ranges::all_of(name, [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
         });
}

// The number the game gives the modes that keep a board.
int ModeNumber(const std::string& name) {
  // Names outside this table give -1, which callers test as a negative number before they touch a
  // board.
  static const std::map<std::string, int> kModes = {
      {"FreePlay", 0}, {"StoryMode", 1}, {"SkipstoneFreePlay", 4}, {"FreePlayNoteUp", 7}};
  auto it = kModes.find(name);
  return it == kModes.end() ? -1 : it->second;
}

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void AnswerJson(httplib::Response& response, int status, const nlohmann::json& body) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, int status, const std::string& message) {
  AnswerJson(response, status, {{"success", false}, {"message", message}});
}

}  // namespace

// Both handlers capture this, so the object must stay where it is until the destructor has stopped
// http_. The methods are not filtered here; the handlers check them.
BackendServer::BackendServer(std::filesystem::path scenarios, std::string token, std::filesystem::path recordFile)
    : scenarios_(std::move(scenarios)), token_(std::move(token)), recordFile_(std::move(recordFile)) {
  http_.Handle("*", std::string(kPrefix) + "*",
               [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
  http_.Handle("*", "/callback/*",
               [this](const httplib::Request& request, httplib::Response& response) { ServeCallback(request, response); });
}

// The key is method and path joined by a space, such as "GET /leaderboard/". Find loads the
// scenario's file first, so the file cannot overwrite this entry later. A request that has already
// copied its behaviour keeps the old one, and a name that Find refuses is ignored.
void BackendServer::SetRoute(const std::string& scenario, const std::string& route, nlohmann::json behaviour) {
  std::lock_guard lock(mutex_);
  if (Scenario* found = Find(scenario)) found->routes[route] = std::move(behaviour);
}

// Fills in the address of this server, so that scenario files need not know the port.
std::string BackendServer::WithServer(std::string text) const {
  const std::string server = "http://127.0.0.1:" + std::to_string(port());
  // The search resumes behind the inserted address, so inserted text is not scanned again. The 8
  // below is the length of "{server}".
  for (size_t at = text.find("{server}"); at != std::string::npos; at = text.find("{server}", at + server.size()))
    text.replace(at, 8, server);
  return text;
}

// True means the request is finished, also when the server stops during a wait; false lets the
// caller give its normal answer. Hold and delay come first and combine with anything:
// {"delaySeconds": 2} alone waits and then returns false, so the normal answer comes late. Of
// stream, nest, json, body and empty, the first that applies wins, and status counts only beside
// one of them. Call it without mutex_, which Hold and Wait lock themselves.
bool BackendServer::Behave(const nlohmann::json& behaviour, httplib::Response& response) {
  if (!behaviour.is_object()) return false;
  if (behaviour.value("hold", false) && !Hold()) return true;
  if (double delay = behaviour.value("delaySeconds", 0.0); delay > 0 && !Wait(delay)) return true;
  if (behaviour.value("drop", false)) {
    // Declares a body and closes the connection before sending it.
    response.set_content_provider(1024, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
    return true;
  }
  const int status = behaviour.value("status", 200);
  if (auto stream = behaviour.find("stream"); stream != behaviour.end() && stream->is_object()) {
    response.status = status;
    Stream(*stream, response);
    return true;
  }
  if (behaviour.contains("nest")) {
    response.status = status;
    AnswerNested(behaviour, response);
    return true;
  }
  if (behaviour.contains("json")) {
    response.status = status;
    // Replacing in the dumped text reaches "{server}" at any depth of the JSON.
    response.set_content(WithServer(behaviour["json"].dump()), "application/json");
    return true;
  }
  if (behaviour.contains("body")) {
    response.status = status;
    response.set_content(WithServer(behaviour.value("body", "")), behaviour.value("contentType", "text/html"));
    return true;
  }
  if (behaviour.value("empty", false)) {
    response.status = status;
    return true;
  }
  return false;
}

void BackendServer::Stream(const nlohmann::json& stream, httplib::Response& response) const {
  struct Generator {
    std::string head, item, tail;
    uint64_t count = 0, next = 0;
    bool started = false;
  };
  // The provider runs after this method has returned and once for each batch, so its position
  // lives in a shared object that the callback keeps alive.
  auto made = std::make_shared<Generator>();
  made->head = WithServer(stream.value("head", ""));
  made->item = WithServer(stream.value("item", ""));
  made->tail = WithServer(stream.value("tail", ""));
  made->count = stream.value("count", uint64_t{0});
  // Chunked and made as it is sent: a list of any size without a length
  // to refuse it by, and never held whole here. A type the server does not
  // compress: compressing megabytes as they are made takes it seconds.
  response.set_chunked_content_provider(
      stream.value("contentType", "application/octet-stream"), [made](size_t, httplib::DataSink& sink) {
        // The size is tested before an item is added, so a batch can pass this limit by one item,
        // and a long head counts towards it.
        constexpr size_t kBatch = 64 * 1024;
        std::string batch;
        if (!made->started) {
          batch = made->head;
          made->started = true;
        }
        // With head "[", item "{n}", tail "]" and count 3 the body is [1,2,3]. The comma depends
        // on next, not on the batch, so it is also right where a new batch begins.
        for (; made->next < made->count && batch.size() < kBatch; ++made->next) {
          if (made->next > 0) batch += ',';
          std::string item = made->item;
          const std::string number = std::to_string(made->next + 1);
          for (size_t at = item.find("{n}"); at != std::string::npos; at = item.find("{n}", at + number.size()))
            item.replace(at, 3, number);
          batch += item;
        }
        // With a count of 0 this holds on the first call, so head and tail go out together. A
        // chunk of length zero ends a chunked body, so an empty batch is not written.
        const bool last = made->next >= made->count;
        if (last) batch += made->tail;
        if (!batch.empty() && !sink.write(batch.data(), batch.size())) return false;
        if (last) sink.done();
        return true;
      });
}

// Joins the nested part as text, so no JSON value of that depth has to be built or walked. For
// json {"a":1}, key "k" and depth 2 the answer is {"a":1,"k":[[]]}.
void BackendServer::AnswerNested(const nlohmann::json& behaviour, httplib::Response& response) const {
  const nlohmann::json& nest = behaviour["nest"];
  const nlohmann::json around = behaviour.value("json", nlohmann::json::object());
  const size_t depth = nest.value("depth", size_t{1});
  std::string text = WithServer(around.dump());
  text.pop_back();  // the object's closing brace
  // An empty object has no member before the new one, so a comma here would make the text invalid.
  if (!around.empty()) text += ',';
  text += nlohmann::json(nest.value("key", std::string("nested"))).dump() + ':';
  text += std::string(depth, '[') + std::string(depth, ']') + '}';
  response.set_content(text, "application/json");
}

std::string BackendServer::Picture(const std::string& route) {
  int width = 8, height = 4;
  const std::string name = route.substr(std::string_view("/images/").size());
  // sscanf counts only the two numbers, so "64x32.png" gives 64 by 32 even without the hyphen.
  // "12.png" sets the width and then fails, which is why both sizes are reset below.
  if (std::sscanf(name.c_str(), "%dx%d-", &width, &height) != 2 || width < 1 || height < 1 || width > 16384 ||
      height > 16384) {
    width = 8;
    height = 4;
  }
  {
    std::lock_guard lock(mutex_);
    if (auto made = pictures_.find({width, height}); made != pictures_.end()) return made->second;
  }
  // Made outside the lock: a large picture takes a while, and the other
  // scenarios' requests must not wait for it.
  const std::vector<uint8_t> png = engine::testing::OneColourPng(width, height);
  std::lock_guard lock(mutex_);
  // Two requests may have made the same size at once; try_emplace keeps the first picture and both
  // return it.
  return pictures_.try_emplace({width, height}, png.begin(), png.end()).first->second;
}

void BackendServer::ServeCallback(const httplib::Request& request, httplib::Response& response) {
  std::vector<std::string> parts;
  std::string_view rest = std::string_view(request.path).substr(std::string_view("/callback/").size());
  // The bound includes the end of the text, so a trailing slash yields an empty last part: "a/b/"
  // gives "a", "b" and "".
  for (size_t at = 0; at <= rest.size();) {
    size_t slash = rest.find('/', at);
    if (slash == std::string_view::npos) slash = rest.size();
    parts.emplace_back(rest.substr(at, slash - at));
    at = slash + 1;
  }
  const std::string scenario = parts.size() == 3 ? parts[1] : std::string();
  // Recorded before the checks, so refused calls appear too; a path without exactly three parts
  // goes in under an empty scenario name.
  Record(scenario, request);
  if (request.method != "POST" || parts.size() != 3) return Refuse(response, 404, "no such callback");
  if (parts[0] != kRestKey || parts[2] != kRestSecret) return Refuse(response, 403, "forbidden");
  const std::string host = request.get_header_value("Host");
  const std::string port = ":" + std::to_string(http_.port());
  // The key must be repeated in the host name and the port must be this server's own; the
  // comparison is exact, including case.
  if (host != parts[0] + ".LIVE.localhost" + port && host != parts[0] + ".PREVIEW.localhost" + port)
    return Refuse(response, 421, "wrong host");

  nlohmann::json behaviour;
  nlohmann::json banners;
  {
    std::lock_guard lock(mutex_);
    Scenario* found = Find(scenario);
    if (!found) return Refuse(response, 404, "unknown scenario");
    // The scripted key is this fixed text, without the key, scenario and secret of the real path.
    if (auto it = found->routes.find("POST /callback"); it != found->routes.end()) behaviour = *it;
    banners = found->banners;
  }
  if (Behave(behaviour, response)) return;
  // With exceptions off, bad JSON gives a discarded value that is not an object, so asked is false
  // for each name and the plain text at the end is sent.
  nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  // Looks with contains first, because [] on this non-const object would insert a missing name.
  auto asked = [&](const char* name) {
    return body.is_object() && body.contains(name) && (body[name] == true || body[name] == 1);
  };
  response.status = 200;
  if (asked("get_banner_ads")) {
    response.set_content(WithServer(banners.dump()), "application/json");
  } else if (asked("get_all_song_data")) {
    response.set_content(R"({"new_version":1,"list_songs":[],"list_ids":[]})", "application/json");
  } else if (asked("get_song_data") && body["song_id"].is_string()) {
    response.set_content(nlohmann::json{{"song_id", body["song_id"]}}.dump(), "application/json");
  } else {
    response.set_content("No have function", "text/plain");
  }
}

// Expects a scenario that Serve has already found, since the result of Find is used unchecked.
// False means that no route matched and the response is untouched.
bool BackendServer::AnswerRestRoute(const std::string& scenario, const std::string& route, httplib::Response& response) {
  nlohmann::json banners, remoteConfig;
  {
    std::lock_guard lock(mutex_);
    banners = Find(scenario)->banners;
    remoteConfig = Find(scenario)->remoteConfig;
  }
  if (route == "/remote-config") {
    AnswerJson(response, 200, remoteConfig);
  } else if (route == "/backup/ads_master.json") {
    response.set_content(WithServer(banners.dump()), "application/json");
  } else if (route == "/time/api/Time/current/zone") {
    AnswerJson(response, 200, {{"year", 2023}, {"month", 7}, {"day", 4}});
  } else if (route.starts_with("/counter/hit/quillory/")) {
    AnswerJson(response, 200, {{"success", true}});
  } else if (route == "/banner-config") {
    // Here the banners travel as a string that itself contains JSON, while the backup route above
    // sends the object directly.
    AnswerJson(response, 200, {{"banner", WithServer(banners.dump())}});
  } else if (route.starts_with("/images/") && route.ends_with(".png")) {
    response.set_content(Picture(route), "image/png");
  } else {
    return false;
  }
  response.status = 200;
  return true;
}

// stopping_ is set under the lock so that a handler about to sleep cannot miss the notice. Stop
// comes last: a handler still in Hold would otherwise go on waiting for a release.
BackendServer::~BackendServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  http_.Stop();
}

std::string BackendServer::ScenarioUrl(const std::string& scenario) const {
  return http_.url(std::string(kPrefix) + scenario);
}

std::vector<nlohmann::json> BackendServer::Records() const {
  std::lock_guard lock(mutex_);
  return records_;
}

// True when the full time has passed, false when the server is stopping. ReleaseHeld wakes this
// wait too, but the predicate sends it back to sleep.
bool BackendServer::Wait(double seconds) {
  std::unique_lock lock(mutex_);
  return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

// Each waiter remembers the release count it found. With releases_ at 0 two requests wait;
// ReleaseHeld makes it 1 and both leave, while a third arriving later remembers 1 and waits for
// the next. A flag would need resetting once all had left.
bool BackendServer::Hold() {
  std::unique_lock lock(mutex_);
  const uint64_t release = releases_;
  ++held_;
  stopped_.wait(lock, [&] { return stopping_ || releases_ != release; });
  --held_;
  return !stopping_;
}

// A release is not stored for later requests, so a caller can wait for this count to rise before
// calling ReleaseHeld.
size_t BackendServer::HeldCount() const {
  std::lock_guard lock(mutex_);
  return held_;
}

void BackendServer::ReleaseHeld() {
  {
    std::lock_guard lock(mutex_);
    ++releases_;
  }
  stopped_.notify_all();
}

void BackendServer::Record(const std::string& scenario, const httplib::Request& request) {
  const size_t mark = request.target.find('?');
  nlohmann::json headers = nlohmann::json::object();
  for (const auto& [name, value] : request.headers) {
    // The HTTP library adds these entries itself; they are not headers the client sent.
    if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
    // Header names ignore case, so one spelling makes lookups simple. A repeated header keeps only
    // its last value.
    headers[Lower(name)] = value;
  }
  nlohmann::json line = {{"scenario", scenario},
                         {"method", request.method},
                         {"path", request.path},
                         {"query", mark == std::string::npos ? "" : request.target.substr(mark + 1)},
                         {"headers", headers},
                         {"body", request.body}};
  // The lock also covers the file, so lines from parallel requests do not mix.
  std::lock_guard lock(mutex_);
  records_.push_back(line);
  if (recordFile_.empty()) return;
  std::ofstream out(recordFile_, std::ios::app);
  // A body need not be valid UTF-8, and a plain dump would throw on it. Bad bytes become
  // replacement characters in the file, while records_ keeps the originals.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

// The caller must hold mutex_. Null comes back only for a refused name: a missing or broken file
// gives an empty scenario. The entry is made before the file is read, so the file is tried once
// and later edits to it are not seen.
BackendServer::Scenario* BackendServer::Find(const std::string& name) {
  if (!IsScenarioName(name)) return nullptr;
  auto [it, made] = state_.try_emplace(name);
  if (!made) return &it->second;
  auto text = engine::ReadFileText(scenarios_ / (name + ".json"));
  if (!text) return &it->second;
  nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
  if (!file.is_object()) return &it->second;
  if (auto routes = file.find("routes"); routes != file.end() && routes->is_object()) it->second.routes = *routes;
  if (auto banners = file.find("banners"); banners != file.end() && banners->is_object()) it->second.banners = *banners;
  if (auto remote = file.find("remoteConfig"); remote != file.end() && remote->is_object())
    it->second.remoteConfig = *remote;
  if (auto boards = file.find("boards"); boards != file.end() && boards->is_object()) {
    for (const auto& [mode, players] : boards->items()) {
      // A board that is not an array is skipped, and the others still load.
      if (players.is_array()) it->second.boards[mode] = players.get<Board>();
    }
  }
  return &it->second;
}

void BackendServer::Serve(const httplib::Request& request, httplib::Response& response) {
  std::string_view rest = std::string_view(request.path).substr(kPrefix.size());
  const size_t slash = rest.find('/');
  const std::string scenario(rest.substr(0, slash));
  // "/s/demo/leaderboard/" splits into "demo" and "/leaderboard/"; "/s/demo" has no second slash
  // and gets the route "/".
  const std::string route = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  Record(scenario, request);

  nlohmann::json behaviour;
  {
    std::lock_guard lock(mutex_);
    Scenario* found = Find(scenario);
    if (!found) return Refuse(response, 404, "unknown scenario");
    if (auto it = found->routes.find(request.method + " " + route); it != found->routes.end()) behaviour = *it;
  }
  // Checked before Behave, so a scripted route needs its token too, and a refused request neither
  // waits nor counts as held.
  if (const std::string token = TokenFor(route); !token.empty() && request.get_header_value("cloudToken") != token)
    return Refuse(response, 401, "unauthorized");

  if (Behave(behaviour, response)) return;

  if (request.method == "GET" && route == "/leaderboard/") {
    const std::string mode = request.get_param_value("gameModeName");
    if (ModeNumber(mode) < 0) return Refuse(response, 404, "unknown game mode");
    return AnswerBoard(scenario, mode, response, 200);
  }
  if (request.method == "POST" && route == "/leaderboard/player") return Post(scenario, request.body, response);
  if (AnswerSupportRoute(request.method, route, response)) return;
  if (request.method == "GET" && AnswerRestRoute(scenario, route, response)) return;
  Refuse(response, 404, "no such function");
}

void BackendServer::AnswerBoard(const std::string& scenario, const std::string& mode, httplib::Response& response,
                                int status) {
  nlohmann::json top = nlohmann::json::array();
  {
    std::lock_guard lock(mutex_);
    // A copy, so sorting and cutting leave the stored board whole. A mode without a board gets an
    // empty one.
    Board board = Find(scenario)->boards[mode];
    // The sort is stable, so players with equal scores keep their stored order.
    std::ranges::stable_sort(board, std::greater<>{}, [](const nlohmann::json& p) { return p.value("score", 0); });
    if (board.size() > kTopPlayers) board.resize(kTopPlayers);
    for (auto& player : board) top.push_back(std::move(player));
  }
  AnswerJson(response, status, {{"success", true}, {"gameMode", ModeNumber(mode)}, {"topPlayers", top}});
}

void BackendServer::Post(const std::string& scenario, const std::string& body, httplib::Response& response) {
  if (body.size() > kMaxBodyBytes) return Refuse(response, 413, "body too large");
  nlohmann::json post = nlohmann::json::parse(body, nullptr, false);
  // The object test must come first, since [] with a name throws on other JSON types. A missing
  // member is inserted as null and then fails its type test. A score of 10.0 is refused because it
  // is not an integer.
  if (!post.is_object() || !post["gameModeName"].is_string() || !post["score"].is_number_integer() ||
      !post["player"].is_object() || !post["player"]["playerId"].is_string() ||
      !post["player"].value("name", nlohmann::json()).is_string())
    return Refuse(response, 400, "bad score post");
  const std::string mode = post["gameModeName"];
  if (ModeNumber(mode) < 0) return Refuse(response, 404, "unknown game mode");
  const nlohmann::json& player = post["player"];
  nlohmann::json entry = {{"name", player["name"]},
                          {"playerId", player["playerId"]},
                          {"gamePackageId", player.value("gamePackageId", "")},
                          {"score", post["score"]}};
  {
    std::lock_guard lock(mutex_);
    Board& board = Find(scenario)->boards[mode];
    // A board keeps one entry per player, the best. With 500 stored, a post of 400 changes nothing
    // yet is answered with 200, while 600 replaces the whole entry, name included.
    auto held = std::ranges::find_if(board, [&](const nlohmann::json& p) { return p.value("playerId", "") == entry["playerId"]; });
    if (held == board.end()) {
      board.push_back(entry);
    } else if (held->value("score", 0) < entry["score"].get<int64_t>()) {
      *held = entry;
    }
  }
  // AnswerBoard locks mutex_ itself, so it is called after the block above has released it.
  AnswerBoard(scenario, mode, response, 200);
}

// An empty result means that Serve asks for no token. The supporter routes have a token of their
// own, and every route not named here needs token_.
std::string BackendServer::TokenFor(const std::string& route) const {
  if (route == "/ping" || route.starts_with("/geo/")) return {};
  // The REST backend's stand-ins are public services (or a file host).
  if (route.starts_with("/backup/") || route.starts_with("/time/") || route.starts_with("/counter/") ||
      route == "/remote-config" ||
      route == "/banner-config" || route.starts_with("/images/"))
    return {};
  if (route.starts_with("/supporter/")) return kSupporterToken;
  return token_;
}

// True once an answer is set. AnswerJson returns nothing, so the comma supplies the true in the
// same statement.
bool BackendServer::AnswerSupportRoute(const std::string& method, const std::string& route,
                                       httplib::Response& response) {
  using nlohmann::json;
  if (method == "GET") {
    if (route == "/supporter/user-information") return AnswerJson(response, 200, {{"email", ""}, {"subscribed", false}}), true;
    if (route == "/adsBanners")
      return AnswerJson(response, 200, {{"banners", json::array()}, {"bannerOrders", json::array()}}), true;
    if (route == "/geo/json") return AnswerJson(response, 200, {{"status", "success"}, {"countryCode", "US"}}), true;
    if (route == "/ping") return AnswerJson(response, 200, {{"ok", true}}), true;
    return false;
  }
  if (method != "POST") return false;
  if (route == "/supporter/follow-us") return AnswerJson(response, 200, {{"success", true}, {"subscribed", true}}), true;
  if (route == "/supporter/subscribe" || route == "/supporter/unsubscribe" || route == "/adsBanners/click" ||
      route == "/adsBanners/view")
    return AnswerJson(response, 200, {{"success", true}}), true;
  if (route == "/supporter/feedback") {
    std::lock_guard lock(mutex_);
    // Serve has recorded this request already, so the number is at least 1. It counts all
    // requests, not only feedback.
    return AnswerJson(response, 200, {{"success", true}, {"id", "feedback-" + std::to_string(records_.size())}, {"message", ""}}),
           true;
  }
  return false;
}

}  // namespace backend
