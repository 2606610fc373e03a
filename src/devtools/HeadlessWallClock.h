#pragma once
// HeadlessWallClock: the developer option that fakes the wall clock of a
// headless run, so scripted checks can play on chosen dates. When the data
// folder holds kFileName, its text ("MM/dd/yyyy HH:mm", the engine's
// invariant form, surrounding blanks ignored) is read once before the run
// and the engine's WallClock is faked at that local time (offset 0) for the
// whole run. A windowed run ignores the file, with one warning.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/time/WallClock.h"

class HeadlessWallClock {
 public:
  HeadlessWallClock() = delete;

  static constexpr const char* kFileName = "wall_clock.txt";
  // Longer files are not a time; the read stops there.
  static constexpr size_t kMaxFileBytes = 256;

  struct Reading {
    bool present = false;               // the file exists
    std::optional<engine::DateTime> time;  // set when its text parses
    std::string text;                   // the text as read, trimmed
  };

  static Reading Read(const std::filesystem::path& dataFolder);
  // Fakes the clock at `reading`'s time and logs
  // "wall clock: faked at <text> (wall_clock.txt)"; the caller has checked
  // that the time parsed.
  static void Apply(const Reading& reading);
  // The warning of a windowed run that found the file.
  static void WarnIgnored();
};
