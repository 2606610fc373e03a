#pragma once
// LocalAnalytics: analytics kept on the device, for development and tests.
//
// Events: each valid event is appended at once as one JSON object on its own
// line to AppPaths::persistentDataPath()/"analytics.jsonl", with "time" (UTC,
// "2026-03-07T09:05:00Z" from the WallClock), "category" (progression,
// design, ad, business, error, resource) and the event's fields. Appending,
// not an atomic replace: a crash loses at most the line being written. The
// file rolls over as log files do: a line that would take it past
// maxEventsFileBytes() (8 MiB unless set) first renames it to
// "analytics.jsonl.1", replacing the previous one, so the two files together
// never hold much more than twice the limit. An invalid event (no
// progression name, a malformed design id, a business currency that is not
// three capital letters, a negative amount, a resource flow without a
// currency or item or with an amount that is not a positive number) is
// dropped with a warning, as a real backend would reject it.
//
// Start-up: Initialize(gameKey, secretKey) logs one info line saying
// whether keys were given (never the keys) and changes nothing else.
//
// Remote configuration: a flat JSON object read from the data folder's
// "remote_config.json" when present, else from the content default
// (ENGINE_CONTENT_DIR/remote_config.json, settable). The first read happens
// at the next frame start after the service is made and raises Ready;
// RefreshRemoteConfigs reads again and raises Updated when the values changed.
// A missing or malformed file gives an empty configuration that is still
// ready, so the game falls back to its defaults instead of waiting for ever;
// so does a file that RemoteConfigSource refuses (over its size, nested too
// deep), with one warning "remote configuration: <why> (<file>)". Values are
// kept as read: one that is not a string becomes text only when it is asked
// for (GetRemoteConfigsValueAsString, compact JSON).
//
// With an http(s) address set (set_remoteConfigUrl, before the first read)
// the flat object comes from that address instead of the file, under the
// limits of RemoteConfigSource. The values are not ready while the fetch
// runs and become ready with the fetched object. A failed fetch (also an
// answer too large or nested too deep) leaves them not ready, as a real
// service without network would, so whatever the game cached from an earlier
// run stays in force; a refresh fetches again and a failed refresh keeps the
// last values.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/services/AnalyticsService.h"

namespace engine {

class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr const char* kEventsFileName = "analytics.jsonl";
  static constexpr const char* kPreviousEventsFileName = "analytics.jsonl.1";
  static constexpr uint64_t kDefaultMaxEventsFileBytes = uint64_t{8} << 20;
  static constexpr const char* kRemoteConfigFileName = "remote_config.json";

  explicit LocalAnalytics(World& world);
  ~LocalAnalytics() override;

  std::filesystem::path eventsPath() const;
  std::filesystem::path previousEventsPath() const;
  void set_maxEventsFileBytes(uint64_t bytes) { maxEventsFileBytes_ = bytes; }
  uint64_t maxEventsFileBytes() const { return maxEventsFileBytes_; }
  // Local analytics never sends anything: Initialize only records that the
  // game started it and whether it had both keys. Neither key is kept.
  void Initialize(std::string_view gameKey, std::string_view secretKey) override;
  bool initialized() const { return initialized_; }
  bool hasGameKeys() const { return hasGameKeys_; }

  void set_defaultRemoteConfigPath(std::filesystem::path path) { defaultConfigPath_ = std::move(path); }
  // http or https; empty: the data-folder file.
  void set_remoteConfigUrl(std::string url) { remoteConfigUrl_ = std::move(url); }
  const std::string& remoteConfigUrl() const { return remoteConfigUrl_; }
  // Reads the configuration again at the next frame start.
  void RefreshRemoteConfigs();

  void AddProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second = {},
                           std::string_view third = {}, std::optional<int> value = std::nullopt) override;
  void AddDesignEvent(std::string_view eventId, std::optional<double> value = std::nullopt) override;
  void AddAdEvent(AdAction action, AdEventType type, std::string_view network, std::string_view placement) override;
  void AddBusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                        std::string_view cartType) override;
  void AddErrorEvent(ErrorSeverity severity, std::string_view message) override;
  void AddResourceEvent(ResourceFlowType flow, std::string_view currency, float amount, std::string_view itemType,
                        std::string_view itemId) override;

  bool IsRemoteConfigsReady() const override { return state_->ready; }
  uint64_t RemoteConfigsRevision() const override { return state_->revision; }
  std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue = {}) const override;
  int AddRemoteConfigListener(std::function<void(RemoteConfigEvent)> listener) override;
  void RemoveRemoteConfigListener(int id) override;

 private:
  // What the posted configuration read touches; it may outlive this object.
  using Values = std::map<std::string, nlohmann::json, std::less<>>;
  struct State {
    bool ready = false;
    uint64_t revision = 0;
    Values values;
    std::map<int, std::function<void(RemoteConfigEvent)>> listeners;
    int nextListener = 1;
  };

  void Append(std::string_view category, nlohmann::json fields);
  // Renames a full events file aside before `lineBytes` more go in.
  void RollOverFor(const std::filesystem::path& path, uint64_t lineBytes);
  void LoadRemoteConfigsLater();
  void FetchRemoteConfigs(uint64_t epoch);
  static void Deliver(State& state, Values values);
  static Values ValuesOf(nlohmann::json object);
  Values ReadRemoteConfigs() const;

  std::shared_ptr<State> state_;
  std::filesystem::path defaultConfigPath_;
  std::string remoteConfigUrl_;
  uint64_t maxEventsFileBytes_ = kDefaultMaxEventsFileBytes;
  bool writeFailureLogged_ = false;
  bool rollOverFailureLogged_ = false;
  bool initialized_ = false;
  bool hasGameKeys_ = false;
};

}  // namespace engine
