/*
 * Turns a file or a web address into a JSON object of settings and answers typed lookups from the
 * last object that arrived. Fetch hands back an unfinished operation at once; later the posted
 * file read or the request's completion callback passes either an object or an error to Deliver.
 * Deliver puts a good object into the state shared with the source before it finishes the
 * operation, so code that runs on completion already finds the new values. The getters read that
 * same state and fall back to the caller's default, so they also work before a fetch has finished.
 */
#include "engine/services/RemoteConfigSource.h"

#include <cstdlib>
#include <system_error>

#include "engine/assets/Json.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/store/Files.h"

namespace engine {

namespace {

constexpr const char kTooLarge[] = "answer too large";

}  // namespace

// The result goes in before Complete, so whoever waits on the operation finds it filled in.
void RemoteConfigFetch::Finish(bool ok, std::string error, nlohmann::json values) {
  succeeded_ = ok;
  error_ = std::move(error);
  values_ = std::move(values);
  Complete();
}

RemoteConfigSource RemoteConfigSource::FromFile(std::filesystem::path path, std::string what) {
  RemoteConfigSource s;
  s.path_ = std::move(path);
  s.what_ = std::move(what);
  return s;
}

RemoteConfigSource RemoteConfigSource::FromUrl(std::string url, std::string what) {
  RemoteConfigSource s;
  s.url_ = std::move(url);
  s.what_ = std::move(what);
  return s;
}

std::optional<nlohmann::json> RemoteConfigSource::ReadValues(std::string_view text, std::string* error) {
  auto refuse = [&](std::string why) -> std::optional<nlohmann::json> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Checked before parsing; a text of exactly kMaxBytes (4194304) still passes.
  if (text.size() > kMaxBytes) return refuse(kTooLarge);
  JsonResult parsed = ParseAnswer(text);
  // Asked before the general test, so the caller gets the parser's own reason for a text nested
  // too deep.
  if (parsed.tooDeep) return refuse(parsed.error);
  if (!parsed || !parsed.value.is_object()) return refuse("the configuration is not a JSON object");
  return std::move(parsed.value);
}

std::optional<nlohmann::json> RemoteConfigSource::ReadFile(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // When the size cannot be found, the read below goes ahead and reports the failure. ReadValues
  // measures the text again, which covers a file that grew in between.
  if (!ec && size > kMaxBytes) {
    if (error) *error = kTooLarge;
    return std::nullopt;
  }
  auto text = ReadFileText(path);
  if (!text) {
    if (error) *error = "cannot read " + path.string();
    return std::nullopt;
  }
  return ReadValues(*text, error);
}

void RemoteConfigSource::Deliver(const std::shared_ptr<State>& state, const std::shared_ptr<RemoteConfigFetch>& fetch,
                                 const std::string& what, std::optional<nlohmann::json> values, std::string error) {
  // The failure path leaves `state` alone, which is how the last good values survive. The message
  // is logged before `error` is moved into the fetch.
  if (!values) {
    Log::Warning(what + ": " + error);
    fetch->Finish(false, std::move(error), nlohmann::json::object());
    return;
  }
  // Copied here and moved into the fetch below, so each owns its object; the other order would
  // store a moved-from value.
  state->values = *values;
  state->hasValues = true;
  fetch->Finish(true, {}, std::move(*values));
}

std::shared_ptr<RemoteConfigFetch> RemoteConfigSource::Fetch() {
  auto fetch = std::make_shared<RemoteConfigFetch>();
  // Callbacks hold the state rather than `this`, so the source may be destroyed while a fetch is
  // running.
  auto state = state_;
  if (!url_.empty()) {
    if (!WebRequest::IsWebAddress(url_)) {
      // Posted, so the caller holds the operation before the refusal reaches it.
      PostToMainThread([state, fetch, what = what_] { Deliver(state, fetch, what, std::nullopt, WebRequest::kNotWebAddress); });
      return fetch;
    }
    auto request = WebRequest::Get(url_);
    request->SetMaxBodyBytes(kMaxBytes);
    // The request runs this callback itself, so a plain pointer is valid in
    // it (and a shared one would keep the request alive through itself).
    WebRequest* r = request.get();
    request->OnCompleted([state, fetch, what = what_, request = r] {
      std::string error;
      std::optional<nlohmann::json> values;
      // The first matching case words the error, so an oversized answer is reported as such before
      // its status is looked at. Statuses 200 to 299 go on to parsing; 304 or 404 becomes an
      // error.
      if (request->isTooLarge())
        error = kTooLarge;
      else if (request->isConnectionError())
        error = request->error();
      else if (request->responseCode() < 200 || request->responseCode() >= 300)
        error = "HTTP status " + std::to_string(request->responseCode()) + " from " + RedactUrl(request->url());
      else
        values = ReadValues(std::string_view(reinterpret_cast<const char*>(request->bytes().data()), request->bytes().size()), &error);
      Deliver(state, fetch, what, std::move(values), std::move(error));
    });
    return fetch;
  }
  // A file read is quick, but the result still comes on a later frame, as
  // every fetch does, so callers have one timing to handle.
  World* world = World::Current();
  uint64_t epoch = world ? world->epoch() : 0;
  PostToMainThread([state, fetch, path = path_, what = what_, epoch] {
    World* now = World::Current();
    // A read posted by a world that has since ended or been replaced is dropped: the values stay
    // as they were and the operation is not completed.
    if (!now || now->epoch() != epoch) return;
    std::string error;
    std::optional<nlohmann::json> values = ReadFile(path, &error);
    Deliver(state, fetch, what, std::move(values), std::move(error));
  });
  return fetch;
}

std::string RemoteConfigSource::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = state_->values.find(std::string(key));
  // A JSON null counts as a missing key.
  if (it == state_->values.end() || it->is_null()) return std::string(defaultValue);
  return JsonText(*it);
}

double RemoteConfigSource::GetNumber(std::string_view key, double defaultValue) const {
  auto it = state_->values.find(std::string(key));
  if (it != state_->values.end() && it->is_number()) return it->get<double>();
  if (it != state_->values.end() && it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // The whole string must be a number: "1.5" gives 1.5, while "1.5x" stops at the x and gives
    // the default. An empty string needs its own test, as strtod would leave `end` on the
    // terminator and return 0.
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
    // Only these exact spellings count; "TRUE" or "yes" falls through to the default.
    const std::string& s = it->get_ref<const std::string&>();
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
  }
  return defaultValue;
}

}  // namespace engine
