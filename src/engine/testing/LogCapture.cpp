/*
 * Keeps a copy of each line its Log sink receives and searches those copies, with one mutex shared
 * by sink and readers.
 */
#include "engine/testing/LogCapture.h"

namespace engine::testing {

LogCapture::LogCapture() {
  sink_ = Log::AddSink([this](const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  });
}

LogCapture::~LogCapture() { Stop(); }

void LogCapture::Stop() {
  // Zero means no sink is registered, so the destructor's call after an explicit Stop() does
  // nothing.
  if (sink_ == 0) return;
  Log::RemoveSink(sink_);
  sink_ = 0;
}

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  // An empty text is found in every line, so the default argument counts by level alone.
  for (auto& l : lines_)
    if (l.level == level && l.text.find(text) != std::string::npos) ++n;
  return n;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (auto& l : lines_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine::testing
