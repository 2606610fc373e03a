#pragma once
// CommandLine: the game executable's options, read from its command line,
// and the checks on their values. Each check answers the one line that says
// why a value is refused (the executable prints it and exits with status 2),
// or nothing when the value is good.
#include <optional>
#include <string>

#include "app/Difficulty.h"

namespace CommandLine {

// What the executable prints, with status 2, for an option it does not
// know, an option without its value, an unknown difficulty or song.
inline constexpr const char* kUsage =
    "usage: game [--headless] [--seconds N] [--scene NAME] [--data-dir DIR] [--screenshot PATH]\n"
    "            [--song ID] [--difficulty easy|normal|hard|hell] [--bot-play] [--input-script PATH]\n"
    "            [--developer]\n";

// The run a command line asks for.
struct Options {
  bool headless = false;
  double seconds = 0;  // 0: until quit (given or not)
  std::string scene;   // empty: the start-up scene
  std::optional<std::string> dataDir;
  std::string screenshot;
  std::string songId;
  std::optional<Difficulty> difficulty;
  bool botPlay = false;
  std::optional<std::string> inputScriptPath;
  bool developer = false;
};

// A command line refused: the line to print (empty: print kUsage instead)
// and the status to exit with.
struct Refusal {
  std::string line;
  int status = 2;
};

struct Reading {
  Options options;
  std::optional<Refusal> refused;
};

// Reads argv[1] to argv[argc - 1] in order. The first refused option ends
// the read, so a --data-dir before it has already been made and checked
// (CheckDataFolder) and one after it has not. Once every option is read,
// a --seconds given is checked against the run (CheckRunLength), and an
// --input-script needs --headless ("game: --input-script needs
// --headless"); the script itself is read by the caller.
Reading Read(int argc, const char* const* argv);

// `--seconds`: a finite decimal number of zero or more ("2", "0.5", ".5");
// no sign, exponent, hex form, "nan" or "inf" (a headless run with no end
// would never stop). Sets `seconds` when good.
std::optional<std::string> ParseSeconds(const std::string& text, double& seconds);
// `--seconds` given for a run: 0 means "no limit", which a window run may
// have (its player closes it) but a headless run may not: nothing would ever
// end it.
std::optional<std::string> CheckRunLength(double seconds, bool headless);

// `--data-dir`: a folder that exists or can be made, that takes a new file,
// and where the saved data store can be opened (SQLite refuses, among
// others, paths longer than it takes). An empty value is refused rather than
// read as "the default".
std::optional<std::string> CheckDataFolder(const std::string& folder);

}  // namespace CommandLine
