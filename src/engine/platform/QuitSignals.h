#pragma once
// QuitSignals: while one exists, SIGINT and SIGTERM do not end the process
// at once; they only raise a flag that the main loop reads at its next frame
// and answers through its normal quit path (quit hooks, the stores closing,
// the closing line), so an interrupted run ends as cleanly as a finished one.
//
// A signal handler may touch nothing but a lock-free flag, so the flag lives
// in static storage; making a QuitSignals clears it, and destroying one puts
// the previous handlers back. One at a time (the main loop owns it).
#include <csignal>

namespace engine {

class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The signal received since this object was made, or 0.
  int received() const;
  // "SIGINT", "SIGTERM" (for the log line).
  static const char* Name(int signal);

 private:
  struct sigaction previous_[2];  // SIGINT, SIGTERM
};

}  // namespace engine
