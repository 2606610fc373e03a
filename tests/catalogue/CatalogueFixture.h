#pragma once
// Shared helpers of the catalogue suites: a headless world with the
// catalogue's content registered, bundles built with the engine's writer,
// the process objects the downloads need, and a driver that steps a routine
// on a host while recording every item it yields.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/GameContent.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/PrefabAssetKind.h"
#include "engine/assets/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/store/AtomicFile.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/WallClock.h"
#include "online/ApplicationClient.h"
#include "online/IRequestResult.h"

namespace catalogue_test {

// One asset of a test bundle: name, kind, content.
struct Asset {
  std::string name, kind, content;
};

inline std::vector<uint8_t> BuildBundleBytes(const std::vector<Asset>& assets) {
  engine::BundleManifest manifest;
  for (size_t i = 0; i < assets.size(); ++i)
    manifest.assets.push_back({assets[i].name, assets[i].kind, "entry" + std::to_string(i)});
  auto bytes = engine::BuildBundle(
      manifest,
      [&](const engine::BundleAssetEntry& entry, std::string*) -> std::optional<std::vector<uint8_t>> {
        const std::string& text = assets[std::stoul(entry.entry.substr(5))].content;
        return std::vector<uint8_t>(text.begin(), text.end());
      },
      nullptr);
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or(std::vector<uint8_t>{});
}

inline std::string BundleText(const std::vector<Asset>& assets) {
  auto bytes = BuildBundleBytes(assets);
  return std::string(bytes.begin(), bytes.end());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  ASSERT_TRUE(engine::WriteTextAtomic(path, text));
}

inline std::string Prefab(const std::string& name, const std::string& component = "MapData") {
  return R"({"name": ")" + name + R"(", "components": [{"type": ")" + component + R"("}]})";
}

// A host component whose routines record what they yield.
class RoutineHost : public engine::Component {
  ENGINE_COMPONENT(RoutineHost)
};

// What one driven routine yielded, in order, and whether it ended.
struct Recording {
  std::vector<std::any> items;
  bool ended = false;

  template <class T>
  int Count() const {
    int n = 0;
    for (const auto& item : items)
      if (YieldedAs<T>(item)) ++n;
    return n;
  }
  template <class T>
  std::shared_ptr<T> First() const {
    for (const auto& item : items)
      if (auto value = YieldedAs<T>(item)) return value;
    return nullptr;
  }
};

// Runs `inner` value by value: items are recorded and yielded on, its
// waits hold the host.
inline engine::Routine Drive(engine::Routine inner, std::shared_ptr<Recording> recording) {
  while (auto item = co_await inner.NextYield()) {
    recording->items.push_back(*item);
    co_yield *item;
  }
  recording->ended = true;
}

class CatalogueWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTemplates();
    CatalogueContent::RegisterForWorld();
    host_ = engine::GameObject::New("Host")->AddComponent<RoutineHost>();
  }
  void TearDown() override { engine::WallClock::Unfake(); }

  // The process object the downloads run on.
  ApplicationClient* MakeApplicationClient() {
    return engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("Application client")->AddComponent<ApplicationClient>(); });
  }

  std::shared_ptr<Recording> Start(engine::Routine routine) {
    auto recording = std::make_shared<Recording>();
    host_->StartCoroutine(Drive(std::move(routine), recording));
    return recording;
  }
  // Runs frames until the routine ends (false when it did not within
  // maxFrames); against a real server each frame may wait for its answer.
  enum class Frames { Spinning, AwaitingNetwork };
  bool RunToEnd(const std::shared_ptr<Recording>& recording, int maxFrames = 1'000'000,
                Frames frames = Frames::Spinning) {
    auto ended = [&] { return recording->ended; };
    return frames == Frames::AwaitingNetwork ? app_.RunUntilAnswered(ended, maxFrames) : app_.RunUntil(ended, maxFrames);
  }
  std::shared_ptr<Recording> Run(engine::Routine routine, int maxFrames = 1'000'000, Frames frames = Frames::Spinning) {
    auto recording = Start(std::move(routine));
    EXPECT_TRUE(RunToEnd(recording, maxFrames, frames));
    return recording;
  }

  std::filesystem::path Data() const { return app_.dataFolder(); }

  engine::testing::HeadlessEngine app_;
  RoutineHost* host_ = nullptr;
};

}  // namespace catalogue_test
