// The chart author's beat recorder: with the detector's events driven by the
// test it logs and saves the beat times of one recording; in its tool scene
// the real detector finds the clicks of a generated click track, pressed
// through the scene's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

#include "chart/DNBGenerateDataController.h"
#include "chart/DNBGenerateDataScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "save/BinaryFileStore.h"

using engine::AudioClip;

namespace {

// One frame at 60 per second, used as the tolerance for beat times. RunTo stops half a frame
// early, so a small rounding error in the summed clock does not cost an extra frame.
constexpr float kFrame = 1.0f / 60;

// Clicks (decaying noise bursts of 15 ms) at `clicks` seconds, mono 44.1 kHz.
std::shared_ptr<AudioClip> ClickTrack(double seconds, const std::vector<double>& clicks) {
  constexpr int kRate = 44100;
  std::vector<float> data(size_t(seconds * kRate), 0.0f);
  // The fixed seed gives the same noise on each run, so the detector's result does not vary.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
  // A burst is 44100 * 15 / 1000 = 661 samples long and fades to about e^-5 of its start. The
  // index is not checked, so each click must begin at least 15 ms before the end of the track.
  for (double at : clicks)
    for (int i = 0; i < kRate * 15 / 1000; ++i)
      data[size_t(at * kRate) + size_t(i)] += 0.8f * noise(random) * std::exp(-float(i) / (0.003f * kRate));
  return AudioClip::Create("clicks", int(data.size()), 1, kRate, data);
}

std::optional<std::vector<float>> Saved(const std::string& songId) {
  return BinaryFileStore::Instance().Load<std::vector<float>>(songId);
}

// A recorder wired to a detector on a playing source; the test raises the
// detector's beat event itself, so the times are exactly the test's.
class RecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Source, detector and recorder share one object. The source does not play on awake and its
    // clip is silent, so no sound starts before a test asks for it and no click competes with the
    // beats raised by hand.
    engine::GameObject* object = engine::GameObject::New("Recorder");
    source_ = object->AddComponent<engine::AudioSource>();
    source_->set_playOnAwake(false);
    source_->set_clip(ClickTrack(4, {}));
    detector_ = object->AddComponent<engine::BeatDetector>();
    recorder_ = object->AddComponent<DNBGenerateDataController>();
    recorder_->songID = "song1";
    recorder_->songName = "Song One";
    recorder_->singer = "First Singer";
    recorder_->audioSource = engine::Ref<engine::AudioSource>(source_);
    recorder_->audioProcessor = engine::Ref<engine::BeatDetector>(detector_);
    app_.RunFrame();  // Start subscribes
  }
  // Runs frames until the recorder's clock reads `seconds`.
  void RunTo(float seconds) {
    while (recorder_->currentTime < seconds - kFrame / 2) app_.RunFrame();
  }
  // Reads the number behind the prefix back into a float, so the result can be compared with the
  // saved list without a tolerance.
  std::vector<float> BeatTimesLogged() {
    const std::string prefix = "Beat!!! --- currentTime :: ";
    std::vector<float> times;
    for (const auto& line : app_.logs().lines())
      if (line.text.starts_with(prefix)) times.push_back(std::stof(line.text.substr(prefix.size())));
    return times;
  }
  // Counts lines whose whole text is equal, so a line that merely contains the text does not
  // count.
  int LinesSaying(const std::string& text) {
    const auto lines = app_.logs().lines();
    return int(std::count_if(lines.begin(), lines.end(), [&](const engine::LogLine& l) { return l.text == text; }));
  }

  // The raw pointers below refer to components made in SetUp, and the fixture never deletes them.
  engine::testing::HeadlessEngine app_;
  engine::AudioSource* source_ = nullptr;
  engine::BeatDetector* detector_ = nullptr;
  DNBGenerateDataController* recorder_ = nullptr;
};

}  // namespace

TEST_F(RecorderTest, RecordsTheTimeOfEachBeatAndSavesTheList) {
  recorder_->StartGenerateData();
  EXPECT_EQ(LinesSaying("StartGenerateData :: songID :: song1 -- songName :: Song One -- singer :: First Singer"), 1);
  EXPECT_TRUE(source_->isPlaying());
  EXPECT_TRUE(recorder_->isPlaying);
  // RunTo waits for the recorder's own clock, so it may be called only while a recording runs: the
  // clock stands when idle and the loop would not end.
  for (float at : {1.0f, 1.5f, 2.0f}) {
    RunTo(at);
    detector_->onBeat.Invoke();
  }
  recorder_->FinishGenerateData();

  EXPECT_EQ(LinesSaying("FinishGenerateData"), 1);
  EXPECT_EQ(LinesSaying("numNote :: 3"), 1);
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_FALSE(recorder_->isPlaying);
  // The song's id alone names the file, so two recordings under one id share it.
  EXPECT_TRUE(std::filesystem::is_regular_file(app_.dataFolder() / "song1.dat"));
  auto saved = Saved("song1");
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->size(), 3u);
  const float expected[] = {1.0f, 1.5f, 2.0f};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR((*saved)[i], expected[i], kFrame) << "beat " << i;
  // Each beat was logged with the time it saved, in a form that reads back exactly.
  EXPECT_EQ(BeatTimesLogged(), *saved);
}

TEST_F(RecorderTest, FinishWithoutAStartSavesTheEmptyList) {
  recorder_->songID = "song9";
  recorder_->FinishGenerateData();
  EXPECT_EQ(LinesSaying("numNote :: 0"), 1);
  auto saved = Saved("song9");
  ASSERT_TRUE(saved) << "the file is written even when nothing was recorded";
  EXPECT_TRUE(saved->empty());
}

