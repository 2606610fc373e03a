#pragma once
// InputScriptPlayer: plays an InputScript on a world, one line at a time.
//
// Each frame, before the input system reads the frame's events, the player
// lets due fingers go and runs lines until one has to wait; a waiting line
// is checked again at the start of every later frame. So a tap made in a
// frame is seen by that frame's touch handling, which judges it against the
// notes as they stand in that frame, and the lines after a wait start in the
// first frame in which the wait holds.
//
// Decisions:
// - A scripted run stands for a phone: attaching the player sets the
//   platform's isMobile and the input system's touchSupported, so the game
//   takes its finger path (several fingers at once, no mouse finger) and
//   every command's touch is a real finger.
// - Fingers: a tap, hold or press takes the lowest finger id that is free. A
//   finger is free again in the frame after its release, so a new touch is
//   never merged with the end of the last one.
// - `tap`/`hold` place the finger at the lane's x (the controller's lane
//   point) and the world height of the tap area, through the main camera
//   (with `top`: the top half's lane point and the second tap area);
//   they do not wait, so two taps on two lines make a chord and a hold lets
//   later lines run while it lasts. Without a live game controller (or its
//   camera, lane point or tap area) the line logs an error and is skipped.
// - `press` waits until the object is active, carries a Button that is
//   interactable and covers more than zero pixels on the screen, then taps
//   the centre of that rectangle.
// - `tap-at` puts a finger down at its screen point at once, up next frame;
//   without a path it lands wherever it lands: whatever takes touches there
//   (a loading overlay included) gets it.
// - Reach: a `press`, a `tap-object` and a `tap-at` with a path tap only
//   what a player's finger would reach. When the line is ready to tap, the
//   engine's own routing is asked what takes a touch at its point: the UI
//   raycast (top-most first; graphics under a CanvasGroup that lets touches
//   through are skipped), and when no UI takes it the nearest 2D collider
//   through the main camera. When that is neither the target nor inside it,
//   no finger goes down, "input script: line N: <command> PATH: the tap at
//   (X, Y) lands on OTHER" is logged as an error (X, Y the screen point,
//   origin bottom left; OTHER that object's path from its root, or
//   "nothing"), the script stops and the run ends after this frame as a
//   failed one (failed()).
// - `scene` waits until the engine's active scene has that name.
// - `drag` waits as `press` does, but for any object with a rectangle on the
//   screen (a scroll view has no button), and puts a finger down at its
//   centre. From the next frame on the finger moves each frame to where an
//   even move of (DX, DY) over S seconds has brought it, and it is lifted
//   there in the first frame at or after S seconds, so the event system sees
//   a press, a drag past its threshold and a release, and a scroll view
//   keeps its content under the finger and may glide on after the release.
//   Like a hold, the line does not wait for the finger: `wait` for the
//   glide before tapping what it brought into view.
// - Every change of the active scene, the first one seen included, logs
//   "input script: scene " + its name (info), at the start of the first
//   frame it is active, before that frame's lines run.
// - `shot` writes the picture after this frame is drawn (its end of frame);
//   a file that cannot be written logs an error and counts as a failed shot.
// - `quit` asks the run to end after this frame; later lines never run.
// - The run ending while a line still waits, whatever it waits for, logs
//   "input script: line N never completed" as an error and counts as a
//   failed run (Finish).
// - `tap-object` waits until the object is active, then taps the screen
//   point of its world position through the main camera, up next frame
//   (reach as above).
// - `press-text` waits for an active object under its path whose label
//   reads its text and that has a BoxCollider2D (the first such in the
//   hierarchy's order), then taps the screen point of the collider's centre
//   through the main camera, up next frame; the tap has to reach that
//   object (reach as above).
// - `key back` presses the back key (Escape) for one frame: down in the
//   frame the line runs, up at the start of the next; a line that comes
//   while the key is still down waits for that release.
// - `key-down NAME` and `key-up NAME` push that key's change at once, so
//   the frame the line runs in sees it (a key-up in the frame of its
//   key-down is seen in the next); they do not wait.
// - `console LINE` runs the line in the debug console at once: a run
//   without registered commands logs it as an unknown command.
// - `down` puts a finger down (the lowest free id, as every touch) that no
//   time lifts; `move` slides it from where it is to its point evenly over S
//   seconds, one moved event in each later frame until it is there (S 0: in
//   the next frame), without holding up the next line; `up` lifts it where
//   it is. The whole-script check keeps to one such finger at a time.
// - Attaching the player seeds the shared generator (RandomUtil) with
//   kRandomSeed, or with the script's own `seed` when it has one, so a
//   script plays the same game every run: the lucky star a health loss may
//   bring would otherwise come at random and could take a scripted tap
//   meant for a note, and a script can pick the songs a random deal gives.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "devtools/InputScript.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"

