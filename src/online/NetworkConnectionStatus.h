#pragma once
// NetworkConnectionStatus: whether the device reaches the network, found by
// fetching `checkNetworkURL` (a plain GET through the engine's web request,
// bounded by kTimeoutSeconds and kMaxBodyBytes). A fetch succeeds on a 2xx
// answer; a connection error, a time-out or any other status is a failure.
//
// checkNetwork(callback): one fetch, a routine on this object; the callback
// gets true on success, false otherwise, and no field changes. Each call
// makes its own fetch.
//
// The background poll, while isActive (set by SetActive, or on enabling
// when activeOnEnable): every frame adds the frame's time to currentTime;
// once it is above checkNetworkTime a fetch starts (even while earlier ones
// still run) and currentTime goes back to 0. A fetch that ends in failure
// adds 1 to numberError, a success sets it to 0; then isConnected is
// numberError < checkNetworkCount, and on reaching the count the poll logs
// "CHECKED NETWORK ERROR :: PING URL " + the address and stops. Between
// fetches the frame step does no allocation.
//
// `ins` is the instance, set when it is created; the process object
// "GameManager" carries one, so it exists from the first scene. Check() is
// how screens ask: ins's checkNetwork, or, with none, false at once and one
// warning.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class NetworkConnectionStatus : public engine::Component {
  ENGINE_COMPONENT(NetworkConnectionStatus)

 public:
  static constexpr double kTimeoutSeconds = 5;
  static constexpr uint64_t kMaxBodyBytes = 64 * 1024;
  static constexpr const char* kNoInstanceWarning = "NetworkConnectionStatus: no instance, network taken as unreachable";

  static inline engine::Ref<NetworkConnectionStatus> ins;

  bool isActive = false;
  bool isConnected = true;
  std::string checkNetworkURL;
  float currentTime = 0;
  float checkNetworkTime = 5;
  int numberError = 0;
  int checkNetworkCount = 3;
  bool activeOnEnable = false;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void checkNetwork(std::function<void(bool)> callback);
  void SetActive(bool active) { isActive = active; }

  static void Check(std::function<void(bool)> callback);

 private:
  // One GET of checkNetworkURL; true on a 2xx answer.
  engine::Routine Fetch(std::function<void(bool)> done);
  void OnPollFetched(bool reached);
};
