#pragma once
// Backend: what the engine needs of the machine it runs on — a clock, the
// events of the frame (touches, keys, app focus, quit), a window or none,
// and frame pacing. Two implementations: HeadlessBackend (virtual clock,
// scripted input, no window) and SdlBackend (a real window).
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

class World;

enum class ScreenOrientation { Portrait, LandscapeLeft };

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool isHeadless() const = 0;
  // Seconds on this backend's clock (virtual or real).
  virtual double Now() const = 0;
  // Moves the frame's events into the world's input system and raises app
  // pause/resume and quit requests.
  virtual void PollEvents(World& world) = 0;
  // Waits (or, headless, advances the virtual clock) until the next frame is
  // due, and returns the length of the frame that just ended in seconds.
  virtual double EndFrame(int targetFrameRate) = 0;
  virtual bool quitRequested() const = 0;
  virtual void RequestQuit() = 0;

  // Screen in pixels; the window's size when there is one.
  virtual Vec2 screenSize() const = 0;
  virtual void SetOrientation(ScreenOrientation orientation) = 0;
  virtual ScreenOrientation orientation() const = 0;

  // Engine modules only: the SDL window to draw into, or nullptr headless.
  virtual SDL_Window* window() const { return nullptr; }
};

}  // namespace engine
