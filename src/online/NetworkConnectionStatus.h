#pragma once
// NetworkConnectionStatus: whether the network can be reached. checkNetwork
// makes one GET of kCheckUrl through the engine's web request and answers on
// the main thread: true for any HTTP status (a server answered), false for
// a connection error. The callback runs exactly once; it may be empty.
#include <functional>
#include <string_view>

class NetworkConnectionStatus {
 public:
  static constexpr std::string_view kCheckUrl = "https://connectivity.rhythm-battle.invalid/";
  static constexpr int kTimeoutSeconds = 5;

  static void checkNetwork(std::function<void(bool)> callback);
};