// The two beats at 0.5 s belong to the first recording and must be missing from the file, which
// holds just the beat of the second.
TEST_F(RecorderTest, ASecondStartBeginsAFreshRecording) {
  recorder_->StartGenerateData();
  RunTo(0.5f);
  detector_->onBeat.Invoke();
  detector_->onBeat.Invoke();
  RunTo(1.0f);
  recorder_->StartGenerateData();
  EXPECT_TRUE(recorder_->listNotes.empty());
  EXPECT_EQ(recorder_->currentTime, 0.0f);
  // This works only because the start set the clock back to 0. At the old reading of 1 s the loop
  // would end at once and the beat would be noted too late.
  RunTo(0.25f);
  detector_->onBeat.Invoke();
  recorder_->FinishGenerateData();
  auto saved = Saved("song1");
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_NEAR(saved->front(), 0.25f, kFrame);

  // Idle: the clock stands, and a late beat is still noted at that time.
  const float stopped = recorder_->currentTime;
  app_.RunFor(0.5);
  EXPECT_EQ(recorder_->currentTime, stopped);
  // Finishing stops the clock but neither unsubscribes the recorder nor clears its list, so the
  // new entry follows the saved one.
  detector_->onBeat.Invoke();
  EXPECT_EQ(recorder_->listNotes, (std::vector<float>{saved->front(), stopped}));
}

// Both events outlive the recorder here, since only that component is destroyed and the detector
// stays. A listener left behind would be called on an object that is gone.
TEST_F(RecorderTest, ADestroyedRecorderNoLongerListens) {
  engine::Destroy(recorder_);
  app_.RunFrame();
  EXPECT_EQ(detector_->onBeat.size(), 0u);
  EXPECT_EQ(detector_->onSpectrum.size(), 0u);
  detector_->onBeat.Invoke();  // nothing left to call
}

TEST_F(RecorderTest, TheSpectrumIsDrawnAsOneDebugLinePerBand) {
  engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  detector_->onSpectrum.Invoke({0.5f, 2.0f, 0.0f});
  app_.RunFrame();
  auto lines = app_.drawList().OfKind(engine::DrawKind::Line);
  // The band with value 0 gets its line too, so the count follows the number of bands and not
  // their values.
  ASSERT_EQ(lines.size(), 3u);
  // Band i stands at x = i, rising from y = 0 by its value.
  EXPECT_LT(lines[0]->screenRect.x, lines[1]->screenRect.x);
  EXPECT_LT(lines[1]->screenRect.x, lines[2]->screenRect.x);
  // The values 2.0 and 0.5 differ by a factor of 4, and so must the heights, within 2 pixels.
  // Equal y at different heights, checked next, shows that the lines share a base.
  EXPECT_NEAR(lines[1]->screenRect.height, 4 * lines[0]->screenRect.height, 2.0f);
  EXPECT_NEAR(lines[0]->screenRect.y, lines[1]->screenRect.y, 1.0f);
  app_.RunFrame();
  EXPECT_TRUE(app_.drawList().OfKind(engine::DrawKind::Line).empty()) << "lines last one frame";
}

TEST(DNBGenerateDataSceneTest, TheRealDetectorRecordsTheClicksOfATrack) {
  engine::testing::HeadlessEngine app;
  // The scene has to be registered before it can be loaded by name.
  DNBGenerateDataScene::Register();
  ASSERT_TRUE(app.LoadScene(DNBGenerateDataScene::kName));
  engine::GameObject* root = engine::Find(DNBGenerateDataScene::kRecorderObject);
  ASSERT_NE(root, nullptr);
  auto* source = root->GetComponent<engine::AudioSource>();
  auto* recorder = root->GetComponent<DNBGenerateDataController>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(recorder, nullptr);
  ASSERT_TRUE(recorder->audioProcessor);
  EXPECT_EQ(recorder->audioSource.get(), source);
  EXPECT_EQ(recorder->audioProcessor->audioSource.get(), source);
  ASSERT_TRUE(source->clip()) << "the scene comes with song1's instrumental track";
  EXPECT_EQ(source->clip()->name(), "song1_Inst");
  EXPECT_EQ(recorder->songID, "song1");

  const std::vector<double> clicks{1.0, 1.5, 2.0};
  // Replaces the song with a track whose click times are known. This comes after the checks of the
  // scene's own clip and before the start button is pressed.
  source->set_clip(ClickTrack(3, clicks));
  auto press = [&](const char* name) {
    engine::GameObject* button = engine::Find(std::string("Canvas/") + name);
    // Inside the lambda ASSERT leaves only the lambda, so the test itself goes on after a missing
    // button.
    ASSERT_NE(button, nullptr) << name;
    const engine::Vec3 at = button->transform()->position();
    app.Tap({at.x, at.y});
  };
  press(DNBGenerateDataScene::kStartButton);
  app.RunFor(0.1);
  EXPECT_TRUE(recorder->isPlaying);
  EXPECT_TRUE(source->isPlaying());
  // Together with the 0.1 s above this makes 2.5 s, past the last click at 2.0 s but before the 3
  // s track ends.
  app.RunFor(2.4);
  press(DNBGenerateDataScene::kFinishButton);
  app.RunFor(0.1);
  EXPECT_FALSE(recorder->isPlaying);

  auto saved = Saved("song1");
  ASSERT_TRUE(saved);
  // The exact count rules out missed clicks and clicks found twice, and it must hold before the
  // loop indexes both lists. The 0.05 s allowed below is three frames.
  ASSERT_EQ(saved->size(), clicks.size());
  for (size_t i = 0; i < clicks.size(); ++i) EXPECT_NEAR((*saved)[i], clicks[i], 0.05) << "click " << i;
}
