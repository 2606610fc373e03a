#include "BackendServer.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/store/Files.h"

namespace backend {

namespace {

constexpr std::string_view kPrefix = "/s/";
constexpr size_t kMaxBodyBytes = 64 * 1024;

bool IsScenarioName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && std::ranges::all_of(name, [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
         });
}

// The number the game gives the modes that keep a board.
int ModeNumber(const std::string& name) {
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

BackendServer::BackendServer(std::filesystem::path scenarios, std::string token, std::filesystem::path recordFile)
    : scenarios_(std::move(scenarios)), token_(std::move(token)), recordFile_(std::move(recordFile)) {
  http_.Handle("*", std::string(kPrefix) + "*",
               [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
}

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

bool BackendServer::Wait(double seconds) {
  std::unique_lock lock(mutex_);
  return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

void BackendServer::Record(const std::string& scenario, const httplib::Request& request) {
  const size_t mark = request.target.find('?');
  nlohmann::json headers = nlohmann::json::object();
  for (const auto& [name, value] : request.headers) {
    if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
    headers[Lower(name)] = value;
  }
  nlohmann::json line = {{"scenario", scenario},
                         {"method", request.method},
                         {"path", request.path},
                         {"query", mark == std::string::npos ? "" : request.target.substr(mark + 1)},
                         {"headers", headers},
                         {"body", request.body}};
  std::lock_guard lock(mutex_);
  records_.push_back(line);
  if (recordFile_.empty()) return;
  std::ofstream out(recordFile_, std::ios::app);
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

BackendServer::Scenario* BackendServer::Find(const std::string& name) {
  if (!IsScenarioName(name)) return nullptr;
  auto [it, made] = state_.try_emplace(name);
  if (!made) return &it->second;
  auto text = engine::ReadFileText(scenarios_ / (name + ".json"));
  if (!text) return &it->second;
  nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
  if (!file.is_object()) return &it->second;
  if (auto routes = file.find("routes"); routes != file.end() && routes->is_object()) it->second.routes = *routes;
  if (auto boards = file.find("boards"); boards != file.end() && boards->is_object()) {
    for (const auto& [mode, players] : boards->items()) {
      if (players.is_array()) it->second.boards[mode] = players.get<Board>();
    }
  }
  return &it->second;
}

void BackendServer::Serve(const httplib::Request& request, httplib::Response& response) {
  std::string_view rest = std::string_view(request.path).substr(kPrefix.size());
  const size_t slash = rest.find('/');
  const std::string scenario(rest.substr(0, slash));
  const std::string route = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  Record(scenario, request);

  nlohmann::json behaviour;
  {
    std::lock_guard lock(mutex_);
    Scenario* found = Find(scenario);
    if (!found) return Refuse(response, 404, "unknown scenario");
    if (auto it = found->routes.find(request.method + " " + route); it != found->routes.end()) behaviour = *it;
  }
  if (const std::string token = TokenFor(route); !token.empty() && request.get_header_value("cloudToken") != token)
    return Refuse(response, 401, "unauthorized");

  if (behaviour.is_object()) {
    if (double delay = behaviour.value("delaySeconds", 0.0); delay > 0 && !Wait(delay)) return;
    if (behaviour.value("drop", false)) {
      // Declares a body and closes the connection before sending it.
      response.set_content_provider(
          1024, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    const int status = behaviour.value("status", 200);
    if (behaviour.contains("json")) return AnswerJson(response, status, behaviour["json"]);
    if (behaviour.contains("body")) {
      response.status = status;
      response.set_content(behaviour.value("body", ""), behaviour.value("contentType", "text/html"));
      return;
    }
    if (behaviour.value("empty", false)) {
      response.status = status;
      return;
    }
  }

  if (request.method == "GET" && route == "/leaderboard/") {
    const std::string mode = request.get_param_value("gameModeName");
    if (ModeNumber(mode) < 0) return Refuse(response, 404, "unknown game mode");
    return AnswerBoard(scenario, mode, response, 200);
  }
  if (request.method == "POST" && route == "/leaderboard/player") return Post(scenario, request.body, response);
  if (AnswerSupportRoute(request.method, route, response)) return;
  Refuse(response, 404, "no such function");
}

void BackendServer::AnswerBoard(const std::string& scenario, const std::string& mode, httplib::Response& response,
                                int status) {
  nlohmann::json top = nlohmann::json::array();
  {
    std::lock_guard lock(mutex_);
    Board board = Find(scenario)->boards[mode];
    std::ranges::stable_sort(board, std::greater<>{}, [](const nlohmann::json& p) { return p.value("score", 0); });
    if (board.size() > kTopPlayers) board.resize(kTopPlayers);
    for (auto& player : board) top.push_back(std::move(player));
  }
  AnswerJson(response, status, {{"success", true}, {"gameMode", ModeNumber(mode)}, {"topPlayers", top}});
}

void BackendServer::Post(const std::string& scenario, const std::string& body, httplib::Response& response) {
  if (body.size() > kMaxBodyBytes) return Refuse(response, 413, "body too large");
  nlohmann::json post = nlohmann::json::parse(body, nullptr, false);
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
    auto held = std::ranges::find_if(board, [&](const nlohmann::json& p) { return p.value("playerId", "") == entry["playerId"]; });
    if (held == board.end()) {
      board.push_back(entry);
    } else if (held->value("score", 0) < entry["score"].get<int64_t>()) {
      *held = entry;
    }
  }
  AnswerBoard(scenario, mode, response, 200);
}

std::string BackendServer::TokenFor(const std::string& route) const {
  if (route == "/ping" || route.starts_with("/geo/")) return {};
  if (route.starts_with("/supporter/")) return kSupporterToken;
  return token_;
}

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
    return AnswerJson(response, 200, {{"success", true}, {"id", "feedback-" + std::to_string(records_.size())}, {"message", ""}}),
           true;
  }
  return false;
}

}  // namespace backend
