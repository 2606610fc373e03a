#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {
InputSystem* System() {
  World* w = World::Current();
  return w ? &w->Service<InputSystem>() : nullptr;
}
}  // namespace

int Input::touchCount() {
  auto* s = System();
  return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
  auto* s = System();
  if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return Touch{};
  return s->touches()[index];
}

const std::vector<Touch>& Input::touches() {
  static const std::vector<Touch> none;
  auto* s = System();
  return s ? s->touches() : none;
}

bool Input::touchSupported() { auto* s = System(); return s && s->touchSupported(); }
bool Input::multiTouchEnabled() { auto* s = System(); return s && s->multiTouchEnabled; }
void Input::set_multiTouchEnabled(bool value) {
  if (auto* s = System()) s->multiTouchEnabled = value;
}
bool Input::GetKey(KeyCode key) { auto* s = System(); return s && s->key(key); }
bool Input::GetKeyDown(KeyCode key) { auto* s = System(); return s && s->keyDown(key); }
bool Input::GetKeyUp(KeyCode key) { auto* s = System(); return s && s->keyUp(key); }
bool Input::GetMouseButton(int b) { auto* s = System(); return s && s->mouse(b); }
bool Input::GetMouseButtonDown(int b) { auto* s = System(); return s && s->mouseDown(b); }
bool Input::GetMouseButtonUp(int b) { auto* s = System(); return s && s->mouseUp(b); }
Vec2 Input::mousePosition() { auto* s = System(); return s ? s->mousePosition() : Vec2{}; }
bool Input::anyKeyDown() { auto* s = System(); return s && s->anyKeyDown(); }
const std::string& Input::inputString() {
  static const std::string none;
  auto* s = System();
  return s ? s->inputString() : none;
}

}  // namespace engine
