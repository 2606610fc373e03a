// The game executable:
//   game [--headless] [--seconds N] [--scene NAME] [--data-dir DIR] [--screenshot PATH]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameProcessObject.h"
#include "app/scenes/GameScenes.h"
#include "app/scenes/StartupScene.h"
#include "engine/log/Log.h"
#include "engine/platform/AppRunner.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/store/AppPaths.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: game [--headless] [--seconds N] [--scene NAME] [--data-dir DIR] [--screenshot PATH]\n");
}

}  // namespace

int main(int argc, char** argv) {
  engine::AppOptions options;
  options.title = "Rhythm Battle";
  std::string dataDir, screenshot;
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
      std::string v = value();
      char* end = nullptr;
      options.seconds = std::strtod(v.c_str(), &end);
      if (v.empty() || *end || options.seconds < 0) {
        std::fprintf(stderr, "game: --seconds takes a number of seconds\n");
        return 2;
      }
    } else if (arg == "--scene") {
      options.scene = value();
    } else if (arg == "--data-dir") {
      dataDir = value();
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
  if (!dataDir.empty()) engine::AppPaths::SetPersistentDataPath(dataDir);
  runner.onStart = [bootsStartup](engine::AppRunner& r) {
    engine::SetUpWorld(r.world(), {.openAudioDevice = !r.headless()});
    RegisterGameScenes();  // registrations belong to this world, so they follow it
    GameProcessObject::Create(!bootsStartup);
  };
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
