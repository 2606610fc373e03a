/*
 * Turns script lines into touches, keys and direct engine calls, driven by two world hooks: one at
 * frame start ahead of the input system, one at end of frame. The frame-start hook first moves and
 * releases what earlier frames put down, then passes lines to Run until one returns false; that
 * line is tried again next frame. Handlers share the finger list, and frame_ keeps a tap's press
 * and its release in different frames. Shots are only queued by their line and written by the
 * end-of-frame hook. Finish has to be called when the run ends, or a line still waiting goes
 * unreported.
 */
#include "devtools/InputScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "devtools/ScriptMusicClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fx/Collider.h"
#include "engine/fx/Physics.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequestService.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/DebugConsole.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "util/RandomUtil.h"

namespace {

// Before the input system turns the pushed events into the frame's touches.
constexpr int kBeforeInputOrder = -200;
// Times written as decimals meet float clocks: a reading this close counts.
constexpr double kTimeSlack = 1e-6;

std::string LinePrefix(int line) { return "input script: line " + std::to_string(line) + ": "; }

// A screen coordinate as a message shows it: whole pixels plainly, else to a tenth.
std::string Pixels(float value) {
  char text[32];
  const float whole = std::round(value);
  // Below 0.05 one decimal would show nothing useful, so 12.97 prints as "13" while 12.5, half a
  // pixel from its rounded value, prints as "12.5".
  if (std::fabs(value - whole) < 0.05f) {
    std::snprintf(text, sizeof text, "%.0f", whole);
  } else {
    std::snprintf(text, sizeof text, "%.1f", value);
  }
  return text;
}

// What the engine's routing gives a touch at `screen`: the top-most UI
// raycast target, else the nearest 2D collider's object.
const engine::GameObject* TouchTakerAt(engine::World& world, engine::Vec2 screen) {
  const engine::RaycastResult ui = world.Service<engine::EventSystem>().Raycast(screen);
  // UI wins outright: a collider is asked only when no UI element takes the point.
  if (ui.isValid()) return ui.gameObject.get();
  const engine::Collider2D* collider = engine::Physics2D::RaycastScreenPoint(screen);
  return collider ? collider->gameObject() : nullptr;
}

// The centre of `object`'s rectangle on the screen, while it covers pixels.
std::optional<engine::Vec2> CentreOnScreen(const engine::GameObject* object) {
  if (!object) return std::nullopt;
  const engine::Rect rect = engine::RectTransformUtility::ScreenRect(object->rectTransform());
  // An empty rectangle has no centre worth tapping; the empty result makes `press` and `drag` wait
  // until layout gives the object a size.
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  return rect.center();
}

}  // namespace

InputScriptPlayer::InputScriptPlayer(engine::World& world, InputScript script)
    : world_(world), script_(std::move(script)) {
  // seed() reads script_, not the parameter, which has been moved from by now.
  RandomUtil::Seed(seed());
  world_.Service<engine::Platform>().isMobile = true;
  world_.Service<engine::InputSystem>().set_touchSupported(true);
  beforeInputHook_ =
      world_.AddStageHook(engine::FrameStage::FrameStart, [this] { BeforeInput(); }, kBeforeInputOrder);
  afterDrawHook_ = world_.AddStageHook(engine::FrameStage::EndOfFrame, [this] { AfterDraw(); });
  // The list is filled before the sink is added and never changes size afterwards, so the sink
  // only touches counts. A text used by two lines gets two entries that count alike, and LogCount
  // reads the first.
  for (const InputScript::Step& step : script_.steps())
    if (IsLogWait(step))
      awaitedLogs_.emplace_back(step.text, 0);
  if (!awaitedLogs_.empty())
    logSink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
      // The lock guards against LogCount reading on another thread. A log line adds one to a
      // text's count however often it contains that text.
      std::lock_guard<std::mutex> hold(awaitedLogsLock_);
      for (auto& [text, count] : awaitedLogs_)
        if (line.text.find(text) != std::string::npos) ++count;
    });
}

InputScriptPlayer::~InputScriptPlayer() {
  // The sink and both hooks capture `this`, so they are detached before the members they use are
  // destroyed. logSink_ is still 0 when no line of the script waits for a log.
  if (logSink_ != 0) engine::Log::RemoveSink(logSink_);
  beforeInputHook_.reset();
  afterDrawHook_.reset();
}

