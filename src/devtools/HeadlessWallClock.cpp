/*
 * Reads a date and time from a small text file in the data folder and fakes the engine's wall
 * clock with it. Read reports whether the file exists separately from whether its text parsed, so
 * a caller can tell a missing file from a bad one. Apply takes that result and leaves the clock
 * alone when it holds no time.
 */
#include "devtools/HeadlessWallClock.h"

#include <fstream>

#include "engine/log/Log.h"
#include "engine/store/KeptDataFiles.h"

namespace {

const bool kKept = engine::KeptDataFiles::Declare({HeadlessWallClock::kFileName});

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

HeadlessWallClock::Reading HeadlessWallClock::Read(const std::filesystem::path& dataFolder) {
  Reading reading;
  const std::filesystem::path file = dataFolder / kFileName;
  std::error_code ec;
  // With the error_code overload a failed lookup counts as no file instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return reading;
  reading.present = true;
  std::ifstream in(file, std::ios::binary);
  // One byte over the limit, so a text that still fills the buffer after trimming is recognised as
  // too long and left unparsed.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  reading.text = Trimmed(std::move(text));
  if (reading.text.size() <= kMaxFileBytes) reading.time = engine::ParseInvariantMinute(reading.text);
  return reading;
}

void HeadlessWallClock::Apply(const Reading& reading) {
  if (!reading.time) return;
  engine::WallClock::Fake(*reading.time, 0);
  engine::Log::Info("wall clock: faked at " + reading.text + " (" + kFileName + ")");
}

void HeadlessWallClock::WarnIgnored() {
  engine::Log::Warning(std::string("wall clock: ") + kFileName + " is read in headless runs only; ignored");
}
