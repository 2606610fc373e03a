// The game executable:
//   game [--headless] [--seconds N] [--scene NAME] [--data-dir DIR] [--screenshot PATH]
//        [--song ID] [--difficulty easy|normal|hard|hell] [--bot-play] [--input-script PATH]
//        [--developer]
// --song, --difficulty and --bot-play set the play state made for a boot
// other than "Startup" (a free-play game of that song; "Game" without
// --song plays "song1", see BootPlayState); an id the catalogue lacks is a
// usage error. They hold for the run: a later load of the remote
// configuration (which rebuilds the song list and applies its default
// difficulty) puts them back. A boot into "Startup" takes --bot-play alone:
// every game of the run plays itself. --input-script plays a script of taps and waits
// (InputScript) in a headless run; the whole script is checked before the
// run starts, and a run whose script fails (a shot not written, a tap that
// would land on something other than its target, a line still waiting at
// the end) exits with 1. A run that ends with a game controller live prints
// the run report's play line after the closing scene line (and, first, its
// match line when a two-player match was handed over), and one with a play
// state its selection line (RunReport). --developer turns on the developer
// switch (GameConstants::isDeveloperMode) for the whole run and makes the
// debug commands (DebugList) at start; without it no command exists.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "app/BootPlayState.h"
#include "app/GameConstants.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "main/GameScenes.h"
#include "app/scenes/StartupScene.h"
#include "devtools/DebugList.h"
#include "devtools/HeadlessWallClock.h"
#include "devtools/InputScript.h"
#include "devtools/InputScriptPlayer.h"
#include "devtools/RunReport.h"
#include "engine/core/Subscription.h"
#include "engine/log/Log.h"
#include "engine/platform/AppRunner.h"
#include "engine/platform/Platform.h"
#include "app/DeploymentSettings.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/store/AppPaths.h"
#include "engine/ui/TextFitReport.h"
#include "main/CommandLine.h"
#include "online/RemoteConfig.h"
#include "engine/services/Analytics.h"
#include "engine/services/LocalAnalytics.h"

