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
#include <filesystem>
#include <memory>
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
  static RemoteConfigSource FromFile(std::filesystem::path path);
  // http or https only.
  static RemoteConfigSource FromUrl(std::string url);

  std::shared_ptr<RemoteConfigFetch> Fetch();

  bool hasValues() const { return state_->hasValues; }
  // The last successful fetch's object.
  const nlohmann::json& values() const { return state_->values; }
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
                      std::string_view body, std::string error);

  std::filesystem::path path_;
  std::string url_;
  std::shared_ptr<State> state_;  // shared with fetches in flight
};

}  // namespace engine
