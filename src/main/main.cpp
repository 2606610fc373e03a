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

void Usage() {
  std::fprintf(stderr,
               "usage: game [--headless] [--seconds N] [--scene NAME] [--data-dir DIR] [--screenshot PATH]\n"
               "            [--song ID] [--difficulty easy|normal|hard|hell] [--bot-play] [--input-script PATH]\n"
               "            [--developer]\n");
}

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

}  // namespace

int main(int argc, char** argv) {
  engine::AppOptions options;
  options.title = "Rhythm Battle";
  std::optional<std::string> dataDir, inputScriptPath;
  bool secondsGiven = false;
  std::string screenshot, songId;
  std::optional<Difficulty> difficulty;
  bool botPlay = false;
  bool developer = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--seconds") {
      if (auto refused = CommandLine::ParseSeconds(value(), options.seconds)) return UsageError(*refused);
      secondsGiven = true;
    } else if (arg == "--scene") {
      options.scene = value();
    } else if (arg == "--data-dir") {
      dataDir = value();
      if (auto refused = CommandLine::CheckDataFolder(*dataDir)) return UsageError(*refused);
    } else if (arg == "--screenshot") {
      screenshot = value();
    } else if (arg == "--song") {
      songId = value();
    } else if (arg == "--difficulty") {
      const std::string v = value();
      const int index = v == "easy" ? 0 : v == "normal" ? 1 : v == "hard" ? 2 : v == "hell" ? 3 : -1;
      if (index < 0) {
        Usage();
        return 2;
      }
      difficulty = static_cast<Difficulty>(index);
    } else if (arg == "--bot-play") {
      botPlay = true;
    } else if (arg == "--input-script") {
      inputScriptPath = value();
    } else if (arg == "--developer") {
      developer = true;
    } else {
      Usage();
      return 2;
    }
  }

  if (secondsGiven) {
    if (auto refused = CommandLine::CheckRunLength(options.seconds, options.headless)) return UsageError(*refused);
  }

  // A script plays on the virtual clock: in a window its waits and taps
  // would fall on whatever frames the machine gives.
  std::optional<InputScript> script;
  if (inputScriptPath) {
    if (!options.headless) return UsageError("game: --input-script needs --headless");
    std::string refused;
    script = InputScript::Load(*inputScriptPath, &refused);
    if (!script) return UsageError(refused);
  }

  if (options.scene.empty()) options.scene = StartupScene::kName;
  // "Startup" makes the remote configuration and the play state itself.
  const bool bootsStartup = options.scene == StartupScene::kName;

  engine::AppRunner runner(options);
  if (dataDir) engine::AppPaths::SetPersistentDataPath(*dataDir);
  const HeadlessWallClock::Reading wallClock = HeadlessWallClock::Read(engine::AppPaths::persistentDataPath());
  if (wallClock.present && options.headless && !wallClock.time)
    return UsageError("game: wall_clock.txt: unreadable time '" + wallClock.text + "'");
  bool unknownSong = false;
  // Made after the runner so that it goes first: its hooks leave the world.
  std::unique_ptr<InputScriptPlayer> scriptPlayer;
  engine::Subscription heldBotPlay, heldChosenPlay;  // for the run
  runner.onStart = [&](engine::AppRunner& r) {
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
    if (r.headless() && botPlay && screenshot.empty() && !script) engine::Renderer::Get().drawEnabled = false;
    if (script) scriptPlayer = std::make_unique<InputScriptPlayer>(r.world(), std::move(*script));
    // The world has just put every tunable back to its default, and the
    // first scene is still to come.
    if (developer) {
      GameConstants::isDeveloperMode = true;
      DebugList::Instance();
    }
    RegisterGameScenes();  // registrations belong to this world, so they follow it
    GameProcessObject::Create(!bootsStartup);
    if (bootsStartup && botPlay) heldBotPlay = BootPlayState::HoldBotPlay();
    LevelController* level = bootsStartup ? nullptr : LevelController::ins.get();
    if (!level) return;
    heldChosenPlay = HoldChosenPlay(BootPlayState::SongFor(options.scene, songId), difficulty);
    if (!BootPlayState::Apply(*level, options.scene, songId, difficulty.value_or(Difficulty::normal), botPlay)) {
      std::fprintf(stderr, "game: --song %s is not in the catalogue\n", songId.c_str());
      Usage();
      unknownSong = true;
      engine::Application::Quit();
    }
  };
  if (runner.headless()) {
    // On the virtual clock a background load must take the same frames on a
    // busy machine as on an idle one, so each frame starts with the jobs
    // handed out before it finished (as the test fixture does).
    runner.beforeFrame = [](engine::AppRunner& r) { engine::WaitForBackgroundWork(r.world()); };
  }
  bool screenshotFailed = false;
  runner.onStop = [&](engine::AppRunner&) {
    if (scriptPlayer) scriptPlayer->Finish();
    if (screenshot.empty()) return;
    std::string error;
    if (engine::Renderer::Get().Screenshot(screenshot, &error)) {
      engine::Log::Info("screenshot written to " + screenshot);
    } else {
      engine::Log::Error("screenshot failed: " + error);
      screenshotFailed = true;
    }
  };
  int code = runner.Run();
  if (code == 0) {
    if (std::optional<std::string> match = RunReport::MatchLine()) std::printf("%s\n", match->c_str());
    if (std::optional<std::string> play = RunReport::PlayLine()) std::printf("%s\n", play->c_str());
    if (std::optional<std::string> result = RunReport::ResultLine()) std::printf("%s\n", result->c_str());
    if (std::optional<std::string> selection = RunReport::SelectionLine()) std::printf("%s\n", selection->c_str());
    if (std::optional<std::string> cosmetics = RunReport::CosmeticsLine()) std::printf("%s\n", cosmetics->c_str());
    if (std::optional<std::string> ads = RunReport::AdsLine()) std::printf("%s\n", ads->c_str());
    if (std::optional<std::string> challenge = RunReport::ChallengeLine()) std::printf("%s\n", challenge->c_str());
    if (std::optional<std::string> remote = RunReport::RemoteLine()) std::printf("%s\n", remote->c_str());
  }
  if (unknownSong) return 2;
  const bool scriptFailed = scriptPlayer && scriptPlayer->failed();
  return code != 0 ? code : screenshotFailed || scriptFailed ? 1 : 0;
}
