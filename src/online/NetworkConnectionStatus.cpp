/*
 * Runs short GETs as coroutines, started by a frame timer or by a caller's request. Both use the
 * same fetch, but only the timer's results reach the error count and the connected flag.
 */
#include "online/NetworkConnectionStatus.h"

#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/time/Time.h"

void NetworkConnectionStatus::Awake() { ins = engine::Ref<NetworkConnectionStatus>(this); }

void NetworkConnectionStatus::OnEnable() {
  if (activeOnEnable) isActive = true;
}

void NetworkConnectionStatus::Update() {
  if (!isActive) return;
  currentTime += engine::Time::deltaTime();
  if (currentTime <= checkNetworkTime) return;
  currentTime = 0;
  // The fetch ends in a later frame, so the lambda holds a Ref and tests it instead of relying on
  // a bare this.
  engine::Ref<NetworkConnectionStatus> self(this);
  StartCoroutine(Fetch([self](bool reached) {
    if (NetworkConnectionStatus* status = self.get()) status->OnPollFetched(reached);
  }));
}

void NetworkConnectionStatus::OnPollFetched(bool reached) {
  // With a limit of 3, the first two failures in a row leave isConnected true; the third clears it
  // and stops the poll.
  numberError = reached ? 0 : numberError + 1;
  if (numberError < checkNetworkCount) {
    isConnected = true;
    return;
  }
  isConnected = false;
  engine::Log::Info("CHECKED NETWORK ERROR :: PING URL " + checkNetworkURL);
  // numberError keeps its value here, so after SetActive(true) one more failure stops the poll
  // again, while one success clears the count.
  isActive = false;
}

void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> callback) {
  StartCoroutine(Fetch(std::move(callback)));
}

void NetworkConnectionStatus::Check(std::function<void(bool)> callback) {
  if (NetworkConnectionStatus* status = ins.get()) {
    status->checkNetwork(std::move(callback));
    return;
  }
  engine::Log::Warning(kNoInstanceWarning);
  if (callback) callback(false);
}

engine::Routine NetworkConnectionStatus::Fetch(std::function<void(bool)> done) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(checkNetworkURL);
  request->SetTimeoutSeconds(kTimeoutSeconds);
  request->SetConnectTimeoutSeconds(kTimeoutSeconds);
  request->SetMaxBodyBytes(kMaxBodyBytes);
  co_await request;
  const bool reached = !request->isConnectionError() && request->responseCode() >= 200 && request->responseCode() < 300;
  if (done) done(reached);
}
