#pragma once
// Engine log: levels, a stderr sink, and sinks that tests attach to capture lines.
// Callers never pass secrets: URLs are logged through RedactUrl, header values never.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Lines below this level are not printed to stderr (sinks still see all;
  // with no sink such a line is dropped without being copied).
  static void SetConsoleLevel(LogLevel level);

  // Adds a sink; returns an id for RemoveSink. Sinks run on the writing thread.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Strips the query string and fragment from a URL, and any user:password part,
// so that keys and tokens carried in URLs never reach a log line.
std::string RedactUrl(std::string_view url);

}  // namespace engine