// Lines left behind a `quit` are not reported, and neither is anything after a missed tap, which
// sets quit_ too and has logged its own error. The done() test also keeps next_ a valid index
// below.
void InputScriptPlayer::Finish() {
  // A line that does not wait has run in the frame it came to, so the line
  // left at the end is one that waits.
  if (quit_ || done()) return;
  incomplete_ = true;
  engine::Log::Error("input script: line " + std::to_string(script_.steps()[next_].line) + " never completed");
}

// Script durations run on unscaled time, so a changed time scale does not stretch a wait or a
// hold.
double InputScriptPlayer::Now() const { return world_.time().unscaledTime; }

// Stamps the pushed input events, from the backend's clock when there is one. It is a different
// clock from Now(), so the two must not be subtracted from each other.
double InputScriptPlayer::Timestamp() const {
  const engine::Backend* backend = world_.Service<engine::Platform>().backend();
  return backend ? backend->Now() : world_.time().realtimeSinceStartup;
}

void InputScriptPlayer::BeforeInput() {
  // Counted up before anything else, so a finger or key stamped with frame_ was put down in this
  // very frame and older stamps belong to earlier ones.
  ++frame_;
  LogSceneChange();
  // Moves come before releases because ReleaseDueFingers lifts a finger at its stored position: a
  // drag has to be brought to its end point first.
  MoveDraggingFingers();
  SlideHeldFinger();
  ReleaseDueFingers();
  ReleaseBackKey();
  while (!quit_ && !done()) {
    const InputScript::Step& step = script_.steps()[next_];
    // The start time is taken on the first try only and kept over retries. A following wait starts
    // at the frame that ended the last one, so overshoot adds up: with 0.04 s frames, two waits of
    // 0.1 s end at 0.12 and 0.24.
    if (!waiting_) {
      waiting_ = true;
      waitSince_ = Now();
    }
    if (!Run(step)) return;
    waiting_ = false;
    ++next_;
  }
}

void InputScriptPlayer::AfterDraw() {
  // A line waiting for a log line mostly waits for an answer from the
  // network: the next frame comes when the network has news (or after 10 ms),
  // so virtual time does not race ahead of a slow answer and end what the
  // script means to press next (an intro, a toast).
  if (!quit_ && !done() && IsLogWait(script_.steps()[next_]))
    world_.Service<engine::WebRequestService>().WaitForActivity(kLongestNetworkWait);
  // quit_ is not tested here, so a `shot` in the same frame as a `quit` is still written.
  for (const Shot& shot : shots_) {
    std::string error;
    if (engine::Renderer::Get().Screenshot(shot.file, &error)) {
      engine::Log::Info("input script: shot written to " + shot.file);
    } else {
      engine::Log::Error(LinePrefix(shot.line) + "shot " + shot.file + " failed: " + error);
      shotFailed_ = true;
    }
  }
  // Failed shots are dropped as well; none is tried again in the next frame.
  shots_.clear();
}

