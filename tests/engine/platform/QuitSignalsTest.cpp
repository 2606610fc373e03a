// SIGINT and SIGTERM during a run end it through the normal quit path at the
// next frame: quit hooks run, the closing line is printed, the status is 0,
// and the process's previous handling of the signal is back afterwards.
#include <gtest/gtest.h>

#include <csignal>

#include "engine/core/GameObject.h"
#include "engine/platform/AppRunner.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/LogCapture.h"

using namespace engine;

namespace {

struct Journal {
  int frames = 0;
  int quitHooks = 0;
  int framesAtQuit = -1;
};

// Sends itself the signal in its third frame; a second one in a later
// frame would mean the first did not end the run.
class SignalSender : public Component {
  ENGINE_COMPONENT(SignalSender)
 public:
  Journal* journal = nullptr;
  int signal = 0;
  void Update() override {
    if (++journal->frames == 3) std::raise(signal);
  }
  void OnApplicationQuit() override {
    ++journal->quitHooks;
    journal->framesAtQuit = journal->frames;
  }
};

void (*CurrentHandler(int signal))(int) {
  struct sigaction now = {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

}  // namespace

TEST(QuitSignals, EndTheRunThroughTheQuitPathAtTheNextFrame) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
    // Outside a run the signal keeps the handling the process gave it.
    auto* inherited = std::signal(signal, SIG_IGN);
    engine::testing::LogCapture logs;
    Journal journal;
    AppOptions options;
    options.headless = true;
    options.scene = "Signalled";  // no time limit: only the signal ends it
    AppRunner runner(options);
    SceneRegistry::Register("Signalled", [&journal, signal] {
      auto* sender = GameObject::New("Sender")->AddComponent<SignalSender>();
      sender->journal = &journal;
      sender->signal = signal;
    });
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(runner.Run(), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(runner.framesRun(), 3) << "the frame that got the signal is the last";
    EXPECT_EQ(journal.quitHooks, 1);
    EXPECT_EQ(journal.framesAtQuit, 3);
    EXPECT_EQ(logs.Count(LogLevel::Info, signal == SIGTERM ? "Application quit (SIGTERM)" : "Application quit (SIGINT)"),
              1);
    EXPECT_NE(out.find("scene: Signalled frames: 3"), std::string::npos) << out;
    EXPECT_EQ(CurrentHandler(signal), SIG_IGN) << "the handling from before the run is back";
    std::signal(signal, inherited);
  }
}
