/*
 * Turns the text of an input script into a checked list of steps. Load reads the file up to a size
 * limit and passes it to Parse, which cuts it into lines, drops comments, looks the first word up
 * in kCommands, lets ReadArguments fill a Step and then checks the finger that stays down across
 * lines. The checking helpers return the reason for a refusal, so an empty optional means success.
 * The first refusal ends parsing and discards the steps gathered so far.
 */
#include "devtools/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "engine/input/KeyNames.h"

namespace {

// No newline here, since Parse has already cut the text at each one. The carriage return is
// included so that lines ending in CR LF leave no stray character on their last word.
constexpr std::string_view kBlank = " \t\r\v\f";
constexpr std::string_view kTopWord = "top";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// The first word of `text` (moved past it), or empty at the end.
std::string_view NextWord(std::string_view& text) {
  text = Trim(text);
  // Without a further blank the search gives npos, which min turns into the length: the last word
  // is then the whole text and nothing remains.
  const size_t end = std::min(text.find_first_of(kBlank), text.size());
  const std::string_view word = text.substr(0, end);
  text = Trim(text.substr(end));
  return word;
}

// Plain decimal only: digits with at most one point. from_chars alone would
// also take signs, exponents, "inf" and "nan", which have no place in a time or a pixel.
std::optional<double> ReadDecimal(std::string_view word) {
  size_t digits = 0, points = 0;
  for (char c : word) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || points > 1) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // A number too large for a double, such as a 1 followed by 400 zeros, is reported by from_chars
  // as out of range and refused, not clamped.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ReadLane(std::string_view word) {
  int lane = -1;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), lane);
  // The error test comes first, so front() is not reached with an empty word. The sign test is
  // there for "-0", which from_chars reads as 0 and the range test below would let through.
  if (error != std::errc() || end != word.data() + word.size() || word.front() == '-') return std::nullopt;
  if (lane < 0 || lane >= InputScript::kLanes) return std::nullopt;
  return lane;
}

struct CommandName {
  std::string_view name;
  InputScript::Command command;
};
// Read in both directions: Parse finds the command by its word, NameOf the word by its command. A
// command without an entry here could not be written in a script and would have an empty name.
constexpr CommandName kCommands[] = {
    {"music", InputScript::Command::Music}, {"wait", InputScript::Command::Wait},
    {"wait-for", InputScript::Command::WaitFor}, {"tap", InputScript::Command::Tap},
    {"hold", InputScript::Command::Hold},   {"press", InputScript::Command::Press},
    {"shot", InputScript::Command::Shot},   {"quit", InputScript::Command::Quit},
    {"tap-at", InputScript::Command::TapAt}, {"scene", InputScript::Command::Scene},
    {"drag", InputScript::Command::Drag},
    {"type", InputScript::Command::Type},   {"log-text", InputScript::Command::LogText},
    {"wait-log", InputScript::Command::WaitLog}, {"wait-next-log", InputScript::Command::WaitNextLog},
    {"background", InputScript::Command::Background},
    {"choose", InputScript::Command::Choose},
    {"tap-object", InputScript::Command::TapObject},
    {"press-text", InputScript::Command::PressText},
    {"log-active", InputScript::Command::LogActive},
    {"key", InputScript::Command::Key},
    {"key-down", InputScript::Command::KeyDown},
    {"key-up", InputScript::Command::KeyUp},
    {"console", InputScript::Command::Console},
    {"down", InputScript::Command::Down}, {"move", InputScript::Command::Move},
    {"up", InputScript::Command::Up},
};

// "PATH N" of a choose; answers why not.
std::optional<std::string> ReadChoice(const std::string& command, std::string_view rest, InputScript::Step& step) {
  step.text = std::string(NextWord(rest));
  if (step.text.empty()) return command + " needs an object path";
  const std::string_view word = NextWord(rest);
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), step.option);
  // A word without a number leaves option at its default 0, so the range test alone would accept
  // it. The end test refuses a number with something behind it, such as "3x".
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || step.option < 0)
    return command + " needs an option number of 0 or more";
  if (!rest.empty()) return "unexpected '" + std::string(rest) + "' after " + command;
  return std::nullopt;
}