// True means the line is finished, even if it logged an error; false means it is called again next
// frame. A handler that returns false must therefore be repeatable, or remember what it has done,
// as Background and WaitNextLog do.
bool InputScriptPlayer::Run(const InputScript::Step& step) {
  using Command = InputScript::Command;
  switch (step.command) {
    case Command::Music: {
      GameController* game = GameController::THIS.get();
      // Without a running game the line keeps waiting rather than failing.
      return game && game->isPlaying() &&
             ScriptMusicClock::TimeJudgedThisFrame(world_, *game) >= step.seconds - kTimeSlack;
    }
    case Command::Wait:
      return Now() - waitSince_ >= step.seconds - kTimeSlack;
    case Command::WaitFor:
      return engine::Find(step.text) != nullptr;
    case Command::Tap:
      return Tap(step, 0);
    case Command::Hold:
      return Tap(step, step.seconds);
    case Command::Press:
      return Press(step);
    case Command::TapAt:
      return TapAt(step);
    case Command::Scene:
      return engine::SceneManager::activeSceneName() == step.text;
    case Command::Drag:
      return Drag(step);
    case Command::WaitLog:
      // Counts from the player's creation, so a matching log line written before this script line
      // began lets it pass at once.
      return LogCount(step.text) > 0;
    case Command::WaitNextLog:
      return WaitNextLog(step);
    case Command::Background:
      return Background(step);
    case Command::Shot:
      // Later lines that run in this frame do so before the picture is taken.
      shots_.push_back({step.line, step.text});
      return true;
    case Command::Type:
      return Type(step);
    case Command::LogText:
      return LogText(step);
    case Command::Choose:
      return Choose(step);
    case Command::TapObject:
      return TapObject(step);
    case Command::PressText:
      return PressText(step);
    case Command::LogActive:
      return LogActive(step);
    case Command::Key:
      return PressBackKey();
    case Command::KeyDown:
    case Command::KeyUp:
      world_.Service<engine::InputSystem>().PushKey(step.key, step.command == Command::KeyDown, Timestamp());
      return true;
    case Command::Console:
      engine::DebugConsole::Run(step.text);
      return true;
    case Command::Down:
      HeldFingerDown(step);
      return true;
    case Command::Move:
      HeldFingerMove(step);
      return true;
    case Command::Up:
      HeldFingerUp();
      return true;
    case Command::Quit:
      quit_ = true;
      engine::Application::Quit();
      return true;
  }
  return true;
}

bool InputScriptPlayer::PressBackKey() {
  // A press still down from the line before waits for its release, so every
  // line is a press of its own.
  if (backKeyDown_) return false;
  world_.Service<engine::InputSystem>().PushKey(engine::KeyCode::Escape, true, Timestamp());
  backKeyDown_ = true;
  backKeyFrame_ = frame_;
  return true;
}

void InputScriptPlayer::ReleaseBackKey() {
  // Runs before the frame's lines, so a key pressed in frame 7 goes up at the start of frame 8,
  // and a `key` line waiting for that can press again in frame 8.
  if (!backKeyDown_ || backKeyFrame_ == frame_) return;
  world_.Service<engine::InputSystem>().PushKey(engine::KeyCode::Escape, false, Timestamp());
  backKeyDown_ = false;
}

int InputScriptPlayer::LogCount(const std::string& awaited) const {
  // Nothing may be logged while this is held: the sink takes the same mutex on the writing thread,
  // and std::mutex cannot be locked twice by one thread.
  std::lock_guard<std::mutex> hold(awaitedLogsLock_);
  for (const auto& [text, count] : awaitedLogs_)
    if (text == awaited) return count;
  return 0;
}

// The lines written before this one began (an earlier toast of the same
// text, say) do not count: the count is taken in the frame the line starts.
bool InputScriptPlayer::WaitNextLog(const InputScript::Step& step) {
  const int count = LogCount(step.text);
  // With 2 matches so far, 2 is stored and the line waits for a third. The value -1 means no count
  // taken yet, and it is restored on success so the next such line takes its own.
  if (logCountAtStart_ < 0) logCountAtStart_ = count;
  if (count <= logCountAtStart_) return false;
  logCountAtStart_ = -1;
  return true;
}

bool InputScriptPlayer::Background(const InputScript::Step& step) {
  // The flag lets the pause go out once although the line is called every frame. With 0 seconds,
  // pause and resume are both sent in this one call.
  if (!inBackground_) {
    inBackground_ = true;
    world_.SendApplicationPause(true);
  }
  if (Now() - waitSince_ < step.seconds - kTimeSlack) return false;
  inBackground_ = false;
  world_.SendApplicationPause(false);
  return true;
}

// The x comes from the lane point and the y from the tap area, joined into one world point before
// projection. step.lane is used as an index without a check here, so the script has to supply a
// valid one.
bool InputScriptPlayer::Tap(const InputScript::Step& step, double holdSeconds) {
  GameController* game = GameController::THIS.get();
  const engine::Camera* camera = game ? game->mainCamera.get() : nullptr;
  const engine::Transform* lane =
      game ? game->GetDefaultBoxPos(step.top, false)[static_cast<size_t>(step.lane)].get() : nullptr;
  const engine::Transform* tapArea = game ? (step.top ? game->tTapArea2 : game->tTapArea).get() : nullptr;
  if (!camera || !lane || !tapArea) {
    engine::Log::Error(LinePrefix(step.line) + "no game controller with a camera, lane points and a tap area to tap");
    return true;
  }
  const engine::Vec3 screen = camera->WorldToScreenPoint({lane->position().x, tapArea->position().y, 0});
  TouchDown({screen.x, screen.y}, holdSeconds);
  return true;
}