namespace engine {
class GameObject;
class World;
}

class InputScriptPlayer {
 public:
  static constexpr uint32_t kRandomSeed = 20261231;  // any fixed value; see the decisions above

  InputScriptPlayer(engine::World& world, InputScript script);
  ~InputScriptPlayer();
  InputScriptPlayer(const InputScriptPlayer&) = delete;
  InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

  // The run ends: reports a line still waiting.
  void Finish();
  // The seed the player gave the shared generator.
  uint32_t seed() const { return script_.seed().value_or(kRandomSeed); }

  // Every line has run (the last one may have been `quit`).
  bool done() const { return next_ >= script_.steps().size(); }
  bool shotFailed() const { return shotFailed_; }
  // The run failed its script: a shot failed, a tap missed its target or a
  // line never completed.
  bool failed() const { return shotFailed_ || missed_ || incomplete_; }

 private:
  struct Finger {
    int id = 0;
    engine::Vec2 position;
    int64_t downFrame = 0;
    double upAt = 0;           // unscaled time of the release (a tap: the next frame)
    int64_t upFrame = -1;      // the frame its release was handed over, -1 while down
    // A drag: the finger goes from `start` by `move`, evenly from downAt to upAt.
    engine::Vec2 start;
    engine::Vec2 move;
    double downAt = 0;
  };
  // The slide of the finger of `down`, id -1 while none is down.
  struct HeldFinger {
    int id = -1;
    engine::Vec2 from, to;
    double slideStart = 0, slideEnd = 0;
    bool sliding = false;
  };
  struct Shot {
    int line = 0;
    std::string file;
  };

  // FrameStart, before the input system: releases, then lines.
  void BeforeInput();
  // EndOfFrame: the frame's shots; while a line waits for a log line, a
  // wait of at most kLongestNetworkWait for the network's next event.
  void AfterDraw();
  static constexpr double kLongestNetworkWait = 0.01;
  static bool IsLogWait(const InputScript::Step& step) {
    return step.command == InputScript::Command::WaitLog || step.command == InputScript::Command::WaitNextLog;
  }
  // Runs one line; false while it has to wait.
  bool Run(const InputScript::Step& step);
  bool Tap(const InputScript::Step& step, double holdSeconds);
  bool Press(const InputScript::Step& step);
  bool Drag(const InputScript::Step& step);
  bool Type(const InputScript::Step& step);
  bool LogText(const InputScript::Step& step);
  bool LogActive(const InputScript::Step& step) const;
  bool Choose(const InputScript::Step& step);
  bool TapObject(const InputScript::Step& step);
  bool PressText(const InputScript::Step& step);
  // The finger that stays down across lines (down, move, up).
  void HeldFingerDown(const InputScript::Step& step);
  void HeldFingerMove(const InputScript::Step& step);
  void HeldFingerUp();
  void SlideHeldFinger();
  bool TapAt(const InputScript::Step& step);
  // The reach check of a tap at `screen` meant for the object at the line's
  // path: true when it lands there; otherwise the line fails (see above).
  // `target` is the object meant, the one at the line's path by default.
  bool Reaches(const InputScript::Step& step, engine::Vec2 screen, const engine::GameObject* target = nullptr);
  void TouchDown(engine::Vec2 screen, double holdSeconds, engine::Vec2 move = {});
  void MoveDraggingFingers();
  // How many log lines have held `awaited` (a wait-log or wait-next-log text).
  int LogCount(const std::string& awaited) const;
  bool WaitNextLog(const InputScript::Step& step);
  bool Background(const InputScript::Step& step);
  void ReleaseDueFingers();
  bool PressBackKey();
  void ReleaseBackKey();
  void LogSceneChange();
  double Now() const;
  double Timestamp() const;

  engine::World& world_;
  InputScript script_;
  size_t next_ = 0;
  bool waiting_ = false;     // the line at next_ has started to wait
  double waitSince_ = 0;     // unscaled time when it started
  bool quit_ = false;
  bool shotFailed_ = false;
  bool missed_ = false;      // a tap would have landed on something else
  bool incomplete_ = false;  // the run ended while a line waited
  int64_t frame_ = 0;
  std::vector<Finger> fingers_;
  HeldFinger held_;
  std::vector<Shot> shots_;
  std::string lastScene_;
  // wait-log, wait-next-log: the script's texts and how many log lines have
  // held each. Log sinks run on the writing thread.
  std::vector<std::pair<std::string, int>> awaitedLogs_;
  mutable std::mutex awaitedLogsLock_;
  int logCountAtStart_ = -1;  // the waiting wait-next-log's count when it began
  int logSink_ = 0;
  bool inBackground_ = false;
  bool backKeyDown_ = false;
  int64_t backKeyFrame_ = 0;
  engine::Subscription beforeInputHook_;
  engine::Subscription afterDrawHook_;
};
