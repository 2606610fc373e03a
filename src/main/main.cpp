// The game executable:
//   game [--headless] [--seconds N] [--scene NAME] [--data-dir DIR] [--screenshot PATH]
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/GameProcessObject.h"
#include "app/scenes/GameScenes.h"
#include "app/scenes/StartupScene.h"
#include "engine/assets/AssetWorker.h"
#include "engine/log/Log.h"
#include "engine/platform/AppRunner.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/store/AppPaths.h"
#include "main/CommandLine.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: game [--headless] [--seconds N] [--scene NAME] [--data-dir DIR] [--screenshot PATH]\n");
}

int UsageError(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  engine::AppOptions options;
  options.title = "Rhythm Battle";
  std::optional<std::string> dataDir;
  std::string screenshot;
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
    } else if (arg == "--scene") {
      options.scene = value();
    } else if (arg == "--data-dir") {
      dataDir = value();
      if (auto refused = CommandLine::CheckDataFolder(*dataDir)) return UsageError(*refused);
    } else if (arg == "--screenshot") {
      screenshot = value();
    } else {
      Usage();
      return 2;
    }
  }

  if (options.scene.empty()) options.scene = StartupScene::kName;
  // "Startup" makes the remote configuration and the play state itself.
  const bool bootsStartup = options.scene == StartupScene::kName;

  engine::AppRunner runner(options);
  if (dataDir) engine::AppPaths::SetPersistentDataPath(*dataDir);
  runner.onStart = [bootsStartup](engine::AppRunner& r) {
    engine::SetUpWorld(r.world(), {.openAudioDevice = !r.headless()});
    RegisterGameScenes();  // registrations belong to this world, so they follow it
    GameProcessObject::Create(!bootsStartup);
  };
  if (runner.headless()) {
    // On the virtual clock a background load must take the same frames on a
    // busy machine as on an idle one, so each frame starts with the jobs
    // handed out before it finished (as the test fixture does).
    runner.beforeFrame = [](engine::AppRunner& r) {
      if (auto* worker = r.world().FindService<engine::AssetWorker>()) worker->WaitIdle();
    };
  }
  bool screenshotFailed = false;
  runner.onStop = [&](engine::AppRunner&) {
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
  return code != 0 ? code : screenshotFailed ? 1 : 0;
}
