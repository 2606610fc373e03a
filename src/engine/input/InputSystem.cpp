#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

InputSystem::InputSystem(World& world) : world_(world) {
  hook_ = world_.AddStageHook(FrameStage::FrameStart, [this] { BeginFrame(); }, -100);
}

InputSystem::~InputSystem() { hook_.reset(); }

void InputSystem::PushTouch(int fingerId, TouchPhase phase, Vec2 position, double timestamp) {
  pending_.push_back({Event::Kind::Touch, fingerId, phase == TouchPhase::Began, phase, position, timestamp});
}

void InputSystem::PushKey(KeyCode key, bool down, double timestamp) {
  pending_.push_back({Event::Kind::Key, static_cast<int>(key), down, TouchPhase::Began, {}, timestamp});
}

void InputSystem::PushMouseButton(int button, bool down, Vec2 position, double timestamp) {
  pending_.push_back({Event::Kind::MouseButton, button, down, TouchPhase::Began, position, timestamp});
}

void InputSystem::PushMouseMove(Vec2 position, double timestamp) {
  pending_.push_back({Event::Kind::MouseMove, 0, false, TouchPhase::Moved, position, timestamp});
}

bool InputSystem::anyKeyDown() const {
  for (bool k : keysDown_)
    if (k) return true;
  return mouseDown_[0] || mouseDown_[1] || mouseDown_[2];
}

bool InputSystem::Settled(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void InputSystem::ApplyTouch(int fingerId, TouchPhase phase, Vec2 position, double timestamp) {
  auto it = std::lower_bound(active_.begin(), active_.end(), fingerId,
                             [](const Touch& t, int id) { return t.fingerId < id; });
  const bool known = it != active_.end() && it->fingerId == fingerId;
  if (phase == TouchPhase::Began) {
    Touch t;
    t.fingerId = fingerId;
    t.position = position;
    t.phase = TouchPhase::Began;
    t.timestamp = timestamp;
    if (known) {
      *it = t;
    } else {
      active_.insert(it, t);
    }
    return;
  }
  if (!known) return;  // a move or end for a finger that never began
  Touch& t = *it;
  t.deltaPosition += position - t.position;
  t.position = position;
  t.timestamp = timestamp;
  if (phase == TouchPhase::Moved) {
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
  } else {
    t.phase = phase;  // Ended or Canceled
  }
}

void InputSystem::PushText(std::string_view utf8) {
  size_t room = kMaxTextPerFrame - std::min(kMaxTextPerFrame, pendingText_.size());
  if (utf8.size() > room) {
    // Cut at a code point's first byte, so the frame's text stays valid UTF-8.
    size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
    utf8 = utf8.substr(0, cut);
  }
  pendingText_.append(utf8);
}

void InputSystem::BeginFrame() {
  inputString_.swap(pendingText_);
  pendingText_.clear();
  // Touches that ended last frame are gone; the rest start as stationary.
  std::erase_if(active_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : active_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  keysDown_.fill(false);
  keysUp_.fill(false);
  mouseDown_.fill(false);
  mouseUp_.fill(false);

  // A finger shows one begin or end per frame: a tap that began and ended
  // between two frames is seen as Began in one frame and Ended in the next.
  settledFingers_.clear();
  settledKeys_.clear();
  settledButtons_.fill(false);
  later_.clear();
  for (const Event& e : pending_) {
    switch (e.kind) {
      case Event::Kind::Touch: {
        if (Settled(settledFingers_, e.id)) {
          later_.push_back(e);
          break;
        }
        ApplyTouch(e.id, e.phase, e.position, e.timestamp);
        if (e.phase != TouchPhase::Moved) settledFingers_.push_back(e.id);
        break;
      }
      case Event::Kind::Key: {
        if (Settled(settledKeys_, e.id)) {
          later_.push_back(e);
          break;
        }
        size_t k = static_cast<size_t>(e.id);
        if (k >= kKeys) break;
        if (e.down && !keys_[k]) keysDown_[k] = true;
        if (!e.down && keys_[k]) keysUp_[k] = true;
        keys_[k] = e.down;
        settledKeys_.push_back(e.id);
        break;
      }
      case Event::Kind::MouseButton: {
        if (e.id < 0 || e.id >= 3) break;
        if (settledButtons_[e.id]) {
          later_.push_back(e);
          break;
        }
        if (e.down && !mouse_[e.id]) mouseDown_[e.id] = true;
        if (!e.down && mouse_[e.id]) mouseUp_[e.id] = true;
        mouse_[e.id] = e.down;
        mousePosition_ = e.position;
        settledButtons_[e.id] = true;
        if (!touchSupported_ && e.id == 0) {
          ApplyTouch(0, e.down ? TouchPhase::Began : TouchPhase::Ended, e.position, e.timestamp);
          settledFingers_.push_back(0);
        }
        break;
      }
      case Event::Kind::MouseMove:
        if (settledButtons_[0] && !touchSupported_ && !mouse_[0]) {
          later_.push_back(e);  // keep order relative to a press later in the batch
          break;
        }
        mousePosition_ = e.position;
        if (!touchSupported_ && mouse_[0]) ApplyTouch(0, TouchPhase::Moved, e.position, e.timestamp);
        break;
    }
  }
  pending_.swap(later_);  // both keep their storage

  touches_.clear();
  for (const Touch& t : active_) {
    if (!multiTouchEnabled && !touches_.empty()) break;
    touches_.push_back(t);
  }
}

}  // namespace engine
