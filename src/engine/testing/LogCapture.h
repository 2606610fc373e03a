#pragma once
// LogCapture: records every log line written while it lives.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace engine::testing {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const;
  // Lines at `level` (or any level) whose text contains `text`.
  int Count(LogLevel level, std::string_view text = {}) const;
  bool Contains(std::string_view text) const;
  void Clear();
  // Stops recording for the rest of its life (the lines so far stay): a
  // measurement of what a game does without a reader of its log.
  void Stop();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  int sink_ = 0;
};

}  // namespace engine::testing
