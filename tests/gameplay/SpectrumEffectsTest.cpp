// SpectrumEffects: the bars follow their bands a fifth of the way per event,
// mismatched bar and band counts, the analyser gone or missing, and the game
// scene's analyser on a click track (a beat line per click, 12 band values a
// frame with band 1 at 0, bars moving while the music plays and resting
// while it is paused), and the analyser of the game scene itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../engine/audio/ClickTrack.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/BeatDetector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/GameSpectrumAnalyser.h"
#include "gameplay/SpectrumBarsContent.h"
#include "gameplay/SpectrumEffects.h"
#include "media/MusicPlayer.h"

using engine::LogLevel;

namespace {

class SpectrumEffectsTest : public ::testing::Test {
 protected:
  // An analyser that raises nothing by itself (no source) and `bars` bars
  // listening to it, started.
  SpectrumEffects* Bars(int bars, float height, float width) {
    if (analyser_) {  // the bars of a new case find only their own analyser
      engine::Destroy(analyser_->gameObject());
      app_.RunFrame();
    }
    analyser_ = engine::GameObject::New("Analyser")->AddComponent<engine::BeatDetector>();
    auto* effects = engine::GameObject::New("Bars")->AddComponent<SpectrumEffects>();
    effects->height = height;
    effects->width = width;
    for (int i = 0; i < bars; ++i)
      effects->cubeList.push_back(
          engine::Ref<engine::GameObject>(engine::GameObject::New("Bar", effects->transform())));
    app_.RunFrame();
    return effects;
  }
  static engine::Vec3 Scale(const SpectrumEffects& effects, size_t bar) {
    return effects.cubeList[bar]->transform()->localScale();
  }

  engine::testing::HeadlessEngine app_;
  engine::BeatDetector* analyser_ = nullptr;
};

}  // namespace

TEST_F(SpectrumEffectsTest, EachBarClosesAFifthOfItsGapPerEvent) {
  struct Case {
    float value;
    float startY;
    float height;
    float width;
  };
  // Rising, shrinking to a value of 0, and falling towards a lower goal.
  for (const Case& c : {Case{0.5f, 0, 4, 0.3f}, Case{0, 2, 4, 0.3f}, Case{0.25f, 3, 2, 1}}) {
    SCOPED_TRACE(::testing::Message() << "value " << c.value << " from " << c.startY);
    SpectrumEffects* effects = Bars(1, c.height, c.width);
    effects->cubeList[0]->transform()->set_localScale({7, c.startY, 7});
    const float goal = c.value * c.height;
    const std::vector<float> bands{c.value};
    for (int n = 1; n <= 6; ++n) {
      analyser_->onSpectrum.Invoke(bands);
      const engine::Vec3 scale = Scale(*effects, 0);
      EXPECT_NEAR(scale.y - goal, (c.startY - goal) * std::pow(0.8f, float(n)), 1e-5f) << "after " << n;
      EXPECT_EQ(scale.x, c.width);
      EXPECT_EQ(scale.z, c.width);
    }
  }
}

