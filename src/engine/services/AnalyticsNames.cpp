/*
 * Maps the analytics enums to fixed lower-case names, one switch for each enum. The results are
 * string literals, so callers may keep the pointers and must not free them. No switch has a
 * default case, which lets a compiler that warns about unhandled enumerators point at one added
 * without a name.
 */
#include "engine/services/AnalyticsService.h"

namespace engine {

const char* ToString(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer; without it
  // the function would end without returning a value.
  return "unknown";
}

const char* ToString(AdAction action) {
  switch (action) {
    case AdAction::Request: return "request";
    case AdAction::Loaded: return "loaded";
    case AdAction::FailedLoad: return "failed_load";
    case AdAction::Show: return "show";
    case AdAction::FailedShow: return "failed_show";
    case AdAction::Clicked: return "clicked";
    case AdAction::RewardReceived: return "reward_received";
  }
  return "unknown";
}

const char* ToString(AdEventType type) {
  switch (type) {
    case AdEventType::Interstitial: return "interstitial";
    case AdEventType::RewardedVideo: return "rewarded_video";
    case AdEventType::RewardedInterstitial: return "rewarded_interstitial";
    case AdEventType::AppOpen: return "app_open";
    case AdEventType::Banner: return "banner";
  }
  return "unknown";
}

const char* ToString(ErrorSeverity severity) {
  switch (severity) {
    case ErrorSeverity::Debug: return "debug";
    case ErrorSeverity::Info: return "info";
    case ErrorSeverity::Warning: return "warning";
    case ErrorSeverity::Error: return "error";
    case ErrorSeverity::Critical: return "critical";
  }
  return "unknown";
}

const char* ToString(ResourceFlowType flow) {
  switch (flow) {
    case ResourceFlowType::Source: return "source";
    case ResourceFlowType::Sink: return "sink";
  }
  return "unknown";
}

}  // namespace engine
