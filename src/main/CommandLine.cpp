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
