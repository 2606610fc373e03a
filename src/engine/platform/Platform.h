#pragma once
// Platform: what the game may ask of the device — app identity, screen and
// safe area, resolutions, frame rate, quality levels, the haptics switch —
// behind the static facades Screen, Application and QualitySettings.
// Headless runs (and tests) set each value through the Platform service.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/platform/Backend.h"

namespace engine {

// The operating system the build runs on. Builds set it from the compiler
// (Android, Windows, macOS, else Linux); tests may set Platform::runtimePlatform.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android };

constexpr RuntimePlatform BuildRuntimePlatform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

struct Resolution {
  int width = 0, height = 0, refreshRate = 60;
  bool operator==(const Resolution&) const = default;
};

class Platform final : public WorldService {
 public:
  explicit Platform(World& world) : world_(world) {}
  static Platform& Get();  // the current world's

  void AttachBackend(Backend* backend) { backend_ = backend; }
  Backend* backend() const { return backend_; }

  std::string appVersion = "1.0.0";
  std::string appIdentifier = "org.rhythmbattle.game";
  // The install's opaque id (see Application::deviceUniqueIdentifier); a
  // headless run or a test may set it, otherwise it is read or made on the
  // first ask.
  std::string deviceUniqueIdentifier;
  bool isMobile = false;
  RuntimePlatform runtimePlatform = BuildRuntimePlatform();
  int targetFrameRate = 60;
  bool hapticsEnabled = true;
  std::vector<Resolution> resolutions{{540, 960, 60}};
  std::vector<std::string> qualityNames{"Low", "Medium", "High"};
  int qualityLevel = 2;
  // Safe area in screen pixels; empty (zero size) means the whole screen.
  Rect safeArea{};

  Vec2 screenSize() const;
  Rect effectiveSafeArea() const;
  void SetOrientation(ScreenOrientation o);
  ScreenOrientation orientation() const;

 private:
  World& world_;
  Backend* backend_ = nullptr;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;  // without a backend
};

class Screen {
 public:
  static int width();
  static int height();
  static Rect safeArea();
  static ScreenOrientation orientation();
  static void set_orientation(ScreenOrientation o);
  static std::vector<Resolution> resolutions();
  static Resolution currentResolution();
};

class Application {
 public:
  static std::string version();
  static std::string identifier();
  // An opaque id of this install: 32 lower-case hex digits drawn once from
  // the system's random source and kept in the data folder's "device_id"
  // (written atomically), so it survives restarts. A file that does not hold
  // such an id is replaced. Never write it to the log. (Defined in
  // engine_store, with the data folder.)
  static std::string deviceUniqueIdentifier();
  // Start-up: removes the temporaries that a write of "device_id" killed
  // mid-way left in the data folder; the number removed.
  static size_t RemoveStaleDeviceIdTemporaries();
  static bool isMobilePlatform();
  static RuntimePlatform platform();
  static int targetFrameRate();
  static void set_targetFrameRate(int fps);
  static bool isQuitting();
  // Asks the running loop to end after this frame.
  static void Quit();
};

class QualitySettings {
 public:
  static std::vector<std::string> names();
  static int GetQualityLevel();
  static void SetQualityLevel(int level);
};

}  // namespace engine
