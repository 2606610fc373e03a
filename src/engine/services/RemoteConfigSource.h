#pragma once
// RemoteConfigSource: a flat JSON object of settings (which banners to show,
// their order, switches) fetched from a file or an HTTP(S) endpoint.
//
//   auto source = RemoteConfigSource::FromUrl("https://example.com/banners.json");
//   auto fetch = source.Fetch();
//   co_await fetch;
//   if (fetch->succeeded()) use(source.GetString("banner_order", "a,b"));
//
// A fetch completes on a later frame, on the main thread, as success or
// failure (missing file, connection error, HTTP error status, a body that
// is not a JSON object). A failed fetch keeps the values of the last good one,
// so a flaky network never blanks settings already in use.
//
// The configuration comes from outside, so it is bounded before it is used:
// an address that is not http or https is refused before any request ("not a
// web address"); a file or an answer over kMaxBytes is refused whole ("answer
// too large": the request stops at that many bytes); one nested deeper than
// engine::kAnswerMaxDepth is refused before any of it is built ("answer nested
// too deep"). Each failure is logged once as "<what>: <why>", `what` naming
// the configuration (a source's own name, "remote configuration" by default).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/AsyncOperation.h"

namespace engine {

class RemoteConfigFetch : public AsyncOperation {
 public:
  bool succeeded() const { return succeeded_; }
  const std::string& error() const { return error_; }
  // The object this fetch read (empty object on failure).
  const nlohmann::json& values() const { return values_; }

 private:
  friend class RemoteConfigSource;
  void Finish(bool ok, std::string error, nlohmann::json values);

  bool succeeded_ = false;
  std::string error_;
  nlohmann::json values_ = nlohmann::json::object();
};

class RemoteConfigSource {
 public:
  // The largest configuration taken, far over any real one (a few KB).
  static constexpr uint64_t kMaxBytes = uint64_t{4} << 20;

  static RemoteConfigSource FromFile(std::filesystem::path path, std::string what = "remote configuration");
  // http or https only.
  static RemoteConfigSource FromUrl(std::string url, std::string what = "remote configuration");

  // The object a configuration text holds; nothing for a text that is not a
  // JSON object, is larger than kMaxBytes or nests too deep, with why in
  // `error` (logged by nobody: the caller says what the text was).
  static std::optional<nlohmann::json> ReadValues(std::string_view text, std::string* error);
  // ReadValues over a file, whose size is checked before it is read.
  static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& path, std::string* error);

  std::shared_ptr<RemoteConfigFetch> Fetch();

  bool hasValues() const { return state_->hasValues; }
  // The last successful fetch's object.
  const nlohmann::json& values() const { return state_->values; }
  // A string member as it stands, any other member as its compact JSON text.
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  double GetNumber(std::string_view key, double defaultValue = 0) const;
  bool GetBool(std::string_view key, bool defaultValue = false) const;

 private:
  struct State {
    bool hasValues = false;
    nlohmann::json values = nlohmann::json::object();
  };
  RemoteConfigSource() : state_(std::make_shared<State>()) {}
  static void Deliver(const std::shared_ptr<State>& state, const std::shared_ptr<RemoteConfigFetch>& fetch,
                      const std::string& what, std::optional<nlohmann::json> values, std::string error);

  std::filesystem::path path_;
  std::string url_;
  std::string what_;
  std::shared_ptr<State> state_;  // shared with fetches in flight
};

}  // namespace engine
