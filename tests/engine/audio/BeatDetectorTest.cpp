// BeatDetector on generated clips through the headless mixer: clicks are
// found close after they sound, one hit is one beat, the refractory time
// holds, silence and a held tone give no extra beats, and the bands follow
// the pitch of what plays.
#include <gtest/gtest.h>

#include <random>

#include "AudioTestSupport.h"
#include "engine/audio/BeatDetector.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::BeatDetector;
using namespace audio_test;

namespace {

constexpr double kFrame = 1.0 / 60;

// A short noise burst with a fast decay: what a drum hit looks like to the detector.
void AddClick(std::vector<float>& data, int channels, int frequency, double at, float amplitude = 0.8f) {
  std::mt19937 random(1234);
  std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
  const int start = int(at * frequency);
  const int length = frequency * 15 / 1000;
  for (int i = 0; i < length; ++i) {
    const size_t frame = size_t(start + i);
    if (frame * channels >= data.size()) break;
    const float v = amplitude * noise(random) * std::exp(-float(i) / (0.003f * frequency));
    for (int c = 0; c < channels; ++c) data[frame * channels + c] += v;
  }
}

std::shared_ptr<AudioClip> ClickTrack(double seconds, const std::vector<double>& clicks, int channels = 1,
                                      int frequency = 44100) {
  std::vector<float> data(size_t(seconds * frequency) * channels, 0.0f);
  for (double at : clicks) AddClick(data, channels, frequency, at);
  return AudioClip::Create("clicks", int(data.size() / channels), channels, frequency, data);
}

class BeatDetectorTest : public AudioWorld {
 protected:
  // A detector on a source playing `clip`, recording the source's time at each beat.
  BeatDetector* Listen(std::shared_ptr<AudioClip> clip) {
    source_ = NewSource("music", std::move(clip));
    detector_ = source_->gameObject()->AddComponent<BeatDetector>();
    detector_->onBeat.Add([this] { beats_.push_back(source_->timeAsDouble()); });
    detector_->onSpectrum.Add([this](const std::vector<float>& bands) {
      ++spectra_;
      lastBands_ = bands;
    });
    return detector_;
  }
  void PlayFor(double seconds) {
    source_->Play();
    Run(int(std::ceil(seconds / kFrame)));
  }

  AudioSource* source_ = nullptr;
  BeatDetector* detector_ = nullptr;
  std::vector<double> beats_;
  int spectra_ = 0;
  std::vector<float> lastBands_;
};

struct ClipFormat {
  int channels;
  int frequency;
};

class BeatDetectorFormatTest : public BeatDetectorTest, public ::testing::WithParamInterface<ClipFormat> {};

}  // namespace

TEST_P(BeatDetectorFormatTest, FindsEachClickSoonAfterItSounds) {
  const std::vector<double> clicks{0.5, 1.0, 1.75, 2.0};
  Listen(ClickTrack(2.5, clicks, GetParam().channels, GetParam().frequency));
  PlayFor(2.4);
  ASSERT_EQ(beats_.size(), clicks.size());
  for (size_t i = 0; i < clicks.size(); ++i) {
    // Reported in the frame that heard it: never before, at most a window and a frame after.
    EXPECT_GE(beats_[i], clicks[i]) << "click " << i;
    EXPECT_LT(beats_[i], clicks[i] + 0.045) << "click " << i;
  }

  // Played again from the start, the same clicks are found again.
  beats_.clear();
  source_->Stop();
  PlayFor(1.2);
  ASSERT_EQ(beats_.size(), 2u);
  EXPECT_NEAR(beats_[0], 0.5, 0.045);
  EXPECT_NEAR(beats_[1], 1.0, 0.045);
}

INSTANTIATE_TEST_SUITE_P(Formats, BeatDetectorFormatTest,
                         ::testing::Values(ClipFormat{1, 44100}, ClipFormat{2, 48000}, ClipFormat{1, 22050}),
                         [](const auto& info) {
                           return std::to_string(info.param.channels) + "ch" + std::to_string(info.param.frequency);
                         });

