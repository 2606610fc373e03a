/*
 * Gives the player tests a world, a record of player events and short calls to make, step and read
 * a player. SetUp skips a test when the videos could not be made. Otherwise a test gets a player
 * from NewPlayer, which attaches the event log, then steps the world and checks the log and the
 * picture shown. One log gathers the events of each player made that way in a test.
 */
#pragma once
// A world with helpers to make players and step frames of the test videos' length.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "TestVideos.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/LogCapture.h"
#include "engine/video/VideoPlayer.h"

namespace videotest {

// The player's events, in the order they were raised.
struct EventLog {
  std::vector<std::string> events;
  std::vector<engine::Subscription> listening;

  void Attach(engine::VideoPlayer& p) {
    listening.push_back(p.prepareCompleted.AddListener([this] { events.push_back("prepared"); }));
    listening.push_back(p.started.AddListener([this] { events.push_back("started"); }));
    listening.push_back(p.seekCompleted.AddListener([this] { events.push_back("seek"); }));
    listening.push_back(p.loopPointReached.AddListener([this] { events.push_back("loop"); }));
    listening.push_back(p.errorReceived.AddListener(
        [this](engine::VideoPlayer&, const std::string& message) { events.push_back("error: " + message); }));
  }
  // Matches by prefix, so Count("error") finds "error: ..." whatever the message.
  int Count(std::string_view prefix) const {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.starts_with(prefix); }));
  }
};

class VideoPlayerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TestVideos::Get().available) GTEST_SKIP() << "the ffmpeg command is not available";
  }

  engine::VideoPlayer& NewPlayer(const std::string& url) {
    auto* player = engine::GameObject::New("Video")->AddComponent<engine::VideoPlayer>();
    // Switched off before the first step, so nothing plays until the test asks for it.
    player->playOnAwake = false;
    player->set_url(url);
    log.Attach(*player);
    return *player;
  }
  void Step(int frames = 1, double delta = kFrameStep) {
    for (int i = 0; i < frames; ++i) world.RunFrame(delta);
  }
  static int Shown(const engine::VideoPlayer& p) { return ShownFrame(*p.targetTexture()); }
  const TestVideos& videos() const { return TestVideos::Get(); }

  // Members are destroyed in reverse order: world goes first, while the log its players' listeners
  // point to still exists.
  EventLog log;
  engine::testing::LogCapture logs;
  engine::World world;
};

}  // namespace videotest
