#include "online/NetworkConnectionStatus.h"

#include <memory>
#include <string>

#include "engine/net/WebRequest.h"

void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> callback) {
  auto request = engine::WebRequest::Get(std::string(kCheckUrl));
  request->SetTimeoutSeconds(kTimeoutSeconds);
  std::weak_ptr<engine::WebRequest> weak = request;
  request->OnCompleted([weak, callback = std::move(callback)] {
    auto done = weak.lock();
    if (callback) callback(done && !done->isConnectionError());
  });
}
