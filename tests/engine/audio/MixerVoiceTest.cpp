// A mixer voice's output, held to the very floats it gave when it was
// written: whole and streamed clips, mono and stereo, read on whole frames
// and between them, through a start inside a block, a gain ramp, fades (to
// silence, back, and one that ends the voice), seeks, a loop's seam, a
// scheduled end and the clip's own end, its output record included. A
// change to the mixing that moves one bit of one sample shows here.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "AudioTestSupport.h"
#include "engine/audio/MixerVoice.h"
#include "engine/audio/OutputRing.h"

using engine::AudioClip;
using engine::audio::MixerVoice;
using engine::audio::OutputRing;

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 512;

// FNV-1a over the bits of the floats.
struct Digest {
  uint64_t value = 1469598103934665603ull;
  void Add(const void* data, size_t bytes) {
    const auto* b = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < bytes; ++i) value = (value ^ b[i]) * 1099511628211ull;
  }
  void Add(const std::vector<float>& v) { Add(v.data(), v.size() * sizeof(float)); }
  void Add(double d) { Add(&d, sizeof d); }
};

std::vector<float> Material(int frames, int channels) {
  std::vector<float> pcm = audio_test::Sine(frames, channels, kRate, 330, 0.3f);
  std::mt19937 rng(9);
  std::uniform_real_distribution<float> noise(-0.2f, 0.2f);
  for (float& s : pcm) s += noise(rng);
  return pcm;
}

// Renders blocks of the voice, adding every block and the voice's place to
// the digest.
struct Mix {
  MixerVoice& voice;
  Digest& digest;
  int64_t at = 0;
  void Blocks(int count, float groupGain = 1.0f) {
    std::vector<float> out(2 * kBlock);
    for (int i = 0; i < count; ++i, at += kBlock) {
      std::fill(out.begin(), out.end(), 0.0f);
      voice.Render(out.data(), kBlock, at, groupGain);
      digest.Add(out);
      digest.Add(voice.unwrapped());
      digest.Add(double(voice.finished));
    }
  }
};

uint64_t MixEverything(const std::shared_ptr<AudioClip>& clip) {
  const int64_t frames = clip->samples();
  Digest digest;
  OutputRing ring;
  MixerVoice voice;
  voice.SetClip(clip);
  voice.tap = &ring;
  voice.gain = 0.8f;
  voice.startAt = 100;  // inside the first block
  Mix mix{voice, digest};
  mix.Blocks(20);
  voice.gain = 0.3f;  // ramped over the next block
  mix.Blocks(5, 0.5f);
  voice.SetPitch(1.37f);
  mix.Blocks(10);
  voice.StartFade(0, 3000, false);
  mix.Blocks(10);  // faded out: silent blocks that still step
  voice.StartFade(1, 2000, false);
  mix.Blocks(6);
  voice.SeekTo(double(frames / 3) + 0.25);
  mix.Blocks(4);
  voice.SetPitch(0.71f);
  mix.Blocks(4);
  voice.SetLoop(true, 5000, 9000);
  voice.SeekTo(8500);
  mix.Blocks(20);  // over the seam again and again
  voice.SetLoop(false, 0, 0);
  voice.SetPitch(1);
  voice.SeekTo(double(frames - 3000));
  mix.Blocks(10);  // to the clip's end
  std::vector<float> record(ring.data(), ring.data() + size_t(OutputRing::kFrames) * 2);
  digest.Add(record);

  MixerVoice ending;
  ending.SetClip(clip);
  ending.SetPitch(1.13f);
  ending.SeekTo(1.5);
  ending.endAt = 3 * kBlock + 77;
  Mix scheduled{ending, digest};
  scheduled.Blocks(5);
  MixerVoice fading;
  fading.SetClip(clip);
  fading.SeekTo(frames / 2);
  fading.StartFade(0.2f, 1500, true);
  Mix faded{fading, digest};
  faded.Blocks(5);
  return digest.value;
}

struct Case {
  const char* name;
  int channels;
  bool streamed;
  uint64_t digest;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MixerVoiceGolden : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(MixerVoiceGolden, MixesTheSameFloatsAsEver) {
  const Case& c = GetParam();
  const int frames = int(9.5 * kRate);  // above the streaming length
  const std::vector<float> pcm = Material(frames, c.channels);
  std::shared_ptr<AudioClip> clip;
  if (c.streamed) {
    const std::vector<uint8_t> wav = audio_test::WavBytes(pcm, c.channels, kRate, true);
    clip = AudioClip::LoadFromMemory(wav, "golden");
  } else {
    clip = AudioClip::Create("golden", frames, c.channels, kRate, pcm);
  }
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->streamed(), c.streamed);
  EXPECT_EQ(MixEverything(clip), c.digest);
}

INSTANTIATE_TEST_SUITE_P(Clips, MixerVoiceGolden,
                         ::testing::Values(Case{"WholeStereo", 2, false, 6951893931050506879ull},
                                           Case{"WholeMono", 1, false, 3409673928135940223ull},
                                           Case{"StreamedStereo", 2, true, 6951893931050506879ull},
                                           Case{"StreamedMono", 1, true, 3409673928135940223ull}),
                         [](const auto& info) { return std::string(info.param.name); });
