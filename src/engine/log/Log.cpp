#include "engine/log/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  LogLevel consoleLevel = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  std::map<int, Sink> sinks;
  LogLevel consoleLevel;
  {
    std::lock_guard lock(State().mutex);
    // A line nobody reads costs nothing (no copy of it is made).
    if (State().sinks.empty() && level < State().consoleLevel) return;
    sinks = State().sinks;
    consoleLevel = State().consoleLevel;
  }
  if (sinks.empty()) {
    // Printed straight from the caller's text: a line with no sink to hand
    // it to allocates nothing.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    return;
  }
  LogLine line{level, std::string(text)};
  if (level >= consoleLevel) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
  }
  for (auto& [id, sink] : sinks) sink(line);
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  int id = State().nextId++;
  State().sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  State().sinks.erase(id);
}

std::string RedactUrl(std::string_view url) {
  std::string out(url.substr(0, url.find_first_of("?#")));
  auto scheme = out.find("://");
  if (scheme != std::string::npos) {
    auto hostStart = scheme + 3;
    auto slash = out.find('/', hostStart);
    auto at = out.find('@', hostStart);
    if (at != std::string::npos && (slash == std::string::npos || at < slash)) {
      out.erase(hostStart, at + 1 - hostStart);
    }
  }
  return out;
}

}  // namespace engine
