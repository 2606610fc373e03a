// Reading a leaderboard answer: the JSON of N players into a
// GetGameModeLeaderboardResponse, held by the story board and taken back
// sorted through Players(), as a load's answer is (OnLoadAnswered). Under 0.3 ms for 100
// players, under 3 ms for 1,000. 9,500 players make an answer at the 1 MiB
// answer limit (the board keeps 100): about 15 ms, and a banner answer at
// the limit (250 banners with 4 KiB captions, kept to 50) about 10 ms, the
// JSON reader's own pace; so answers of 64 KiB or more are read on the
// asset worker (AnswerReader). The frame that hands such an answer over
// costs under 2 ms (BM_LargeAnswerFrameStep: the step that queues the
// read, the copy of the text into fresh pages included).
// The reachability poll's frame step between fetches, polling or idle: under
// 100 ns and no allocation (read through the counting allocator).
// A home or week banner's frame step once it has handled the list: under
// 100 ns and no allocation. Reading a 2,000-song catalogue answer (about
// 1 MB) into its songs' texts, without the store writes: under 30 ms.
// A fresh remote-configuration load over the 130 keys with a 20-member
// override object, the cache already holding the same texts: under 2 ms.
// RemoteConfig's frame step once the fresh values are in: under 50 ns and no
// allocation.
// A remote configuration at its 4 MiB limit (about 150,000 members under
// "MULTI_CONFIG"): read and checked once per answer, under 150 ms (it comes
// once per start); then a lookup of a key is a map find, under 5 us, as with
// a small override object.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/BannerAds.h"
#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/core/GameObject.h"
#include "engine/services/RemoteConfigSource.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/NetworkConnectionStatus.h"
#include "online/RemoteConfig.h"
#include "online/conditional/ObjectEnableController.h"
#include "engine/assets/AssetWorker.h"
#include "online/AnswerReader.h"
#include "online/GetAdsBannersResponse.h"
#include "online/GetGameModeLeaderboardResponse.h"
#include "online/JsonRecordReader.h"
#include "online/backend/GSHelper.h"
#include "online/leaderboards/ModeLeaderboard.h"

