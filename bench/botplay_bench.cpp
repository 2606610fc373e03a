// Bot play of the catalogue's one song of real length ("encore", about two
// minutes, on hard) as a whole process: the game executable booted
// headless into the "Game" scene, from its start to the line
// "Game result:" on its standard error.
//
// BM_BotPlayWholeSong: `speed_x` is the song's length over the wall time
// from the start of the process to that line (how much faster than real
// time a bot-played song runs); `peak_rss_mib` the process's peak resident
// memory; `won` 1 when the line reads "Game result: WIN". The song length is
// that of its instrumental track, read through the engine.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace {

struct BotRun {
  double secondsToResult = -1;
  double peakMiB = 0;
  bool won = false;
};

BotRun RunGame(const std::string& song, const std::string& difficulty) {
  BotRun run;
  char folder[] = "/tmp/botplay-bench-XXXXXX";
  if (!mkdtemp(folder)) return run;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (!freopen("/dev/null", "w", stdout)) _exit(127);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    execl(GAME_EXECUTABLE, GAME_EXECUTABLE, "--headless", "--scene", "Game", "--song", song.c_str(), "--difficulty",
          difficulty.c_str(), "--bot-play", "--seconds", "200", "--data-dir", folder, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  FILE* errors = fdopen(pipeEnds[0], "r");
  char line[4096];
  while (errors && std::fgets(line, sizeof line, errors)) {
    const std::string text = line;
    const size_t at = text.find("Game result: ");
    if (at == std::string::npos || run.secondsToResult >= 0) continue;
    run.secondsToResult = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.won = text.compare(at, 17, "Game result: WIN ") == 0;
  }
  if (errors) std::fclose(errors);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.peakMiB = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return run;
}

void BM_BotPlayWholeSong(benchmark::State& state) {
  auto track = engine::AudioClip::LoadFromFile(std::string(ENGINE_CONTENT_DIR) + "/streaming/MusicData/encore_Inst.mp3");
  if (!track) {
    state.SkipWithError("no encore track in the content folder");
    return;
  }
  BotRun run;
  for (auto _ : state) run = RunGame("encore", "hard");
  if (run.secondsToResult <= 0) {
    state.SkipWithError("the game never logged its result");
    return;
  }
  state.counters["song_seconds"] = track->lengthAsDouble();
  state.counters["seconds_to_result"] = run.secondsToResult;
  state.counters["speed_x"] = track->lengthAsDouble() / run.secondsToResult;
  state.counters["peak_rss_mib"] = run.peakMiB;
  state.counters["won"] = run.won ? 1 : 0;
}
BENCHMARK(BM_BotPlayWholeSong)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
