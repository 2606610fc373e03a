#pragma once
// AnalyticsService: the interface game code reports analytics events
// through, plus the remote-configuration values that come with it. The
// implementation in this tree is LocalAnalytics (JSON lines in the data
// folder); Analytics::Get() gives the current world's.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Request, Loaded, FailedLoad, Show, FailedShow, Clicked, RewardReceived };
enum class AdEventType { Interstitial, RewardedVideo, RewardedInterstitial, AppOpen, Banner };
enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };
enum class RemoteConfigEvent { Ready, Updated };
// Whether an in-game currency flows to the player (Source) or away (Sink).
enum class ResourceFlowType { Source, Sink };

const char* ToString(ProgressionStatus status);
const char* ToString(AdAction action);
const char* ToString(AdEventType type);
const char* ToString(ErrorSeverity severity);
const char* ToString(ResourceFlowType flow);

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // Starts reporting for one game. The keys are secrets: an implementation
  // never logs them or writes them with its events. Empty keys leave the
  // service offline (events stay on the device). Services that need no
  // start-up ignore the call.
  virtual void Initialize(std::string_view gameKey, std::string_view secretKey) {
    (void)gameKey;
    (void)secretKey;
  }

  // Up to three nested progression names (the first is required) and an
  // optional numeric result for the attempt.
  virtual void AddProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second = {},
                                   std::string_view third = {}, std::optional<int> value = std::nullopt) = 0;
  // Event ids are ':'-separated parts, e.g. "ui:button:play".
  virtual void AddDesignEvent(std::string_view eventId, std::optional<double> value = std::nullopt) = 0;
  virtual void AddAdEvent(AdAction action, AdEventType type, std::string_view network, std::string_view placement) = 0;
  // `amount` in the currency's smallest unit (cents).
  virtual void AddBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                std::string_view itemId, std::string_view cartType) = 0;
  virtual void AddErrorEvent(ErrorSeverity severity, std::string_view message) = 0;
  // An in-game currency earned or spent: how much, on or for what kind of
  // item, and which item. A service that keeps no resource flows ignores it.
  virtual void AddResourceEvent(ResourceFlowType flow, std::string_view currency, float amount,
                                std::string_view itemType, std::string_view itemId) {
    (void)flow;
    (void)currency;
    (void)amount;
    (void)itemType;
    (void)itemId;
  }

  virtual bool IsRemoteConfigsReady() const = 0;
  // A number that changes whenever the values or their readiness change, so
  // that a reader can keep what it made of a value (a parsed object) for as
  // long as the number holds instead of making it again at every lookup.
  virtual uint64_t RemoteConfigsRevision() const = 0;
  // The value for `key` as text (numbers and booleans as JSON writes them),
  // or `defaultValue` when not ready or absent.
  virtual std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  // Listeners run on the main thread; returns an id for removal.
  virtual int AddRemoteConfigListener(std::function<void(RemoteConfigEvent)> listener) = 0;
  virtual void RemoveRemoteConfigListener(int id) = 0;
};

}  // namespace engine
