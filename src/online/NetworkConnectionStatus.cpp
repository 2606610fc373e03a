#include "online/NetworkConnectionStatus.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/net/WebRequest.h"

void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> callback) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(std::string(kCheckUrl));
  request->SetTimeoutSeconds(kTimeoutSeconds);
  request->SetConnectTimeoutSeconds(kTimeoutSeconds);
  request->SetMaxBodyBytes(kMaxBodyBytes);
  // The callback holds the request only through a weak pointer: the request
  // keeps its own callbacks, and a strong one would never be freed.
  std::weak_ptr<engine::WebRequest> weak = request;
  request->OnCompleted([weak, callback = std::move(callback)] {
    std::shared_ptr<engine::WebRequest> done = weak.lock();
    // A body over the limit is still an answer from a server.
    const bool reachable = done && (!done->isConnectionError() || done->isTooLarge());
    if (callback) callback(reachable);
  });
}
