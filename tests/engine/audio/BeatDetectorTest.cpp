// BeatDetector on generated clips through the headless mixer: clicks are
// found close after they sound, one hit is one beat, the refractory time
// holds, silence and a held tone give no extra beats, and the bands follow
// the pitch of what plays; the settings: octave bands, the first channel,
// the Blackman-Harris window, the spectrum size, and defaults kept.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "ClickTrack.h"
#include "engine/audio/BeatDetector.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::BeatDetector;
using namespace audio_test;

namespace {

constexpr double kFrame = 1.0 / 60;

class BeatDetectorTest : public AudioWorld {
 protected:
  // A detector on a source playing `clip`, recording the source's time at each beat.
  BeatDetector* Listen(std::shared_ptr<AudioClip> clip) {
    source_ = NewSource("music", std::move(clip));
    detector_ = source_->gameObject()->AddComponent<BeatDetector>();
    listening_.push_back(detector_->onBeat.Add([this] { beats_.push_back(source_->timeAsDouble()); }));
    listening_.push_back(detector_->onSpectrum.Add([this](const std::vector<float>& bands) {
      ++spectra_;
      lastBands_ = bands;
    }));
    return detector_;
  }
  void PlayFor(double seconds) {
    source_->Play();
    Run(int(std::ceil(seconds / kFrame)));
  }