bool InputScriptPlayer::Press(const InputScript::Step& step) {
  const engine::GameObject* object = engine::Find(step.text);
  const engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
  // Returning false waits: the button may still appear, become interactable or gain a size in a
  // later frame.
  if (!button || !button->IsInteractable()) return false;
  const std::optional<engine::Vec2> centre = CentreOnScreen(object);
  if (!centre) return false;
  // When the check fails, Reaches has already set quit_, so returning true merely closes the line
  // and no further one runs.
  if (Reaches(step, *centre)) TouchDown(*centre, 0);
  return true;
}

bool InputScriptPlayer::TapObject(const InputScript::Step& step) {
  const engine::GameObject* object = engine::Find(step.text);
  const engine::Camera* camera = engine::Camera::main();
  if (!object || !camera) return false;
  // No size or component is required here, unlike `press`; whether the point can be touched at all
  // is left to Reaches.
  const engine::Vec3 world = camera->WorldToScreenPoint(object->transform()->position());
  const engine::Vec2 screen{world.x, world.y};
  if (Reaches(step, screen)) TouchDown(screen, 0);
  return true;
}

bool InputScriptPlayer::PressText(const InputScript::Step& step) {
  const engine::GameObject* root = engine::Find(step.text);
  const engine::Camera* camera = engine::Camera::main();
  if (!root || !camera) return false;
  for (const engine::Text* label : root->GetComponentsInChildren<engine::Text>(false)) {
    const auto* collider = label->gameObject()->GetComponent<engine::BoxCollider2D>();
    // The text has to match in full, and the collider has to sit on the label's own object and be
    // enabled.
    if (label->text != step.typed || !collider || !collider->enabled()) continue;
    const engine::Vec3 world = camera->WorldToScreenPoint(collider->bounds().center);
    const engine::Vec2 screen{world.x, world.y};
    // The label's object is passed as the target. Without it the check would use the root at the
    // line's path, and a tap landing on a sibling label would pass.
    if (Reaches(step, screen, label->gameObject())) TouchDown(screen, 0);
    return true;
  }
  return false;
}

bool InputScriptPlayer::TapAt(const InputScript::Step& step) {
  const engine::Vec2 screen{static_cast<float>(step.x), static_cast<float>(step.y)};
  // A path is checked at once, not waited for: if nothing is found there, Reaches fails the line.
  if (step.text.empty() || Reaches(step, screen)) TouchDown(screen, 0);
  return true;
}

bool InputScriptPlayer::Reaches(const InputScript::Step& step, engine::Vec2 screen,
                                const engine::GameObject* target) {
  if (!target) target = engine::Find(step.text);
  const engine::GameObject* taker = TouchTakerAt(world_, screen);
  // The taker may lie below the target, such as a label inside a button, but a parent or an
  // overlay taking the touch is a miss.
  if (taker && target && taker->transform()->IsChildOf(target->transform())) return true;
  engine::Log::Error(LinePrefix(step.line) + std::string(InputScript::NameOf(step.command)) + " " + step.text +
                     ": the tap at (" + Pixels(screen.x) + ", " + Pixels(screen.y) + ") lands on " +
                     (taker ? engine::ObjectPath(*taker) : std::string("nothing")));
  // missed_ makes failed() true, while quit_ stops the line loop and keeps Finish from reporting a
  // second error.
  missed_ = true;
  quit_ = true;
  engine::Application::Quit();
  return false;
}

bool InputScriptPlayer::Drag(const InputScript::Step& step) {
  const std::optional<engine::Vec2> centre = CentreOnScreen(engine::Find(step.text));
  if (!centre) return false;
  // The line's x and y are an offset from the centre here, not a screen point as in `tap-at`.
  TouchDown(*centre, step.seconds, {static_cast<float>(step.x), static_cast<float>(step.y)});
  return true;
}