namespace {

void Usage() { std::fputs(CommandLine::kUsage, stderr); }

int UsageError(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  return 2;
}

// Puts the run's song and difficulty back after each remote-configuration
// load; the play state's own handler, attached when it was made, runs first.
engine::Subscription HoldChosenPlay(const std::string& songId, std::optional<Difficulty> difficulty) {
  if (!RemoteConfig::ins) return {};
  return RemoteConfig::ins->onRemoteConfigLoad.Add([songId, difficulty] {
    LevelController* level = LevelController::ins.get();
    if (!level) return;
    if (difficulty) level->gameDifficultMode = *difficulty;
    if (songId.empty()) return;
    for (size_t i = 0; i < level->listSong.size(); ++i)
      if (level->listSong[i] && level->listSong[i]->id == songId) {
        level->currentSongId = static_cast<int>(i);
        break;
      }
  });
}

// The remote values come from REMOTE_CONFIG_URL when the deployment sets
// one; the local service's first read is still to come, so it takes it.
void UseRemoteConfigUrl() {
  const std::string url = DeploymentSettings::Load().RemoteConfigUrl();
  if (url.empty()) return;
  if (auto* local = dynamic_cast<engine::LocalAnalytics*>(&engine::Analytics::Get())) local->set_remoteConfigUrl(url);
}

// The world resets a faked clock when it is made, so the fake goes in after.
void ApplyWallClock(const HeadlessWallClock::Reading& reading, bool headless) {
  if (!reading.present) return;
  if (headless) HeadlessWallClock::Apply(reading);
  else HeadlessWallClock::WarnIgnored();
}

// What the run's start and stop leave for main to answer with. Made after
// the runner, so that it goes first: the script player's hooks leave the world.
struct RunState {
  std::unique_ptr<InputScriptPlayer> scriptPlayer;
  engine::Subscription heldBotPlay, heldChosenPlay;  // for the run
  bool unknownSong = false;
  bool screenshotFailed = false;
};

// The world's first moments: its services, the developer switch, the game's
// registrations and process object, then the play state the options choose.
void StartWorld(engine::AppRunner& r, const CommandLine::Options& chosen, const std::string& scene,
                std::optional<InputScript>& script, const HeadlessWallClock::Reading& wallClock, RunState& state) {
  // "Startup" makes the remote configuration and the play state itself.
  const bool bootsStartup = scene == StartupScene::kName;
  engine::SetUpWorld(r.world(), {.openAudioDevice = !r.headless()});
  // The store link and the backend bodies must name the same package.
  engine::Platform::Get().appIdentifier = DeploymentSettings::Load().PackageId();
  UseRemoteConfigUrl();
  ApplyWallClock(wallClock, r.headless());
  // A headless run is a check as well as a run: it names every label that loses text.
  if (r.headless()) r.world().Service<engine::TextFitReport>();
  // Nobody sees the frames of a headless bot-played game unless they are
  // written out: without a screenshot or a script (whose shots need them)
  // none is drawn. Other headless runs may draw for themselves (the
  // developer scenes that write pictures).
  if (r.headless() && chosen.botPlay && chosen.screenshot.empty() && !script)
    engine::Renderer::Get().drawEnabled = false;
  if (script) state.scriptPlayer = std::make_unique<InputScriptPlayer>(r.world(), std::move(*script));
  // The world has just put every tunable back to its default, and the
  // first scene is still to come.
  if (chosen.developer) {
    GameConstants::isDeveloperMode = true;
    DebugList::Instance();
  }
  RegisterGameScenes();  // registrations belong to this world, so they follow it
  GameProcessObject::Create(!bootsStartup);
  if (bootsStartup && chosen.botPlay) state.heldBotPlay = BootPlayState::HoldBotPlay();
  LevelController* level = bootsStartup ? nullptr : LevelController::ins.get();
  if (!level) return;
  state.heldChosenPlay = HoldChosenPlay(BootPlayState::SongFor(scene, chosen.songId), chosen.difficulty);
  if (!BootPlayState::Apply(*level, scene, chosen.songId, chosen.difficulty.value_or(Difficulty::normal),
                            chosen.botPlay)) {
    std::fprintf(stderr, "game: --song %s is not in the catalogue\n", chosen.songId.c_str());
    Usage();
    state.unknownSong = true;
    engine::Application::Quit();
  }
}

// The run's end: the script's last word, then the screenshot asked for.
void StopRun(const std::string& screenshot, RunState& state) {
  if (state.scriptPlayer) state.scriptPlayer->Finish();
  if (screenshot.empty()) return;
  std::string error;
  if (engine::Renderer::Get().Screenshot(screenshot, &error)) {
    engine::Log::Info("screenshot written to " + screenshot);
  } else {
    engine::Log::Error("screenshot failed: " + error);
    state.screenshotFailed = true;
  }
}

// The lines of the run report that the run has, after its closing scene line.
void PrintRunReport() {
  using Line = std::optional<std::string> (*)();
  for (Line line : std::initializer_list<Line>{&RunReport::MatchLine, &RunReport::PlayLine, &RunReport::ResultLine,
                                               &RunReport::SelectionLine, &RunReport::CosmeticsLine,
                                               &RunReport::AdsLine, &RunReport::ChallengeLine, &RunReport::RemoteLine})
    if (std::optional<std::string> text = line()) std::printf("%s\n", text->c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine::Reading reading = CommandLine::Read(argc, argv);
  if (reading.refused) {
    if (reading.refused->line.empty()) Usage();
    else std::fprintf(stderr, "%s\n", reading.refused->line.c_str());
    return reading.refused->status;
  }
  const CommandLine::Options& chosen = reading.options;
  std::optional<InputScript> script;
  if (chosen.inputScriptPath) {
    std::string refused;
    script = InputScript::Load(*chosen.inputScriptPath, &refused);
    if (!script) return UsageError(refused);
  }

  engine::AppOptions options;
  options.title = "Rhythm Battle";
  options.headless = chosen.headless;
  options.seconds = chosen.seconds;
  options.scene = chosen.scene.empty() ? StartupScene::kName : chosen.scene;
  engine::AppRunner runner(options);
  if (chosen.dataDir) engine::AppPaths::SetPersistentDataPath(*chosen.dataDir);
  const HeadlessWallClock::Reading wallClock = HeadlessWallClock::Read(engine::AppPaths::persistentDataPath());
  if (wallClock.present && options.headless && !wallClock.time)
    return UsageError("game: wall_clock.txt: unreadable time '" + wallClock.text + "'");
  RunState state;
  runner.onStart = [&](engine::AppRunner& r) { StartWorld(r, chosen, options.scene, script, wallClock, state); };
  if (runner.headless()) {
    // On the virtual clock a background load must take the same frames on a
    // busy machine as on an idle one, so each frame starts with the jobs
    // handed out before it finished (as the test fixture does).
    runner.beforeFrame = [](engine::AppRunner& r) { engine::WaitForBackgroundWork(r.world()); };
  }
  runner.onStop = [&](engine::AppRunner&) { StopRun(chosen.screenshot, state); };
  const int code = runner.Run();
  if (code == 0) PrintRunReport();
  if (state.unknownSong) return 2;
  const bool scriptFailed = state.scriptPlayer && state.scriptPlayer->failed();
  return code != 0 ? code : state.screenshotFailed || scriptFailed ? 1 : 0;
}
