// Reading a leaderboard answer: the JSON of N players into a
// GetGameModeLeaderboardResponse, held by the story board and taken back
// sorted through Players(), as a load's answer is (OnLoadAnswered). Under 0.3 ms for 100
// players, under 3 ms for 1,000.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/testing/HeadlessEngine.h"
#include "online/GetGameModeLeaderboardResponse.h"
#include "online/JsonRecordReader.h"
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
BENCHMARK(BM_ReadLeaderboardAnswer)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
