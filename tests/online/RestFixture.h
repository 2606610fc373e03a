#pragma once
// RestFixture: a BackendFixture whose REST backend settings point at the
// loopback server's callback (key kRestKey, the credential naming the
// scenario, domain "localhost:<port>", scheme "http", the backup server
// under the scenario prefix) with an endpoint on "GameManager". Its log
// capture checks, at the end of every test, that no line shows the key,
// the secret or the callback host.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BackendFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/LogCapture.h"
#include "online/backend/GSRestAPI.h"

namespace online_test {

class RestFixture : public BackendFixture {
 public:
  explicit RestFixture(const std::string& scenario, const char* timeoutSeconds = "1")
      : BackendFixture(scenario, timeoutSeconds),
        key_("GAME_REST_API_KEY", backend::BackendServer::kRestKey),
        credential_("GAME_REST_CREDENTIAL", scenario.c_str()),
        secret_("GAME_REST_CREDENTIAL_SECRET", backend::BackendServer::kRestSecret),
        domain_("GAME_REST_DOMAIN", ("localhost:" + std::to_string(server().port())).c_str()),
        scheme_("GAME_REST_SCHEME", "http"),
        backup_("GAME_BACKUP_SERVER_URL", (Url(scenario) + "/backup").c_str()),
        time_("GAME_TIME_SERVICE_URL", (Url(scenario) + "/time").c_str()),
        counter_("GAME_COUNTER_SERVICE_URL", (Url(scenario) + "/counter").c_str()),
        config_("GAME_BANNER_CONFIG_URL", (Url(scenario) + "/banner-config").c_str()) {}

  ~RestFixture() {
    for (const auto& line : log.lines()) {
      EXPECT_EQ(line.text.find(backend::BackendServer::kRestKey), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find(backend::BackendServer::kRestSecret), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("/callback/"), std::string::npos) << line.text;
    }
  }

  GSRestAPI* MakeEndpoint() {
    return engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("GameManager")->AddComponent<GSRestAPI>(); });
  }

  engine::testing::LogCapture log;

 private:
  ScopedEnv key_, credential_, secret_, domain_, scheme_, backup_, time_, counter_, config_;
};

}  // namespace online_test
