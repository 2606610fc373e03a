#pragma once
// NetworkConnectionStatus: the connectivity check asked for before a game
// starts (when GameConstants::networkCheckBeforePlay is 1).
//
// checkNetwork(callback) makes one GET of kCheckUrl through the engine's web
// request and calls `callback` on the main thread: true when any HTTP
// response came back (whatever its status: a server answered, so the
// network is there), false on a connection error (refused, time-out, no
// route). The request is bounded by kTimeoutSeconds and takes at most
// kMaxBodyBytes, so a check always ends with an answer. A world closed while
// the check runs drops it without calling back (its screens are gone).
#include <cstdint>
#include <functional>
#include <string_view>

class NetworkConnectionStatus {
 public:
  NetworkConnectionStatus() = delete;

  static constexpr std::string_view kCheckUrl = "https://www.example.com/";
  static constexpr double kTimeoutSeconds = 5;
  static constexpr uint64_t kMaxBodyBytes = 64 * 1024;

  static void checkNetwork(std::function<void(bool)> callback);
};