// Fills `step` from the words after the command; answers why not.
std::optional<std::string> ReadArguments(std::string_view name, std::string_view rest, InputScript::Step& step) {
  using Command = InputScript::Command;
  const std::string command(name);
  const std::string lanes = "a lane 0 to " + std::to_string(InputScript::kLanes - 1);
  // Like the helpers after it, this writes the value into the step and returns nothing, or returns
  // the refusal and leaves the step's value as it was.
  auto seconds = [&](std::string_view word) -> std::optional<std::string> {
    if (word.empty()) return command + " needs a time in seconds";
    const std::optional<double> value = ReadDecimal(word);
    if (!value) return "'" + std::string(word) + "' is not a time in seconds (a plain decimal number of zero or more)";
    step.seconds = *value;
    return std::nullopt;
  };
  auto pixel = [&](std::string_view word, char axis, double& out) -> std::optional<std::string> {
    if (word.empty()) return command + " needs " + axis + " in pixels";
    const std::optional<double> value = ReadDecimal(word);
    if (!value) return "'" + std::string(word) + "' is not " + axis + " in pixels (a plain decimal number of zero or more)";
    out = *value;
    return std::nullopt;
  };
  // A drag goes either way on each axis.
  auto move = [&](std::string_view word, char axis, double& out) -> std::optional<std::string> {
    if (word.empty()) return command + " needs a move along " + axis + " in pixels";
    // ReadDecimal takes no sign, so one leading minus is cut off and applied afterwards: "-300" is
    // read as 300 and stored as -300, while "--300" is refused.
    const bool back = word.front() == '-';
    const std::optional<double> value = ReadDecimal(back ? word.substr(1) : word);
    if (!value)
      return "'" + std::string(word) + "' is not a move along " + axis +
             " in pixels (a plain decimal number, - before it for " + (axis == 'x' ? "left" : "down") + ")";
    out = back ? -*value : *value;
    return std::nullopt;
  };
  auto lane = [&](std::string_view word) -> std::optional<std::string> {
    if (word.empty()) return command + " needs " + lanes;
    const std::optional<int> value = ReadLane(word);
    if (!value) return "'" + std::string(word) + "' is not " + lanes;
    step.lane = *value;
    return std::nullopt;
  };
  // The optional last word of a tap or hold.
  auto top = [&](std::string_view& words) -> std::optional<std::string> {
    // Compares all the remaining words, not just the next one. Anything other than a lone "top"
    // stays in place and is refused by the check for leftover words after the switch, so this
    // helper has no refusal of its own.
    if (words == kTopWord) {
      step.top = true;
      words = {};
    }
    return std::nullopt;
  };
  std::optional<std::string> refused;
  // Cases that break go on to the shared checks below, which report a refusal or leftover words.
  // Cases whose last argument is free text return by themselves, because there the rest of the
  // line is the argument and not a leftover.
  switch (step.command) {
    case Command::Music:
    case Command::Wait:
    case Command::Background:
      refused = seconds(NextWord(rest));
      break;
    case Command::Tap:
      refused = lane(NextWord(rest));
      if (!refused) refused = top(rest);
      break;
    case Command::Hold:
      refused = lane(NextWord(rest));
      if (!refused) refused = seconds(NextWord(rest));
      if (!refused) refused = top(rest);
      break;
    case Command::TapAt:
      refused = pixel(NextWord(rest), 'x', step.x);
      if (!refused) refused = pixel(NextWord(rest), 'y', step.y);
      if (refused) return refused;
      step.text = std::string(rest);  // the object the tap is meant for, if named
      return std::nullopt;
    case Command::Down:
      refused = pixel(NextWord(rest), 'x', step.x);
      if (!refused) refused = pixel(NextWord(rest), 'y', step.y);
      break;
    case Command::Move:
      refused = pixel(NextWord(rest), 'x', step.x);
      if (!refused) refused = pixel(NextWord(rest), 'y', step.y);
      if (!refused) refused = seconds(NextWord(rest));
      break;
    case Command::Drag:
      refused = move(NextWord(rest), 'x', step.x);
      if (!refused) refused = move(NextWord(rest), 'y', step.y);
      if (!refused) refused = seconds(NextWord(rest));
      // Tested only once the three numbers are read, so the message names the first thing missing:
      // "drag 10" asks for the move along y, "drag 10 20 1" for the object path.
      if (!refused && rest.empty()) refused = command + " needs an object path";
      if (refused) return refused;
      step.text = std::string(rest);
      return std::nullopt;
    case Command::Type:
      step.text = std::string(NextWord(rest));
      if (step.text.empty()) return command + " needs an object path";
      // NextWord has trimmed the rest, so extra blanks before the text are lost while those inside
      // it are kept. An empty rest is accepted here, unlike for press-text, and gives an empty
      // text.
      step.typed = std::string(rest);
      return std::nullopt;
    case Command::PressText:
      step.text = std::string(NextWord(rest));
      if (step.text.empty()) return command + " needs an object path";
      if (rest.empty()) return command + " needs a text";
      step.typed = std::string(rest);
      return std::nullopt;
    case Command::Choose:
      return ReadChoice(command, rest, step);
    case Command::Key:
      step.text = std::string(NextWord(rest));
      if (step.text.empty()) return command + " needs a key name (" + std::string(InputScript::kBackKey) + ")";
      if (step.text != InputScript::kBackKey)
        return "'" + step.text + "' is not a key name (" + std::string(InputScript::kBackKey) + ")";
      break;
    case Command::KeyDown:
    case Command::KeyUp: {
      step.text = std::string(NextWord(rest));
      if (step.text.empty()) return command + " needs a key name (LeftArrow, Alpha1, F1 ...)";
      // The name is resolved while parsing, so an unknown key refuses the script before any step
      // runs. The step keeps both the name and the key code.
      const std::optional<engine::KeyCode> key = engine::KeyCodeFromName(step.text);
      if (!key) return "'" + step.text + "' is not a key name (LeftArrow, Alpha1, F1 ...)";
      step.key = *key;
      break;
    }
    case Command::Console:
      if (rest.empty()) return command + " needs a line to run";
      step.text = std::string(rest);
      return std::nullopt;
    case Command::WaitFor:
    case Command::Press:
    case Command::LogText:
    case Command::LogActive:
    case Command::Shot:
    case Command::Scene:
    case Command::WaitLog:
    case Command::WaitNextLog:
    case Command::TapObject:
      if (rest.empty())
        return command + (step.command == Command::Shot      ? " needs a file name"
                          : step.command == Command::Scene   ? " needs a scene name"
                          : step.command == Command::WaitLog || step.command == Command::WaitNextLog ? " needs a text"
                                                             : " needs an object path");
      step.text = std::string(rest);
      return std::nullopt;
    case Command::Quit:
    case Command::Up:
      break;
  }
  if (refused) return refused;
  // Reached with the words the case did not use: "wait 2 3" reads 2 as the time and is refused for
  // the "3".
  if (!rest.empty()) return "unexpected '" + std::string(rest) + "' after " + command;
  return std::nullopt;
}

