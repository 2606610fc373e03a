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
//   background S   send the application to the background, and S seconds
//                  of unscaled time later back to the foreground
//   key back       the back key (Escape) down this frame, up the next
//   shot FILE      a PNG of this frame
//   quit           end the run after this frame
// Times and pixels are plain decimal numbers of zero or more ("2", "0.5",
// ".5"), and a drag's move may also be negative ("-300"); a PATH, FILE or
// NAME is the rest of the line (object names may hold spaces).
// The whole text is checked before anything runs: the first bad line gives
// "input script: line N: <reason>" and no script.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class InputScript {
 public:
  enum class Command {
    Music, Wait, WaitFor, Tap, Hold, Press, Shot, Quit, TapAt, Scene, Drag, Type, LogText, WaitLog, Background, Choose,
    TapObject, LogActive, Key
  };

  struct Step {
    Command command = Command::Quit;
    int line = 0;         // 1-based line of the file
    double seconds = 0;   // music, wait, hold, drag, background
    int lane = -1;        // tap, hold
    bool top = false;     // tap, hold: on the top half's line
    double x = 0, y = 0;  // tap-at: screen pixels, origin bottom left; drag: the move
    std::string text;     // wait-for, press, drag, type, log-text, log-active, tap-object, tap-at (may be
                          // empty): object path; shot: file; scene: name; wait-log: text; key: the key's name
    std::string typed;    // type: the text typed
    int option = 0;       // choose: the option's position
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

 private:
  std::vector<Step> steps_;
};