bool InputScriptPlayer::Type(const InputScript::Step& step) {
  const engine::GameObject* object = engine::Find(step.text);
  engine::InputField* field = object ? object->GetComponent<engine::InputField>() : nullptr;
  if (!field || !field->IsInteractable()) return false;
  // The text is set on the field directly; no touch or key event is pushed.
  field->set_text(step.typed);
  return true;
}

bool InputScriptPlayer::LogText(const InputScript::Step& step) {
  const engine::GameObject* object = engine::Find(step.text);
  if (!object) return false;
  std::string text;
  // An input field is preferred when the object carries both components. An object with neither
  // keeps the line waiting.
  if (const auto* field = object->GetComponent<engine::InputField>()) {
    text = field->text();
  } else if (const auto* label = object->GetComponent<engine::Text>()) {
    text = label->text;
  } else {
    return false;
  }
  engine::Log::Info("input script: text " + step.text + ": " + text);
  return true;
}

bool InputScriptPlayer::LogActive(const InputScript::Step& step) const {
  // A hidden object is not found by path, so it is looked up under its
  // parent, which has to be showing.
  const size_t slash = step.text.rfind('/');
  const engine::GameObject* object = nullptr;
  // "Root/Panel/Item" splits into the parent "Root/Panel" and the child "Item". A path with no
  // slash, or only a leading one, names no parent, so it is looked up directly and waits while it
  // is not found.
  if (slash == std::string::npos || slash == 0) {
    object = engine::Find(step.text);
  } else if (const engine::GameObject* parent = engine::Find(std::string_view(step.text).substr(0, slash))) {
    const engine::Transform* child = parent->transform()->Find(std::string_view(step.text).substr(slash + 1));
    object = child ? child->gameObject() : nullptr;
  }
  if (!object) return false;
  engine::Log::Info("input script: active " + step.text + " " + (object->activeInHierarchy() ? "1" : "0"));
  return true;
}

bool InputScriptPlayer::Choose(const InputScript::Step& step) {
  const engine::GameObject* object = engine::Find(step.text);
  engine::Dropdown* dropdown = object ? object->GetComponent<engine::Dropdown>() : nullptr;
  // Options count from 0: with three of them, 2 is chosen at once and 3 waits until the list has
  // grown.
  if (!dropdown || !dropdown->IsInteractable() || step.option >= static_cast<int>(dropdown->options.size()))
    return false;
  dropdown->set_value(step.option);
  return true;
}

// Takes the lowest id not in fingers_: with 0 and 2 in use, the new finger gets 1. A released
// finger stays listed until the next frame, which keeps its id taken for the rest of this one.
void InputScriptPlayer::TouchDown(engine::Vec2 screen, double holdSeconds, engine::Vec2 move) {
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
  // The values follow the field order of Finger, so both must change together. A tap has upAt
  // equal to now, yet stays down this frame because ReleaseDueFingers skips fingers whose
  // downFrame is the current frame.
  fingers_.push_back({id, screen, frame_, Now() + holdSeconds, -1, screen, move, Now()});
  world_.Service<engine::InputSystem>().PushTouch(id, engine::TouchPhase::Began, screen, Timestamp());
}

void InputScriptPlayer::MoveDraggingFingers() {
  auto& input = world_.Service<engine::InputSystem>();
  for (Finger& finger : fingers_) {
    // The zero-move test leaves out plain taps and holds, and also the finger of `down`, whose
    // infinite upAt would be useless as a span.
    if (finger.upFrame >= 0 || finger.downFrame >= frame_ || finger.move == engine::Vec2{}) continue;
    const double span = finger.upAt - finger.downAt;
    // A drag of (0, 300) from second 2 to second 4 has done 0.25 at 2.5, which is 75 pixels up. A
    // due finger takes 1 without dividing, so a span of 0 is harmless.
    const double done = Now() >= finger.upAt - kTimeSlack ? 1 : std::clamp((Now() - finger.downAt) / span, 0.0, 1.0);
    const engine::Vec2 at = finger.start + finger.move * static_cast<float>(done);
    if (at == finger.position) continue;
    finger.position = at;
    input.PushTouch(finger.id, engine::TouchPhase::Moved, at, Timestamp());
  }
}

