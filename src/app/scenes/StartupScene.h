#pragma once
// StartupScene: the boot scene "Startup", the first scene the game runs. Its
// builder turns the screen to portrait and makes, in this order:
//   1. GameAssetManager (kept), installing the bundle "startup_common" and
//      the discrete images "logo.png" and "splash.png";
//   2. RemoteConfig (kept; the first instance of the process wins);
//   3. LevelController (kept; the first instance wins), over the built-in
//      main and event catalogues;
//   4. AdsManager (kept; the first instance wins);
//   5. SoundManager (kept; the first instance wins), so the stored "Sound"
//      switch holds before the first music of the run plays;
//   6. the loader canvas: LoadingSceneTransition with its header label and
//      ProgressBar, loading "Home" when done, asset packs off.
// The process-lived services that no scene carries (the backend client and
// the catalogue download) stay with GameProcessObject.
class StartupScene {
 public:
  StartupScene() = delete;

  static constexpr const char* kName = "Startup";
  static constexpr const char* kNextScene = "Home";
  static constexpr const char* kInstallTimeBundle = "startup_common";
  static constexpr const char* kLogoImage = "logo.png";
  static constexpr const char* kSplashImage = "splash.png";

  // Makes the scene's objects (the registered builder).
  static void Build();
};

// Registers "Startup" with its builder.
void RegisterStartupScene();