// The one finger that stays down across lines: down, then moves, then up.
std::optional<std::string> CheckHeldFinger(const InputScript::Step& step, bool& fingerDown) {
  using Command = InputScript::Command;
  // Parse calls this for each step in script order and carries fingerDown from line to line. Only
  // down, move and up are looked at, so a tap or drag between a down and its up is accepted.
  if (step.command == Command::Down) {
    if (fingerDown) return "a finger is already down";
    fingerDown = true;
  } else if (step.command == Command::Move || step.command == Command::Up) {
    if (!fingerDown) return "no finger down";
    if (step.command == Command::Up) fingerDown = false;
  }
  return std::nullopt;
}

// Kept out of kCommands because a seed line adds no step; Parse handles it before the table
// lookup.
constexpr std::string_view kSeedCommand = "seed";

}  // namespace

std::optional<std::string> InputScript::ReadSeed(std::string_view words) {
  // Blank and comment lines add neither a step nor a seed, so they may stand before the seed line.
  // A second seed line is refused as well.
  if (seed_ || !steps_.empty()) return std::string(kSeedCommand) + " must come first";
  const std::string_view word = NextWord(words);
  if (word.empty()) return std::string(kSeedCommand) + " needs a number";
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // For an unsigned type from_chars takes no minus sign and reports 4294967296 as out of range, so
  // both are refused instead of wrapping round.
  if (error != std::errc() || end != word.data() + word.size())
    return "'" + std::string(word) + "' is not a seed (a whole number from 0 to 4294967295)";
  if (!words.empty()) return "unexpected '" + std::string(words) + "' after " + std::string(kSeedCommand);
  seed_ = value;
  return std::nullopt;
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
  InputScript script;
  int lineNumber = 0;
  bool fingerDown = false;
  while (!text.empty()) {
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // line in the file.
    ++lineNumber;
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Skips the newline too. The last line may have none, and min then keeps the step from going
    // past the end of the text, which remove_prefix does not allow.
    text.remove_prefix(std::min(end + 1, text.size()));
    // The cut is made at the first # wherever it stands, so no argument can contain one: "shot
    // a#1.png" names the file "a".
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;

    const std::string_view name = NextWord(line);
    if (name == kSeedCommand) {
      if (std::optional<std::string> refused = script.ReadSeed(line)) {
        if (error) *error = "input script: line " + std::to_string(lineNumber) + ": " + *refused;
        return std::nullopt;
      }
      continue;
    }
    const CommandName* known = nullptr;
    for (const CommandName& entry : kCommands)
      if (entry.name == name) known = &entry;
    std::optional<std::string> refused;
    Step step;
    step.line = lineNumber;
    if (!known) {
      refused = "unknown command '" + std::string(name) + "'";
    } else {
      step.command = known->command;
      refused = ReadArguments(name, line, step);
      // Runs only for a step whose arguments were accepted, so a badly written line is reported
      // for its arguments first.
      if (!refused) refused = CheckHeldFinger(step, fingerDown);
    }
    if (refused) {
      if (error) *error = "input script: line " + std::to_string(lineNumber) + ": " + *refused;
      return std::nullopt;
    }
    script.steps_.push_back(std::move(step));
  }
  return script;
}

std::string_view InputScript::NameOf(Command command) {
  for (const CommandName& entry : kCommands)
    if (entry.command == command) return entry.name;
  return {};
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
  auto refuse = [&](const std::string& why) -> std::optional<InputScript> {
    if (error) *error = "input script: " + path + ": " + why;
    return std::nullopt;
  };
  std::ifstream file(path, std::ios::binary);
  if (!file) return refuse("cannot be read");
  std::string text;
  char buffer[4096];
  // The last, short chunk already puts the stream in a failed state, so the loop goes by the byte
  // count and not by the stream. Testing the stream would lose that chunk.
  while (file.read(buffer, sizeof buffer), file.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(file.gcount()));
    // Checked after each chunk, so reading stops soon after the limit is passed, however large the
    // file is. A file of exactly kMaxBytes is accepted.
    if (text.size() > kMaxBytes) return refuse("larger than " + std::to_string(kMaxBytes) + " bytes");
  }
  // Reaching the end sets only the eof and fail bits; bad means the read itself broke, and a
  // partly read script must not be run.
  if (file.bad()) return refuse("cannot be read");
  return Parse(text, error);
}
