#pragma once
// BackendFixture: a headless world wired to a loopback BackendServer: the
// deployment's cloud-functions URL and tokens (shared and supporter) point at the server's scenario,
// the install is device "d1" of package "com.example.rhythmbattle", cloud
// calls are on and an ApplicationClient serves. A backend request gives up
// after one second of real time unless the test sets another limit (a test
// of that limit sets a few milliseconds).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "../app/ScopedEnv.h"
#include "BackendServer.h"
#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/WebRequestService.h"
#include "engine/platform/Platform.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/ApplicationClient.h"

namespace online_test {

inline constexpr const char* kToken = "00000000-0000-0000-0000-000000000001";
inline constexpr const char* kSupporterToken = "00000000-0000-0000-0000-000000000002";
inline constexpr const char* kPackage = "com.example.rhythmbattle";

class BackendFixture {
 public:
  explicit BackendFixture(const std::string& scenario, const char* timeoutSeconds = "1")
      : server_(std::make_unique<backend::BackendServer>(GAME_TEST_BACKEND_SCENARIOS)),
        url_("GAME_CLOUD_FUNCTIONS_URL", server_->ScenarioUrl(scenario).c_str()),
        token_("GAME_CLOUD_TOKEN", kToken),
        supporterToken_("GAME_SUPPORTER_CLOUD_TOKEN", kSupporterToken),
        timeout_("GAME_BACKEND_TIMEOUT_SECONDS", timeoutSeconds) {
    engine::Platform::Get().deviceUniqueIdentifier = "d1";
    engine::Platform::Get().appIdentifier = kPackage;
    GameConstants::ISCLLAPI = 1;
    client = engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("ApplicationClient")->AddComponent<ApplicationClient>(); });
  }

  // Frames until `done` holds. A frame with a web request out waits for the
  // network's next event (WebRequestService::WaitForActivity: the server's
  // bytes, a connection that ends, a transfer time-out that falls due)
  // instead of a fixed sleep; other frames follow each other at once.
  // `seconds` of real time bound the run, so that a broken exchange fails
  // the test instead of hanging it; no test waits them out.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Step();
    }
    return true;
  }
  // kFramesPerSecond × `seconds` frames (the span of frames, and so of
  // virtual time, a test gives its scene), then more until no request is
  // queued or in flight: every exchange asked for by then has settled and
  // been handled. Real time passes only while the network has something to
  // do; an exchange that does not settle within 10 s of real time fails the
  // test.
  void RunReal(double seconds) {
    const int frames = static_cast<int>(seconds * kFramesPerSecond);
    for (int i = 0; i < frames; ++i) Step();
    EXPECT_TRUE(RunUntil([this] { return !Exchanging(); })) << "an exchange did not settle";
  }

  // A web request is queued or waiting for its answer.
  bool Exchanging() {
    auto& requests = app.world().Service<engine::WebRequestService>();
    return requests.queuedCount() + requests.activeCount() > 0;
  }

  backend::BackendServer& server() { return *server_; }
  std::string Url(const std::string& scenario) const { return server_->ScenarioUrl(scenario); }

 private:
  static constexpr double kFramesPerSecond = 500;

  // A frame waits at most HeadlessEngine::kLongestNetworkWait for the
  // network, should no event come: the frames of a test that holds a
  // request open still run on.
  void Step() { app.RunFrameAwaitingNetwork(); }

  // Before the world, so that it goes after it: the world's connections are
  // closed by then and the server's handlers end at once instead of waiting
  // out their read time-out on a connection the client still holds.
  std::unique_ptr<backend::BackendServer> server_;
  ScopedEnv url_, token_, supporterToken_, timeout_;

 public:
  engine::testing::HeadlessEngine app;
  ApplicationClient* client = nullptr;
};

}  // namespace online_test
