#include "engine/services/RemoteConfigSource.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/store/Files.h"

namespace engine {

void RemoteConfigFetch::Finish(bool ok, std::string error, nlohmann::json values) {
  succeeded_ = ok;
  error_ = std::move(error);
  values_ = std::move(values);
  Complete();
}

RemoteConfigSource RemoteConfigSource::FromFile(std::filesystem::path path) {
  RemoteConfigSource s;
  s.path_ = std::move(path);
  return s;
}

RemoteConfigSource RemoteConfigSource::FromUrl(std::string url) {
  RemoteConfigSource s;
  s.url_ = std::move(url);
  return s;
}

void RemoteConfigSource::Deliver(const std::shared_ptr<State>& state, const std::shared_ptr<RemoteConfigFetch>& fetch,
                                 std::string_view body, std::string error) {
  nlohmann::json values = nlohmann::json::object();
  if (error.empty()) {
    values = nlohmann::json::parse(body, nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
      error = "the configuration is not a JSON object";
      values = nlohmann::json::object();
    }
  }
  if (!error.empty()) {
    Log::Warning("RemoteConfigSource: fetch failed: " + error);
    fetch->Finish(false, std::move(error), std::move(values));
    return;
  }
  state->values = values;
  state->hasValues = true;
  fetch->Finish(true, {}, std::move(values));
}

std::shared_ptr<RemoteConfigFetch> RemoteConfigSource::Fetch() {
  auto fetch = std::make_shared<RemoteConfigFetch>();
  auto state = state_;
  if (!url_.empty()) {
    std::string_view scheme = std::string_view(url_).substr(0, url_.find(':'));
    std::string lower(scheme);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower != "http" && lower != "https") {
      PostToMainThread([state, fetch, url = RedactUrl(url_)] { Deliver(state, fetch, {}, "not an http(s) URL: " + url); });
      return fetch;
    }
    auto request = WebRequest::Get(url_);
    // The request runs this callback itself, so a plain pointer is valid in
    // it (and a shared one would keep the request alive through itself).
    WebRequest* r = request.get();
    request->OnCompleted([state, fetch, request = r] {
      std::string error;
      if (request->isConnectionError())
        error = request->error();
      else if (request->responseCode() < 200 || request->responseCode() >= 300)
        error = "HTTP status " + std::to_string(request->responseCode()) + " from " + RedactUrl(request->url());
      Deliver(state, fetch, request->text(), std::move(error));
    });
    return fetch;
  }
  // A file read is quick, but the result still comes on a later frame, as
  // every fetch does, so callers have one timing to handle.
  World* world = World::Current();
  uint64_t epoch = world ? world->epoch() : 0;
  PostToMainThread([state, fetch, path = path_, epoch] {
    World* now = World::Current();
    if (!now || now->epoch() != epoch) return;
    auto text = ReadFileText(path);
    Deliver(state, fetch, text ? *text : std::string_view(), text ? std::string() : "cannot read " + path.string());
  });
  return fetch;
}

std::string RemoteConfigSource::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = state_->values.find(std::string(key));
  if (it == state_->values.end() || it->is_null()) return std::string(defaultValue);
  return it->is_string() ? it->get<std::string>() : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

double RemoteConfigSource::GetNumber(std::string_view key, double defaultValue) const {
  auto it = state_->values.find(std::string(key));
  if (it != state_->values.end() && it->is_number()) return it->get<double>();
  if (it != state_->values.end() && it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (!s.empty() && end && *end == '\0') return v;
  }
  return defaultValue;
}

bool RemoteConfigSource::GetBool(std::string_view key, bool defaultValue) const {
  auto it = state_->values.find(std::string(key));
  if (it == state_->values.end()) return defaultValue;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  if (it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
  }
  return defaultValue;
}

}  // namespace engine
