#pragma once
// DebugConsole: the in-game console of developer commands, one per world.
//
// Code registers a command: its word, a description, the ActionRegistry
// action that carries it out on a target object, and the kind of its one
// argument (none, a 32-bit whole number, a count: a 32-bit whole number of
// 0 or more, or a text). Run takes a typed line:
// its first word names the command, and the rest of the line, trimmed, is
// the argument; a text argument is that whole rest, blanks included, so
// "set 05/03/2024 14:30:00" hands over "05/03/2024 14:30:00".
//   - a word no command has logs the warning "Unknown command: <word>";
//   - an argument that does not convert logs the warning "Bad argument for
//     <word>: <text>" and nothing runs: a whole number must be all of the
//     rest (an optional "-" and digits, within 32 bits), a count the same
//     without the "-" (0 included, -0 not), a text must not be
//     empty, and a command without an argument takes nothing after its word.
// Words match exactly; a word registered again replaces the older command.
// A world starts without any command, so nothing runs until code has
// registered one.
//
// Lines come from code (a headless run's input script) or, in a window,
// from the line field: F1 opens a one-line field at the top of the screen
// (only while some command is registered) and closes it again; Return runs
// the typed line and closes the field. The field is kept across scene loads.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class InputField;

class DebugConsole : public WorldService {
 public:
  enum class Argument { None, Int, Count, Text };

  struct Command {
    std::string word;
    std::string description;
    std::string action;  // an ActionRegistry name ("Type.Method")
    Ref<Object> target;  // what the action runs on
    Argument argument = Argument::None;
  };

  static constexpr const char* kFieldName = "(console) DebugConsole";
  static constexpr int kFieldSortingOrder = 32000;

  explicit DebugConsole(World& world);
  ~DebugConsole() override;

  static void Register(Command command);
  // Runs one line; true when a command ran. An empty line does nothing.
  static bool Run(std::string_view line);
  // The registered commands, in the order first registered.
  static const std::vector<Command>& Commands();

  static bool IsFieldOpen();
  static void OpenField();
  static void CloseField();

 private:
  static DebugConsole* Current();
  void WatchKeys();
  void BuildField();

  World& world_;
  Subscription hook_;
  std::vector<Command> commands_;
  Ref<GameObject> fieldRoot_;
  Ref<InputField> field_;
};

}  // namespace engine
