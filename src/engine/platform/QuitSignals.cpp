/*
 * Turns SIGINT and SIGTERM into a number in static storage that the main loop reads through
 * received(), with the handlers installed for the lifetime of one object.
 */
#include "engine/platform/QuitSignals.h"

#include <iterator>

namespace engine {
namespace {

volatile std::sig_atomic_t& ReceivedSignal() {
  // Initialised with a constant, so no first-use guard runs when the signal handler calls this.
  static volatile std::sig_atomic_t received = 0;
  return received;
}

extern "C" void OnQuitSignal(int signal) { ReceivedSignal() = signal; }

constexpr int kSignals[] = {SIGINT, SIGTERM};

}  // namespace

QuitSignals::QuitSignals() {
  static_assert(std::size(kSignals) == sizeof(previous_) / sizeof(previous_[0]));
  // Cleared before the handlers go in, so a signal that arrives during installation is kept.
  ReceivedSignal() = 0;
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a blocking call in the frame carries on; the loop quits after it
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

QuitSignals::~QuitSignals() {
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

int QuitSignals::received() const { return ReceivedSignal(); }

const char* QuitSignals::Name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "signal";
  }
}

}  // namespace engine
