#pragma once
// DebugLog: the logging facade for progress messages. It does nothing on
// purpose: these messages are not wanted in any build. Messages that must
// reach the developer log go to engine::Log directly.
class DebugLog {
 public:
  DebugLog() = delete;

  template <class T>
  static void Log(const T& /*message*/) {}
  template <class T>
  static void LogError(const T& /*message*/) {}
};