TEST_F(BeatDetectorTest, HitsCloserThanTheRefractoryTimeAreOneBeat) {
  struct Case {
    double gap;
    float refractory;
    size_t beats;
  };
  for (const Case& c : {Case{0.06, 0.1f, 1}, Case{0.15, 0.1f, 2}, Case{0.15, 0.2f, 1}, Case{0.25, 0.2f, 2}}) {
    SCOPED_TRACE(::testing::Message() << "gap " << c.gap << " refractory " << c.refractory);
    beats_.clear();
    Listen(ClickTrack(1.5, {0.5, 0.5 + c.gap}))->refractoryTime = c.refractory;
    PlayFor(1.2);
    EXPECT_EQ(beats_.size(), c.beats);
    source_->Stop();
    source_->gameObject()->SetActive(false);
  }
  // The default is 100 ms.
  EXPECT_FLOAT_EQ(BeatDetector().refractoryTime, 0.1f);
}

TEST_F(BeatDetectorTest, SilenceGivesNoBeatAndAHeldToneOnlyItsStart) {
  Listen(AudioClip::Create("silence", 44100 * 2, 1, 44100));
  PlayFor(1.8);
  EXPECT_TRUE(beats_.empty());
  EXPECT_GT(spectra_, 90);  // the bands still come once a frame
  ASSERT_EQ(lastBands_.size(), 16u);
  for (float band : lastBands_) EXPECT_EQ(band, 0.0f);
  source_->gameObject()->SetActive(false);

  // A tone from 0.5 s to the end: one onset where it starts.
  beats_.clear();
  auto tone = Sine(44100 * 3, 1, 44100, 440, 0.6f);
  std::fill(tone.begin(), tone.begin() + 44100 / 2, 0.0f);
  Listen(AudioClip::Create("tone", 44100 * 3, 1, 44100, tone));
  PlayFor(2.8);
  ASSERT_EQ(beats_.size(), 1u);
  EXPECT_NEAR(beats_[0], 0.5, 0.045);
}

TEST_F(BeatDetectorTest, NothingIsRaisedWhileTheSourceDoesNotPlay) {
  Listen(ClickTrack(2, {0.1, 0.5, 1.0}));
  Run(90);  // never played
  EXPECT_EQ(spectra_, 0);
  PlayFor(0.3);
  source_->Pause();
  const int spectra = spectra_;
  Run(60);
  EXPECT_EQ(spectra_, spectra);
  EXPECT_EQ(beats_.size(), 1u);
  source_->UnPause();
  Run(60);
  EXPECT_EQ(beats_.size(), 3u);  // the clicks at 0.5 and 1.0 s, heard after the pause
}

TEST_F(BeatDetectorTest, BandsFollowThePitchOfWhatPlays) {
  // Index of the loudest band while each tone plays.
  auto loudestBand = [this](double hz, int bandCount) {
    spectra_ = 0;
    Listen(AudioClip::Create("tone", 48000, 1, 48000, Sine(48000, 1, 48000, hz)))->bandCount = bandCount;
    PlayFor(0.5);
    source_->gameObject()->SetActive(false);
    EXPECT_GT(spectra_, 0);
    EXPECT_EQ(lastBands_.size(), size_t(bandCount));
    return int(std::max_element(lastBands_.begin(), lastBands_.end()) - lastBands_.begin());
  };
  const int low = loudestBand(150, 16), middle = loudestBand(1000, 16), high = loudestBand(8000, 16);
  EXPECT_LT(low, middle);
  EXPECT_LT(middle, high);
  EXPECT_LT(high, 15) << "8 kHz is below the top band, which ends at 24 kHz";
  EXPECT_EQ(loudestBand(1000, 1), 0);
}