  AudioSource* source_ = nullptr;
  BeatDetector* detector_ = nullptr;
  std::vector<double> beats_;
  std::vector<engine::Subscription> listening_;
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

TEST_F(BeatDetectorTest, OnlyAListenedDetectorAnalysesAndALateListenerHearsTheSameBeats) {
  // Two detectors on one source: the first listened to all along, the second
  // only from 1.2 s on (after a time with nobody) and without its spectrum
  // listener from 1.7 s on: it raises nothing unheard and, once heard, the
  // same beats at the same times as the first.
  const std::vector<double> clicks{0.5, 1.0, 1.5, 2.0, 2.5};
  Listen(ClickTrack(3, clicks));
  auto* late = source_->gameObject()->AddComponent<BeatDetector>();
  source_->Play();
  Run(int(1.2 / kFrame));
  std::vector<double> lateBeats;
  int lateSpectra = 0;
  const engine::Subscription listening = late->onBeat.Add([&] { lateBeats.push_back(source_->timeAsDouble()); });
  engine::Subscription spectrumListener = late->onSpectrum.Add([&](const std::vector<float>&) { ++lateSpectra; });
  Run(int(0.5 / kFrame));
  EXPECT_GT(lateSpectra, 25);
  spectrumListener.reset();
  const int heardSpectra = lateSpectra;
  Run(int(1.1 / kFrame));
  EXPECT_EQ(lateSpectra, heardSpectra);

  ASSERT_EQ(beats_.size(), clicks.size());
  const std::vector<double> afterJoin(beats_.begin() + 2, beats_.end());
  EXPECT_EQ(lateBeats, afterJoin);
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

namespace {

// The loudest of `bands` and the indices of those that read exactly 0.
int LoudestBand(const std::vector<float>& bands) {
  return int(std::max_element(bands.begin(), bands.end()) - bands.begin());
}
std::vector<int> SilentBands(const std::vector<float>& bands) {
  std::vector<int> silent;
  for (size_t i = 0; i < bands.size(); ++i)
    if (bands[i] == 0.0f) silent.push_back(int(i));
  return silent;
}

}  // namespace

TEST_F(BeatDetectorTest, OctaveBandsHalveDownwardsFromHalfTheSampleRate) {
  // At 48 kHz the top band of 12 is 12..24 kHz, band 10 6..12 kHz, band 7
  // 750..1500 Hz, band 5 187.5..375 Hz. Bands narrower than one value hold none and read 0: band 1
  // over 1024 values, bands 1 and 2 over 512.
  struct Case {
    double hz;
    int spectrumSize;
    int loudest;
    std::vector<int> silent;
  };
  for (const Case& c : {Case{1000, 1024, 7, {1}}, Case{8000, 1024, 10, {1}}, Case{300, 1024, 5, {1}},
                        Case{16000, 1024, 11, {1}}, Case{1000, 512, 7, {1, 2}}}) {
    SCOPED_TRACE(::testing::Message() << c.hz << " Hz over " << c.spectrumSize << " values");
    spectra_ = 0;
    BeatDetector* detector = Listen(AudioClip::Create("tone", 48000, 1, 48000, Sine(48000, 1, 48000, c.hz)));
    detector->bandLayout = BeatDetector::BandLayout::Octaves;
    detector->bandCount = 12;
    detector->spectrumSize = c.spectrumSize;
    PlayFor(0.5);
    source_->gameObject()->SetActive(false);
    ASSERT_GT(spectra_, 0);
    ASSERT_EQ(lastBands_.size(), 12u);
    EXPECT_EQ(LoudestBand(lastBands_), c.loudest);
    EXPECT_EQ(SilentBands(lastBands_), c.silent);
    for (float band : lastBands_) EXPECT_TRUE(std::isfinite(band));
  }
}

TEST_F(BeatDetectorTest, TheFirstChannelAloneHearsOnlyWhatPlaysThere) {
  struct Case {
    int toneChannel;
    BeatDetector::Channel heard;
    bool hearsTone;
  };
  for (const Case& c : {Case{0, BeatDetector::Channel::First, true}, Case{1, BeatDetector::Channel::First, false},
                        Case{1, BeatDetector::Channel::Mixed, true}}) {
    SCOPED_TRACE(::testing::Message() << "tone on channel " << c.toneChannel);
    const std::vector<float> mono = Sine(48000, 1, 48000, 1000);
    std::vector<float> stereo(mono.size() * 2, 0.0f);
    for (size_t i = 0; i < mono.size(); ++i) stereo[i * 2 + size_t(c.toneChannel)] = mono[i];
    BeatDetector* detector = Listen(AudioClip::Create("stereo", 48000, 2, 48000, stereo));
    detector->channel = c.heard;
    detector->bandLayout = BeatDetector::BandLayout::Octaves;
    detector->bandCount = 12;
    PlayFor(0.3);
    source_->gameObject()->SetActive(false);
    ASSERT_EQ(lastBands_.size(), 12u);
    if (c.hearsTone)
      EXPECT_GT(lastBands_[7], 0.01f);
    else
      EXPECT_EQ(SilentBands(lastBands_).size(), 12u);
  }
}

TEST_F(BeatDetectorTest, BlackmanHarrisLeaksFarLessIntoNeighbouringBands) {
  // A tone half way between two values (70.5 of 1024) leaks the most; band 7
  // (values 32..63) lies 7 to 38 values below it, band 8 holds it.
  auto bandsWith = [this](BeatDetector::WindowFunction function) {
    const double hz = 70.5 * 24000.0 / 1024;
    BeatDetector* detector = Listen(AudioClip::Create("tone", 48000, 1, 48000, Sine(48000, 1, 48000, hz)));
    detector->windowFunction = function;
    detector->bandLayout = BeatDetector::BandLayout::Octaves;
    detector->bandCount = 12;
    detector->spectrumSize = 1024;
    PlayFor(0.3);
    source_->gameObject()->SetActive(false);
    return lastBands_;
  };
  const std::vector<float> hann = bandsWith(BeatDetector::WindowFunction::Hann);
  const std::vector<float> blackmanHarris = bandsWith(BeatDetector::WindowFunction::BlackmanHarris);
  ASSERT_EQ(hann.size(), 12u);
  ASSERT_EQ(blackmanHarris.size(), 12u);
  EXPECT_GT(hann[7], 0.0f);
  EXPECT_LT(blackmanHarris[7], hann[7] / 10);
  // Both are scaled to the same peak: the tone's own band differs only by the
  // wider main lobe of Blackman-Harris, which puts more values near the peak.
  EXPECT_GT(blackmanHarris[8], hann[8]);
  EXPECT_LT(blackmanHarris[8], hann[8] * 1.5f);
}

TEST_F(BeatDetectorTest, NewAndCopiedDetectorsKeepTheBeatRecordersSettingsUnlessChanged) {
  const BeatDetector fresh;
  EXPECT_EQ(fresh.windowFunction, BeatDetector::WindowFunction::Hann);
  EXPECT_EQ(fresh.channel, BeatDetector::Channel::Mixed);
  EXPECT_EQ(fresh.bandLayout, BeatDetector::BandLayout::LogSpaced);
  EXPECT_EQ(fresh.spectrumSize, 0);
  EXPECT_EQ(fresh.bandCount, 16);

  BeatDetector changed;
  changed.windowFunction = BeatDetector::WindowFunction::BlackmanHarris;
  changed.channel = BeatDetector::Channel::First;
  changed.bandLayout = BeatDetector::BandLayout::Octaves;
  changed.spectrumSize = 1024;
  const BeatDetector copy(changed);
  EXPECT_EQ(copy.windowFunction, changed.windowFunction);
  EXPECT_EQ(copy.channel, changed.channel);
  EXPECT_EQ(copy.bandLayout, changed.bandLayout);
  EXPECT_EQ(copy.spectrumSize, 1024);
}
