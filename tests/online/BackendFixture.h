#pragma once
// BackendFixture: a headless world wired to a loopback BackendServer: the
// deployment's cloud-functions URL and tokens (shared and supporter) point at the server's scenario,
// the install is device "d1" of package "com.example.rhythmbattle", cloud
// calls are on and an ApplicationClient serves.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "../app/ScopedEnv.h"
#include "BackendServer.h"
#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/ApplicationClient.h"

namespace online_test {

inline constexpr const char* kToken = "00000000-0000-0000-0000-000000000001";
inline constexpr const char* kSupporterToken = "00000000-0000-0000-0000-000000000002";
inline constexpr const char* kPackage = "com.example.rhythmbattle";

class BackendFixture {
 public:
  explicit BackendFixture(const std::string& scenario, const char* timeoutSeconds = "2")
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

  // Frames (with a little real time each, for the server's answers) until
  // `done` holds or `seconds` of real time have passed.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      app.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Frames for `seconds` of real time.
  void RunReal(double seconds) {
    RunUntil([] { return false; }, seconds);
  }

  backend::BackendServer& server() { return *server_; }
  std::string Url(const std::string& scenario) const { return server_->ScenarioUrl(scenario); }

  engine::testing::HeadlessEngine app;
  ApplicationClient* client = nullptr;

 private:
  std::unique_ptr<backend::BackendServer> server_;
  ScopedEnv url_, token_, supporterToken_, timeout_;
};

}  // namespace online_test
