#pragma once
// BackendFixture: a headless world wired to a loopback BackendServer: the
// deployment's cloud-functions URL and tokens (shared and supporter) point at the server's scenario,
// the install is device "d1" of package "com.example.rhythmbattle", cloud
// calls are on and an ApplicationClient serves. A backend request gives up
// after one second of real time unless the test sets another limit.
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

  // Frames until `done` holds or `seconds` of real time have passed. Real
  // time is given only to what needs it: while a web request is queued or in
  // flight each frame waits a short step for the server (the old pace, so
  // virtual and real time keep their ratio during an exchange); otherwise
  // frames follow each other at once.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Step();
    }
    return true;
  }
  // The frames a run of `seconds` of real time took at the old fixed pace
  // (virtual time moves as it did), then more until no request is left in
  // flight, so every answer asked for by then has arrived and been handled;
  // never longer than `seconds` of real time in all (a request the server
  // holds is left to its time-out, as before).
  void RunReal(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    const int frames = static_cast<int>(seconds / kOldFramePace);
    for (int i = 0; i < frames; ++i) Step();
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RunUntil([this] { return !Exchanging(); }, seconds - spent);
  }

  // A web request is queued or waiting for its answer.
  bool Exchanging() {
    auto& requests = app.world().Service<engine::WebRequestService>();
    return requests.queuedCount() + requests.activeCount() > 0;
  }

  backend::BackendServer& server() { return *server_; }
  std::string Url(const std::string& scenario) const { return server_->ScenarioUrl(scenario); }

 private:
  // What a frame waits while a request is out: the server answers on its own threads.
  static constexpr double kExchangeStep = 0.0005;
  // The real time a frame of RunReal took when every frame slept.
  static constexpr double kOldFramePace = 0.002;

  void Step() {
    app.RunFrame();
    if (Exchanging()) std::this_thread::sleep_for(std::chrono::duration<double>(kExchangeStep));
  }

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
