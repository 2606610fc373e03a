#include "main/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "engine/store/PreferenceStore.h"

namespace CommandLine {

namespace fs = std::filesystem;

namespace {

std::optional<Difficulty> DifficultyNamed(const std::string& name) {
  for (Difficulty difficulty : {Difficulty::easy, Difficulty::normal, Difficulty::hard, Difficulty::hell})
    if (name == ToString(difficulty)) return difficulty;
  return std::nullopt;
}

// Reads the option at argv[i] (and its value, moving i past it) into
// `options`; a refusal when it is refused.
std::optional<Refusal> ReadOption(int argc, const char* const* argv, int& i, Options& options, bool& secondsGiven) {
  const std::string arg = argv[i];
  const Refusal usage;
  std::optional<std::string> value;
  const bool takesValue = arg == "--seconds" || arg == "--scene" || arg == "--data-dir" || arg == "--screenshot" ||
                          arg == "--song" || arg == "--difficulty" || arg == "--input-script";
  if (takesValue) {
    if (i + 1 >= argc) return usage;
    value = argv[++i];
  }
  if (arg == "--headless") {
    options.headless = true;
  } else if (arg == "--seconds") {
    if (auto refused = ParseSeconds(*value, options.seconds)) return Refusal{*refused};
    secondsGiven = true;
  } else if (arg == "--scene") {
    options.scene = *value;
  } else if (arg == "--data-dir") {
    options.dataDir = *value;
    if (auto refused = CheckDataFolder(*value)) return Refusal{*refused};
  } else if (arg == "--screenshot") {
    options.screenshot = *value;
  } else if (arg == "--song") {
    options.songId = *value;
  } else if (arg == "--difficulty") {
    options.difficulty = DifficultyNamed(*value);
    if (!options.difficulty) return usage;
  } else if (arg == "--bot-play") {
    options.botPlay = true;
  } else if (arg == "--input-script") {
    options.inputScriptPath = *value;
  } else if (arg == "--developer") {
    options.developer = true;
  } else {
    return usage;
  }
  return std::nullopt;
}

}  // namespace

Reading Read(int argc, const char* const* argv) {
  Reading reading;
  Options& options = reading.options;
  bool secondsGiven = false;
  for (int i = 1; i < argc && !reading.refused; ++i) reading.refused = ReadOption(argc, argv, i, options, secondsGiven);
  if (reading.refused) return reading;
  if (secondsGiven) {
    if (auto refused = CheckRunLength(options.seconds, options.headless)) reading.refused = Refusal{*refused};
  }
  // A script plays on the virtual clock: in a window its waits and taps
  // would fall on whatever frames the machine gives.
  if (!reading.refused && options.inputScriptPath && !options.headless)
    reading.refused = Refusal{"game: --input-script needs --headless"};
  return reading;
}

std::optional<std::string> ParseSeconds(const std::string& text, double& seconds) {
  const std::string refused = "game: --seconds takes a finite decimal number of zero or more, not '" + text + "'";
  size_t digits = 0, points = 0;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return refused;
    }
  }
  if (digits == 0 || points > 1) return refused;
  // The text is now plain decimal, which strtod reads the same in any locale
  // the executable runs in (it never sets one).
  const double value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value)) return refused;
  seconds = value;
  return std::nullopt;
}

std::optional<std::string> CheckRunLength(double seconds, bool headless) {
  if (headless && seconds <= 0) return "game: --seconds must be more than 0 for a headless run";
  return std::nullopt;
}

std::optional<std::string> CheckDataFolder(const std::string& folder) {
  if (folder.empty()) return "game: --data-dir needs a folder name";
  const std::string prefix = "game: --data-dir " + folder + ": ";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return prefix + "cannot create the folder (" + ec.message() + ")";
  if (!fs::is_directory(folder, ec)) return prefix + "is not a folder";
  // Only a real write tells: permissions, a read-only mount or quotas all
  // show here, and root passes permission checks that a write still fails.
  const fs::path probe = fs::path(folder) / (".write-check-" + std::to_string(::getpid()));
  std::FILE* file = std::fopen(probe.c_str(), "wx");
  if (!file) return prefix + "cannot write there (" + std::strerror(errno) + ")";
  std::fclose(file);
  fs::remove(probe, ec);
  std::string why;
  if (!engine::PreferenceStore::CanOpen(fs::path(folder) / engine::PreferenceStore::kDefaultFileName, &why))
    return prefix + "the saved data cannot be kept there (" + why + ")";
  return std::nullopt;
}

}  // namespace CommandLine
