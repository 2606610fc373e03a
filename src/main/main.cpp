// The game executable: game [--headless] [--seconds N] [--scene NAME] [--data-dir DIR]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/AppRunner.h"
#include "engine/platform/SmokeScene.h"
#include "engine/store/AppPaths.h"

namespace {

void Usage() {
  std::fprintf(stderr, "usage: game [--headless] [--seconds N] [--scene NAME] [--data-dir DIR]\n");
}

}  // namespace

int main(int argc, char** argv) {
  engine::AppOptions options;
  options.title = "Rhythm Battle";
  std::string dataDir;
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
      char* end = nullptr;
      std::string v = value();
      options.seconds = std::strtod(v.c_str(), &end);
      if (!end || *end || options.seconds < 0) {
        std::fprintf(stderr, "game: --seconds takes a number of seconds\n");
        return 2;
      }
    } else if (arg == "--scene") {
      options.scene = value();
    } else if (arg == "--data-dir") {
      dataDir = value();
    } else {
      Usage();
      return 2;
    }
  }

  engine::RegisterSmokeScene();
  if (options.scene.empty()) options.scene = engine::kSmokeSceneName;

  engine::AppRunner runner(options);
  if (!dataDir.empty()) engine::AppPaths::SetPersistentDataPath(dataDir);
  return runner.Run();
}
