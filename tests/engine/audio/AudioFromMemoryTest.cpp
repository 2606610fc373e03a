// Clips decoded from bytes in hand off the main thread, and a source that is
// busy with one-shots alone.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClipLoadOperation.h"
#include "engine/testing/HeadlessEngine.h"

namespace {
using namespace audio_test;
using engine::AudioClip;

TEST(AudioFromMemoryTest, DecodesOnTheWorkerAndCompletesOnTheMainThread) {
  engine::World world;
  auto ok = AudioClip::LoadFromMemoryAsync(WavBytes(Sine(4800, 1, 48000, 440), 1, 48000), "downloaded");
  auto bad = AudioClip::LoadFromMemoryAsync({'n', 'o', 'p', 'e'}, "garbage");
  EXPECT_FALSE(ok->isDone()) << "never inside the call";
  const auto mainThread = std::this_thread::get_id();
  bool onMain = false;
  ok->OnCompleted([&] { onMain = std::this_thread::get_id() == mainThread; });
  for (int frame = 0; frame < 600 && !(ok->isDone() && bad->isDone()); ++frame) {
    world.RunFrame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(ok->clip());
  EXPECT_EQ(ok->clip()->name(), "downloaded");
  EXPECT_EQ(ok->clip()->samples(), 4800);
  EXPECT_TRUE(onMain);
  ASSERT_TRUE(bad->isDone());
  EXPECT_FALSE(bad->clip());
  EXPECT_FALSE(bad->error().empty());
}

TEST(AudioFromMemoryTest, OnTheVirtualClockADecodeEndsInTheNextFrameHoweverLongItTakes) {
  // A minute of stereo takes the worker far longer than one headless frame;
  // the frame waits for it, so a headless run reaches the same frame with its
  // music on a busy machine as on an idle one.
  engine::testing::HeadlessEngine app;
  auto op = AudioClip::LoadFromMemoryAsync(WavBytes(Sine(48000 * 60, 2, 48000, 440), 2, 48000), "long");
  EXPECT_FALSE(op->isDone());
  app.RunFrame();
  ASSERT_TRUE(op->isDone());
  ASSERT_TRUE(op->clip());
  EXPECT_EQ(op->clip()->samples(), 48000 * 60);
}

TEST(AudioFromMemoryTest, ASourceIsSoundingWhileItsOneShotsPlay) {
  engine::World world;
  auto* source = engine::GameObject::New("Effects")->AddComponent<engine::AudioSource>();
  auto clip = AudioClip::Create("shot", 4800, 1, 48000, Sine(4800, 1, 48000, 440));
  EXPECT_FALSE(source->isSounding());
  source->PlayOneShot(clip);
  EXPECT_FALSE(source->isPlaying()) << "a one-shot is not the source's own clip";
  EXPECT_TRUE(source->isSounding());
  for (int i = 0; i < 12; ++i) world.RunFrame(1.0 / 60);
  EXPECT_FALSE(source->isSounding()) << "done after its 0.1 s";
}

}  // namespace