void InputScriptPlayer::LogSceneChange() {
  // Read in place: a copy of a long scene name would reach the heap in
  // every frame the script watches.
  const engine::Scene* active = engine::SceneManager::GetActiveScene();
  // Names are compared, so loading a scene again under the same name logs nothing. An unnamed
  // scene is passed over and lastScene_ kept.
  if (!active || active->name().empty() || active->name() == lastScene_) return;
  lastScene_ = active->name();
  engine::Log::Info("input script: scene " + lastScene_);
}

void InputScriptPlayer::ReleaseDueFingers() {
  // A finger lifted in frame 9 is removed at the start of frame 10, and lines run in frame 10 can
  // reuse its id.
  std::erase_if(fingers_, [this](const Finger& f) { return f.upFrame >= 0 && f.upFrame < frame_; });
  auto& input = world_.Service<engine::InputSystem>();
  for (Finger& finger : fingers_) {
    if (finger.upFrame >= 0 || finger.downFrame >= frame_ || Now() < finger.upAt - kTimeSlack) continue;
    finger.upFrame = frame_;
    input.PushTouch(finger.id, engine::TouchPhase::Ended, finger.position, Timestamp());
  }
}

void InputScriptPlayer::HeldFingerDown(const InputScript::Step& step) {
  // An infinite hold never falls due in ReleaseDueFingers, which leaves the release to
  // HeldFingerUp.
  TouchDown({static_cast<float>(step.x), static_cast<float>(step.y)}, std::numeric_limits<double>::infinity());
  held_ = {};
  // TouchDown appends, so the last entry is the finger just put down. Resetting held_ first clears
  // any slide left from an earlier one.
  held_.id = fingers_.back().id;
}

void InputScriptPlayer::HeldFingerMove(const InputScript::Step& step) {
  auto finger = std::find_if(fingers_.begin(), fingers_.end(), [this](const Finger& f) { return f.id == held_.id; });
  if (finger == fingers_.end()) return;
  // Starting from the current position lets a second `move` redirect a slide midway without a
  // jump.
  held_.from = finger->position;
  held_.to = {static_cast<float>(step.x), static_cast<float>(step.y)};
  held_.slideStart = Now();
  held_.slideEnd = Now() + step.seconds;
  held_.sliding = true;
}

void InputScriptPlayer::HeldFingerUp() {
  // The lookup has to come before held_ is reset, since it compares against held_.id.
  auto finger = std::find_if(fingers_.begin(), fingers_.end(), [this](const Finger& f) { return f.id == held_.id; });
  held_ = {};
  if (finger == fingers_.end() || finger->upFrame >= 0) return;
  // Marking the release keeps the entry listed, so ReleaseDueFingers neither lifts it twice nor
  // frees its id before the next frame.
  finger->upFrame = frame_;
  world_.Service<engine::InputSystem>().PushTouch(finger->id, engine::TouchPhase::Ended, finger->position, Timestamp());
}

// Before the lines of the frame: a slide begun in an earlier frame moves on.
void InputScriptPlayer::SlideHeldFinger() {
  if (!held_.sliding || held_.slideStart >= Now()) return;
  auto finger = std::find_if(fingers_.begin(), fingers_.end(), [this](const Finger& f) { return f.id == held_.id; });
  if (finger == fingers_.end()) return;
  const double span = held_.slideEnd - held_.slideStart;
  // A span of 0 counts as arrived, which avoids dividing by it. Otherwise a slide from x 100 to x
  // 300 over 2 s stands at 150 after half a second.
  const bool arrived = Now() >= held_.slideEnd - kTimeSlack || span <= 0;
  const double done = arrived ? 1 : std::clamp((Now() - held_.slideStart) / span, 0.0, 1.0);
  // Cleared before the unchanged-position return below, so a slide to the point where the finger
  // already is also ends.
  if (arrived) held_.sliding = false;
  const engine::Vec2 at = held_.from + (held_.to - held_.from) * static_cast<float>(done);
  if (at == finger->position) return;
  finger->position = at;
  world_.Service<engine::InputSystem>().PushTouch(finger->id, engine::TouchPhase::Moved, at, Timestamp());
}
