#pragma once
// InputScript: the text that drives a headless run as a player would, one
// command a line. `#` starts a comment (to the end of the line); blank lines
// are skipped. Commands:
//   music T        wait until a game controller plays and its music time >= T
//   wait S         wait S seconds of unscaled time
//   wait-for PATH  wait until the object at PATH is active
//   tap LANE       a finger down on lane 0..3 at the tap area, up next frame
//   hold LANE S    the same, up S seconds later
//   tap LANE top, hold LANE S top
//                  the same on the top half's line of the two-player
//                  layout (the second tap area)
//   press PATH     wait until the button at PATH can be pressed, then tap it
//   tap-at X Y     a finger down at the screen point (X, Y) in pixels, origin
//                  bottom left, up next frame (a row of a scrolled list)
//   tap-at X Y PATH
//                  the same, meant for the object at PATH: the tap has to
//                  reach it (see InputScriptPlayer)
//   tap-object PATH
//                  wait until the object at PATH is active, then a finger
//                  down at its world position's screen point through the
//                  main camera, up next frame (a world sprite with a
//                  collider, as press serves buttons)
//   press-text PATH TEXT
//                  wait until an active object under PATH (PATH itself
//                  included) carries a label reading TEXT and a 2D box
//                  collider, then a finger down at the collider's centre
//                  through the main camera, up next frame (a letter of the
//                  letter game); PATH is one word, TEXT the rest of the line
//   scene NAME     wait until NAME is the active scene
//   drag DX DY S PATH
//                  wait until the object at PATH is active and of some
//                  size, put a finger down at its centre, move it by
//                  (DX, DY) pixels (up and right positive) evenly over S
//                  seconds and lift it there (a scroll view follows it)
//   type PATH TEXT wait until the input field at PATH is active, then set its
//                  text to TEXT as typing would (its change event runs, so
//                  its filters apply); PATH is one word here, TEXT the rest
//                  of the line (may be empty)
//   log-text PATH  wait until the object at PATH is active, then log
//                  "input script: text PATH: " + its text (a label's or an
//                  input field's)
//   log-active PATH
//                  wait until the object at PATH exists under an active
//                  parent, then log "input script: active PATH <0|1>" (whether
//                  it shows); a PATH without "/" is found only while active
//   choose PATH N  wait until the drop-down at PATH is active and holds an
//                  option N (0 or more), then select it (its change event runs)
//   wait-log TEXT  wait until a log line holding TEXT has been written since
//                  the script started
//   wait-next-log TEXT
//                  wait until a log line holding TEXT is written after this
//                  line begins (a second toast of the same words, say)
//   background S   send the application to the background, and S seconds
//                  of unscaled time later back to the foreground
//   key back       the back key (Escape) down this frame, up the next
//   key-down NAME  the key of that name (a KeyCode name: LeftArrow, Alpha1,
//   key-up NAME    F1 ...) goes down or up; it stays down until its key-up
//   console LINE   runs LINE (the rest of the line) in the debug console
//   down X Y       a finger down at the screen point (X, Y) in pixels, origin
//                  bottom left, that stays down across lines
//   move X Y S     that finger slides to (X, Y) in a straight line over S
//                  seconds of unscaled time, one moved event a frame (S 0:
//                  the next frame); it does not hold up the next line, and a
//                  move during a slide starts from where the finger is
//   up             that finger lifts
//   shot FILE      a PNG of this frame
//   quit           end the run after this frame
//   seed N         (the first command only) the player seeds the shared
//                  random generator with N (0 to 4294967295) instead of its
//                  fixed seed, so the script picks the draws it plays
// Times and pixels are plain decimal numbers of zero or more ("2", "0.5",
// ".5"), and a drag's move may also be negative ("-300"); a PATH, FILE or
// NAME is the rest of the line (object names may hold spaces).
// The whole text is checked before anything runs: the first bad line gives
// "input script: line N: <reason>" and no script. One finger at a time
// stays down: a move or up with none down ("no finger down") or a down
// while one is ("a finger is already down") is a bad line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

class InputScript {
 public:
  enum class Command {
    Music, Wait, WaitFor, Tap, Hold, Press, Shot, Quit, TapAt, Scene, Drag, Type, LogText, WaitLog, WaitNextLog,
    Background, Choose, TapObject, PressText, LogActive, Key, KeyDown, KeyUp, Console, Down, Move, Up
  };

  struct Step {
    Command command = Command::Quit;
    int line = 0;         // 1-based line of the file
    double seconds = 0;   // music, wait, hold, drag, background, move
    int lane = -1;        // tap, hold
    bool top = false;     // tap, hold: on the top half's line
    double x = 0, y = 0;  // tap-at, down, move: screen pixels, origin bottom left; drag: the move
    std::string text;     // wait-for, press, drag, type, log-text, log-active, tap-object, tap-at (may be
                          // empty): object path; shot: file; scene: name; wait-log, wait-next-log: text; key, key-down,
                          // key-up: the key's name; console: the line
    std::string typed;    // type: the text typed; press-text: the label's text
    int option = 0;       // choose: the option's position
    engine::KeyCode key = engine::KeyCode::None;  // key-down, key-up
  };

  static constexpr int kLanes = 4;
  static constexpr std::string_view kBackKey = "back";
  // A script is typed by hand; anything larger is not one.
  static constexpr size_t kMaxBytes = 1 << 20;

  // The script in `text`, or none with `error` set to the first bad line.
  static std::optional<InputScript> Parse(std::string_view text, std::string* error);
  // The same for a file of at most kMaxBytes.
  static std::optional<InputScript> Load(const std::string& path, std::string* error);
  // The command's word in a script ("tap-at").
  static std::string_view NameOf(Command command);

  const std::vector<Step>& steps() const { return steps_; }
  // The seed of a first `seed` line; none without one.
  std::optional<uint32_t> seed() const { return seed_; }

 private:
  // A `seed` line (`words` after the command): the seed, or why not.
  std::optional<std::string> ReadSeed(std::string_view words);

  std::vector<Step> steps_;
  std::optional<uint32_t> seed_;
};
