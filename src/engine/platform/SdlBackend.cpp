/*
 * Connects the engine to an SDL window: PollEvents drains SDL's queue into the input system and
 * turns focus and lifecycle events into pause changes, while EndFrame sleeps off the rest of the
 * frame and measures it. Positions are converted to a bottom-left origin and event stamps to this
 * backend's clock before they are pushed. A failed constructor leaves the window null, which ok(),
 * screenSize and the destructor all test.
 */
#include "engine/platform/SdlBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

KeyCode MapKey(SDL_Keycode k) {
  // Relies on both enums listing the letters consecutively: SDLK_c is 2 past SDLK_a, so it maps to
  // KeyCode::A + 2. The digits and function keys work the same way.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;  // the platform back key is Escape
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    // PollEvents drops None, so unmapped keys never reach the input system.
    default: return KeyCode::None;
  }
}

}  // namespace

SdlBackend::SdlBackend(const std::string& title, Vec2 portraitSize) : portrait_(portraitSize) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("SDL video init failed: ") + SDL_GetError();
    return;
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
  // Makes Android's back button arrive as the key event SDLK_AC_BACK, which MapKey handles,
  // instead of leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(portrait_.x), static_cast<int>(portrait_.y), SDL_WINDOW_SHOWN);
  if (!window_) {
    error_ = std::string("SDL window creation failed: ") + SDL_GetError();
    // Released here because the destructor does so only when a window exists.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

SdlBackend::~SdlBackend() {
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

Vec2 SdlBackend::screenSize() const {
  if (!window_) return portrait_;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

void SdlBackend::SetOrientation(ScreenOrientation o) {
  // Repeating the current orientation leaves the window's size alone.
  if (o == orientation_) return;
  orientation_ = o;
  if (!window_) return;
  Vec2 size = o == ScreenOrientation::Portrait ? portrait_ : Vec2{portrait_.y, portrait_.x};
  SDL_SetWindowSize(window_, static_cast<int>(size.x), static_cast<int>(size.y));
}

double SdlBackend::EventTime(uint32_t sdlTimestampMs) const {
  // SDL stamps events in milliseconds since its start; map onto our clock.
  double ageSeconds = (static_cast<double>(SDL_GetTicks()) - sdlTimestampMs) / 1000.0;
  // With ticks at 5000 and a stamp of 4980, the event is 0.02 s old, so at clock time 12.5 it is
  // dated 12.48. The max keeps a stamp ahead of the tick count from landing in the future.
  return Now() - std::max(0.0, ageSeconds);
}

void SdlBackend::PollEvents(World& world) {
  auto& input = world.Service<InputSystem>();
  input.set_touchSupported(SDL_GetNumTouchDevices() > 0);
  Vec2 size = screenSize();
  // SDL counts y down from the top: in a window 960 high, y = 100 becomes 860.
  auto toScreen = [&](int x, int y) { return Vec2{static_cast<float>(x), size.y - static_cast<float>(y)}; };
  auto setPaused = [&](bool paused) {
    // One switch away can raise several events, such as focus lost and then minimized; only a real
    // change of state is passed on.
    if (paused == paused_) return;
    paused_ = paused;
    world.SendApplicationPause(paused);
  };

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        setPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        setPaused(false);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) setPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) setPaused(false);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A held key repeats its down event; only the first press is pushed.
        if (e.key.repeat) break;
        KeyCode k = MapKey(e.key.keysym.sym);
        if (k != KeyCode::None) input.PushKey(k, e.type == SDL_KEYDOWN, EventTime(e.key.timestamp));
        break;
      }
      case SDL_TEXTINPUT:
        input.PushText(e.text.text);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Skips mouse events that SDL synthesises from touches, which would otherwise count the
        // same finger twice.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // Left is 0 and right is 1; the middle button and any extra ones all become 2.
        int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        input.PushMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, toScreen(e.button.x, e.button.y),
                              EventTime(e.button.timestamp));
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.PushMouseMove(toScreen(e.motion.x, e.motion.y), EventTime(e.motion.timestamp));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        // Finger coordinates are fractions of the window, so (0.25, 0.25) at 540x960 becomes (135,
        // 720).
        Vec2 pos{e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y};
        input.PushTouch(static_cast<int>(e.tfinger.fingerId), phase, pos, EventTime(e.tfinger.timestamp));
        break;
      }
      default:
        break;
    }
  }
}

double SdlBackend::EndFrame(int targetFrameRate) {
  // Vsync (in the renderer) paces most displays; this caps the rest.
  if (targetFrameRate > 0) {
    double due = lastFrameEnd_ + 1.0 / targetFrameRate;
    double wait = due - Now();
    // At 60 fps, with the last frame ended at 2.000 and the clock at 2.006, about 10.7 ms remain
    // and the cast sleeps 10. Remainders of half a millisecond or less are not slept.
    if (wait > 0.0005) SDL_Delay(static_cast<uint32_t>(wait * 1000));
  }
  double now = Now();
  // Zero marks that no frame has ended yet, so the first one reports the nominal length; later
  // ones report the measured time, sleep included.
  double frame = lastFrameEnd_ == 0 ? 1.0 / std::max(targetFrameRate, 1) : now - lastFrameEnd_;
  lastFrameEnd_ = now;
  return frame;
}

}  // namespace engine
