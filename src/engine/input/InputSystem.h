#pragma once
// InputSystem: the per-world input state behind Input. Backends (or test
// scripts) push raw events; at the start of each frame the system turns them
// into that frame's touches and key transitions.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

class InputSystem final : public WorldService {
 public:
  explicit InputSystem(World& world);
  ~InputSystem() override;

  // Raw events, in the order they happened. Positions are screen pixels, origin bottom-left.
  void PushTouch(int fingerId, TouchPhase phase, Vec2 position, double timestamp);
  void PushKey(KeyCode key, bool down, double timestamp);
  void PushMouseButton(int button, bool down, Vec2 position, double timestamp);
  void PushMouseMove(Vec2 position, double timestamp);
  // Typed text (UTF-8), as the platform's text input reports it. What is
  // pushed between two frames is that frame's inputString, up to
  // kMaxTextPerFrame bytes (the rest of a longer burst is dropped).
  void PushText(std::string_view utf8);
  static constexpr size_t kMaxTextPerFrame = 256;

  // A device with a touch screen reports touches itself; otherwise the left
  // mouse button is touch 0.
  void set_touchSupported(bool value) { touchSupported_ = value; }
  bool touchSupported() const { return touchSupported_; }
  bool multiTouchEnabled = true;

  // Frame view (valid after the frame's FrameStart).
  const std::vector<Touch>& touches() const { return touches_; }
  bool key(KeyCode k) const { return keys_[Index(k)]; }
  bool keyDown(KeyCode k) const { return keysDown_[Index(k)]; }
  bool keyUp(KeyCode k) const { return keysUp_[Index(k)]; }
  bool mouse(int b) const { return b >= 0 && b < 3 && mouse_[b]; }
  bool mouseDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
  bool mouseUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }
  Vec2 mousePosition() const { return mousePosition_; }
  const std::string& inputString() const { return inputString_; }
  bool anyKeyDown() const;

  // Builds this frame's view from the events pushed since the last frame.
  void BeginFrame();

 private:
  static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
  struct Event {
    enum class Kind { Touch, Key, MouseButton, MouseMove } kind;
    int id;  // finger, key or button
    bool down;
    TouchPhase phase;
    Vec2 position;
    double timestamp;
  };
  void ApplyTouch(int fingerId, TouchPhase phase, Vec2 position, double timestamp);
  static bool Settled(const std::vector<int>& ids, int id);

  World& world_;
  Subscription hook_;
  bool touchSupported_ = false;
  // Every list below is kept across frames and cleared, never freed, so a
  // frame of touches allocates nothing once they have grown to the most
  // fingers seen.
  std::vector<Event> pending_;
  std::vector<Event> later_;     // events held for the next frame while building one
  std::vector<Touch> active_;    // touches still down, by ascending finger id
  std::vector<int> settledFingers_, settledKeys_;
  std::vector<Touch> touches_;
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  std::array<bool, kKeys> keys_{}, keysDown_{}, keysUp_{};
  std::array<bool, 3> settledButtons_{};
  std::array<bool, 3> mouse_{}, mouseDown_{}, mouseUp_{};
  Vec2 mousePosition_;
  std::string pendingText_, inputString_;
};

}  // namespace engine