namespace {

std::string Answer(int players) {
  nlohmann::json top = nlohmann::json::array();
  for (int i = 0; i < players; ++i)
    top.push_back({{"name", "Player " + std::to_string(i)},
                   {"playerId", "0123456789abcdef0123456789ab" + std::to_string(1000 + i)},
                   {"gamePackageId", "com.example.rhythmbattle"},
                   {"score", (i * 7919) % 100000}});
  return nlohmann::json{{"gameMode", 1}, {"topPlayers", top}}.dump();
}

void BM_ReadLeaderboardAnswer(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  const std::string body = Answer(static_cast<int>(state.range(0)));
  StoryModeLeaderboard board;
  for (auto _ : state) {
    auto response = JsonRecordReader::Read<GetGameModeLeaderboardResponse>(body);
    size_t shown = 0;
    board.OnLoadAnswered(*response, [&](const std::vector<LeaderboardPlayer>& players) { shown = players.size(); },
                         nullptr);
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_ReadLeaderboardAnswer)->Arg(100)->Arg(1000)->Arg(9500)->Unit(benchmark::kMicrosecond);

void BM_ReadBannerAnswerAtTheLimit(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  nlohmann::json banners = nlohmann::json::array();
  for (int i = 0; i < 250; ++i)
    banners.push_back({{"id", "B" + std::to_string(i)},
                       {"adsId", "home-banner"},
                       {"text", std::string(CloudAdsBannerCollection::kMaxTextBytes, 'c')},
                       {"url", "https://store.example.com/b" + std::to_string(i)},
                       {"bgUrl", ""},
                       {"imageUrl", "https://img.example.com/b" + std::to_string(i) + ".png"},
                       {"gamePackageIds", nlohmann::json::array()},
                       {"gameVersion", ""}});
  const std::string body = nlohmann::json{{"banners", banners}, {"bannerOrders", nlohmann::json::array()}}.dump();
  state.counters["bytes"] = double(body.size());
  for (auto _ : state) {
    auto response = JsonRecordReader::Read<GetAdsBannersResponse>(body);
    CloudAdsBannerCollection collection = response->ToCollection();
    benchmark::DoNotOptimize(collection.banners.size());
  }
}
BENCHMARK(BM_ReadBannerAnswerAtTheLimit)->Unit(benchmark::kMicrosecond);

void BM_LargeAnswerFrameStep(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  const std::string body = Answer(9500);
  auto read = [](std::string_view text) { return JsonRecordReader::Read<GetGameModeLeaderboardResponse>(text); };
  using Read = std::optional<GetGameModeLeaderboardResponse>;
  state.counters["bytes"] = double(body.size());
  for (auto _ : state) {
    auto out = std::make_shared<std::optional<Read>>();
    engine::Routine routine = AnswerReader::Read<Read>(body, read, out);
    routine.Step();
    state.PauseTiming();
    app.world().Service<engine::AssetWorker>().WaitIdle();
    app.RunFrame();
    state.ResumeTiming();
    benchmark::DoNotOptimize(out->has_value());
  }
}
BENCHMARK(BM_LargeAnswerFrameStep)->Unit(benchmark::kMicrosecond);

// Arg 1: polling (the interval never passes, so no fetch starts); 0: idle.
void BM_NetworkPollFrame(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  auto* status = engine::GameObject::New("GameManager")->AddComponent<NetworkConnectionStatus>();
  status->checkNetworkTime = 1e9f;
  status->SetActive(state.range(0) == 1);
  app.RunFrames(2);
  const uint64_t before = engine::testing::AllocationCount();
  for (auto _ : state) {
    status->Update();
    benchmark::DoNotOptimize(status->currentTime);
  }
  state.counters["allocs_per_frame"] =
      double(engine::testing::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_NetworkPollFrame)->Arg(1)->Arg(0);

void BM_BannerFrameAfterList(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  BannerAds::listBanner = std::vector<BannerData>{};
  auto* banner = engine::GameObject::New("Banner")->AddComponent<BannerAds>();
  banner->id = "home-fullscreen";
  app.RunFrames(2);
  const uint64_t before = engine::testing::AllocationCount();
  for (auto _ : state) {
    banner->Update();
    benchmark::DoNotOptimize(banner->isDataSet);
  }
  state.counters["allocs_per_frame"] =
      double(engine::testing::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_BannerFrameAfterList);

// One remote-configuration announcement reaching 20 conditional objects,
// each reading its switch from the cache and setting its object's active
// state: under 0.5 ms.
void BM_AnnouncementToConditionalObjects(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  auto* config = engine::GameObject::New("RemoteConfig")->AddComponent<RemoteConfig>();
  for (int i = 0; i < 20; ++i) {
    auto* controller = engine::GameObject::New("Switched")->AddComponent<ObjectEnableController>();
    controller->name = static_cast<RemoteFeature>(i % 15);
  }
  engine::PreferenceStore::Default().SetString("OTWOJV", "0");
  engine::PreferenceStore::Default().SetString("ONOTEUP", "2");
  app.RunFrames(2);
  state.counters["handlers"] = double(config->onRemoteConfigLoad.size());
  for (auto _ : state) config->onRemoteConfigLoad.Invoke();
}
BENCHMARK(BM_AnnouncementToConditionalObjects)->Unit(benchmark::kMicrosecond);

void BM_ReadSongCatalogue(benchmark::State& state) {
  nlohmann::json songs = nlohmann::json::array();
  for (int i = 0; i < 2000; ++i)
    songs.push_back({{"song_id", "song" + std::to_string(i)},
                     {"songName", "A song of the catalogue number " + std::to_string(i)},
                     {"singer", "Singer " + std::to_string(i % 40)},
                     {"fileId", "file-" + std::to_string(i)},
                     {"week", i % 12},
                     {"notes", std::string(400, 'n')}});
  const std::string body = nlohmann::json{{"new_version", 5}, {"list_songs", songs}, {"list_ids", nlohmann::json::array()}}.dump();
  state.counters["bytes"] = double(body.size());
  for (auto _ : state) {
    GSHelper::Catalogue catalogue = GSHelper::ReadCatalogue(body);
    benchmark::DoNotOptimize(catalogue.songs.size());
  }
}
BENCHMARK(BM_ReadSongCatalogue)->Unit(benchmark::kMillisecond);

// Every key of the table with a usable text, and an override object for the
// first 20 keys, in the local service's file; its values are ready after
// two frames and a first load has filled the cache.
RemoteConfig* ReadyRemoteConfig(engine::testing::HeadlessEngine& app) {
  nlohmann::json values = nlohmann::json::object();
  nlohmann::json overrides = nlohmann::json::object();
  for (const RemoteField& field : GameConstants::RemoteFields()) {
    const char* text = field.kind() == RemoteKind::Int      ? "3"
                       : field.kind() == RemoteKind::Float  ? "1.5"
                       : field.kind() == RemoteKind::Colour ? "#102030"
                                                            : "remote";
    values[field.key] = text;
    if (overrides.size() < 20) overrides[field.key] = text;
  }
  values["MULTI_CONFIG"] = overrides;
  std::ofstream(app.dataFolder() / "remote_config.json") << values.dump();
  auto* config = engine::GameObject::New("RemoteConfig")->AddComponent<RemoteConfig>();
  app.RunFrames(2);
  return config;
}

void BM_RemoteConfigFreshLoad(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);  // the float lines are not what is measured
  ReadyRemoteConfig(app);
  RemoteConfig::LoadNewConfig();
  for (auto _ : state) {
    RemoteConfig::LoadNewConfig();
    benchmark::DoNotOptimize(GameConstants::DBSPEED);
  }
}
BENCHMARK(BM_RemoteConfigFreshLoad)->Unit(benchmark::kMicrosecond);

void BM_RemoteConfigFrameAfterLoad(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  RemoteConfig* config = ReadyRemoteConfig(app);
  const uint64_t before = engine::testing::AllocationCount();
  for (auto _ : state) {
    config->Update();
    benchmark::DoNotOptimize(config->isLoad);
  }
  state.counters["allocs_per_frame"] =
      double(engine::testing::AllocationCount() - before) / double(state.iterations());
  state.counters["loaded"] = config->isLoad ? 1 : 0;
}
BENCHMARK(BM_RemoteConfigFrameAfterLoad);

// A configuration text just under RemoteConfigSource::kMaxBytes: "DBSPEED"
// and then as many override members as fit.
std::string ConfigAtTheSizeLimit() {
  std::string members;
  for (int i = 0; members.size() < engine::RemoteConfigSource::kMaxBytes - 200; ++i)
    members += "\"KEY" + std::to_string(i) + "\":\"1.5\",";
  return R"({"DBSPEED": "7", "MULTI_CONFIG": {)" + members + R"("DBSPEED": "5.5"}})";
}

void BM_ReadRemoteConfigAtTheSizeLimit(benchmark::State& state) {
  const std::string text = ConfigAtTheSizeLimit();
  state.counters["bytes"] = double(text.size());
  for (auto _ : state) {
    std::string why;
    auto values = engine::RemoteConfigSource::ReadValues(text, &why);
    benchmark::DoNotOptimize(values->size());
  }
}
BENCHMARK(BM_ReadRemoteConfigAtTheSizeLimit)->Unit(benchmark::kMillisecond);

void BM_RemoteConfigLookupWithOverridesAtTheSizeLimit(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  std::ofstream(app.dataFolder() / "remote_config.json") << ConfigAtTheSizeLimit();
  app.RunFrames(2);
  RemoteConfig::GetRemoteFloat("DBSPEED", 1);  // the answer's one read of the override object
  for (auto _ : state) benchmark::DoNotOptimize(RemoteConfig::GetRemoteFloat("DBSPEED", 1));
}
BENCHMARK(BM_RemoteConfigLookupWithOverridesAtTheSizeLimit)->Unit(benchmark::kMicrosecond);

}  // namespace


BENCHMARK_MAIN();