TEST_F(SpectrumEffectsTest, BandsWithoutABarAreIgnoredAndBarsWithoutABandKeepTheirScale) {
  engine::testing::LogCapture log;
  // Bars start at scale 1; the goal of every band is 2.
  SpectrumEffects* three = Bars(3, 2, 1);
  for (int i = 0; i < 2; ++i) analyser_->onSpectrum.Invoke({1, 1, 1, 1, 1});
  EXPECT_NEAR(Scale(*three, 2).y, 2 - 0.64f, 1e-5f);
  EXPECT_EQ(log.Count(LogLevel::Warning, "SpectrumEffects"), 1) << "one warning per object";

  log.Clear();
  SpectrumEffects* four = Bars(4, 2, 1);
  four->cubeList[3]->transform()->set_localScale({2, 3, 4});
  four->cubeList[1] = {};  // a bar gone from the scene is passed over
  analyser_->onSpectrum.Invoke({1, 1, 1});
  EXPECT_NEAR(Scale(*four, 2).y, 1.2f, 1e-6f);
  EXPECT_EQ(Scale(*four, 3), (engine::Vec3{2, 3, 4}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SpectrumEffectsTest, DestroyedBarsStopListeningAndASceneWithoutAnAnalyserOnlyWarns) {
  SpectrumEffects* effects = Bars(2, 1, 1);
  EXPECT_EQ(analyser_->onSpectrum.size(), 1u);
  EXPECT_EQ(analyser_->onBeat.size(), 1u);
  engine::Destroy(effects->gameObject());
  app_.RunFrame();
  EXPECT_EQ(analyser_->onSpectrum.size(), 0u);
  EXPECT_EQ(analyser_->onBeat.size(), 0u);

  engine::Destroy(analyser_->gameObject());
  app_.RunFrame();
  engine::testing::LogCapture log;
  auto* alone = engine::GameObject::New("Alone")->AddComponent<SpectrumEffects>();
  alone->cubeList.push_back(engine::Ref<engine::GameObject>(engine::GameObject::New("Bar")));
  app_.RunFrames(3);
  EXPECT_EQ(log.Count(LogLevel::Warning, "no analyser"), 1);
}

TEST_F(SpectrumEffectsTest, TheGameAnalyserOnAClickTrackMovesTheBarsWhileTheMusicPlays) {
  const std::vector<double> clicks{0.3, 0.7, 1.1, 1.5};
  auto* music = engine::GameObject::New("Music")->AddComponent<engine::AudioSource>();
  music->set_playOnAwake(false);
  music->set_clip(audio_test::ClickTrack(2.2, clicks, 2));
  engine::BeatDetector* analyser = GameSpectrumAnalyser::AddTo(*music);
  int events = 0;
  bool everyEventHasTwelveBandsAndAnEmptyBandOne = true;
  const engine::Subscription listening = analyser->onSpectrum.Add([&](const std::vector<float>& bands) {
    ++events;
    everyEventHasTwelveBandsAndAnEmptyBandOne &= bands.size() == 12 && bands[1] == 0.0f;
  });
  SpectrumEffects* effects = SpectrumBarsContent::Build("Bars", nullptr);
  ASSERT_EQ(effects->cubeList.size(), 12u);
  engine::testing::LogCapture log;
  app_.RunFrame();

  music->Play();
  app_.RunFor(0.5);
  std::vector<float> heights;
  for (auto& bar : effects->cubeList) heights.push_back(bar->transform()->localScale().y);
  EXPECT_GT(*std::max_element(heights.begin(), heights.end()), 0.0f) << "the first click raised the bars";
  for (float height : heights) EXPECT_TRUE(std::isfinite(height));
  EXPECT_EQ(heights[1], 0.0f) << "the empty band's bar stays at its start";

  // Paused: no event, the bars rest where they were.
  music->Pause();
  const int eventsAtPause = events;
  app_.RunFor(0.5);
  EXPECT_EQ(events, eventsAtPause);
  for (size_t i = 0; i < heights.size(); ++i) EXPECT_EQ(effects->cubeList[i]->transform()->localScale().y, heights[i]);

  music->UnPause();
  app_.RunFor(1.3);
  EXPECT_EQ(log.Count(LogLevel::Debug, SpectrumEffects::kBeatLine), int(clicks.size()));
  EXPECT_GT(events, 90);
  EXPECT_TRUE(everyEventHasTwelveBandsAndAnEmptyBandOne);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(GameSceneAnalyser, ListensToTheInstrumentalWithTwelveOctaveBandsOfTheFirstChannel) {
  engine::testing::HeadlessEngine app;
  RegisterGameScenes();
  GameProcessObject::Create(true);
  LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
  ASSERT_TRUE(app.LoadScene("Game"));
  app.RunFrame();
  const std::vector<engine::BeatDetector*> analysers = engine::FindObjectsOfType<engine::BeatDetector>();
  ASSERT_EQ(analysers.size(), 1u);
  const engine::BeatDetector& analyser = *analysers[0];
  auto* player = engine::FindObjectOfType<MusicPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(analyser.audioSource.get(), player->audioSource.get());
  EXPECT_EQ(analyser.bandLayout, engine::BeatDetector::BandLayout::Octaves);
  EXPECT_EQ(analyser.bandCount, 12);
  EXPECT_EQ(analyser.windowFunction, engine::BeatDetector::WindowFunction::BlackmanHarris);
  EXPECT_EQ(analyser.channel, engine::BeatDetector::Channel::First);
  EXPECT_EQ(analyser.spectrumSize, 1024);
}
