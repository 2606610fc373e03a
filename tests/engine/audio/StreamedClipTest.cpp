// Streamed clips: a file longer than AudioClip::kStreamAboveSeconds keeps
// only its encoded bytes and is read through a window, yet every read gives
// the frames a whole decode of the same file gives, bit for bit, from the
// start or after a seek anywhere, in each format; and a streamed clip mixes
// (from a mid-song seek, at another pitch, back and forth, in a loop) to the
// very output of the same samples held whole, with the same clock. Once
// made, a reader and a voice mixing it never call the C heap, whatever they
// are asked to read.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "AudioTestSupport.h"
#include "engine/audio/AudioDecoders.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/MixerVoice.h"
#include "engine/testing/CountingAllocator.h"

using engine::AudioClip;
using namespace audio_test;

namespace {

constexpr double kSeconds = 12;  // above kStreamAboveSeconds

struct Encoding {
  const char* name;
  const char* file;
  int channels;
  int frequency;
  const char* ffmpegArgs;
};

void PrintTo(const Encoding& encoding, std::ostream* out) { *out << encoding.name; }

// Noise over a tone, so neighbouring frames differ in every bit.
std::vector<float> Material(int frames, int channels, int frequency) {
  std::vector<float> pcm = Sine(frames, channels, frequency, 330, 0.3f);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> noise(-0.2f, 0.2f);
  for (float& s : pcm) s += noise(rng);
  return pcm;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// The file decoded from start to end in one go: what every read must match.
std::vector<float> WholeDecode(const std::string& path) {
  engine::audio::EncodedAudio probed;
  std::vector<float> pcm;
  std::string error;
  EXPECT_TRUE(engine::audio::ProbeAudio(ReadAll(path), &probed, &error)) << error;
  EXPECT_TRUE(engine::audio::DecodeWhole(probed, &pcm, &error)) << error;
  return pcm;
}

class StreamedClipTest : public ::testing::TestWithParam<Encoding> {
 protected:
  // The parameter's file, made by ffmpeg from generated material.
  std::string MakeFile() {
    const Encoding& e = GetParam();
    const int frames = int(kSeconds * e.frequency);
    const std::string wav = dir_.Write("source.wav", WavBytes(Material(frames, e.channels, e.frequency), e.channels,
                                                              e.frequency));
    if (std::string(e.ffmpegArgs).empty()) return wav;
    const std::string path = (dir_.path() / e.file).string();
    EXPECT_TRUE(FfmpegConvert(wav, path, e.ffmpegArgs));
    return path;
  }

  TempDir dir_;
};

}  // namespace

TEST_P(StreamedClipTest, EveryReadGivesTheFramesOfAWholeDecode) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const std::string path = MakeFile();
  const std::vector<float> whole = WholeDecode(path);
  std::string error;
  auto clip = AudioClip::LoadFromFile(path, &error);
  ASSERT_TRUE(clip) << error;
  ASSERT_TRUE(clip->streamed());
  EXPECT_EQ(clip->data(), nullptr) << "no decoded samples held";
  const size_t channels = size_t(clip->channels());
  EXPECT_EQ(clip->channels(), GetParam().channels);
  ASSERT_EQ(size_t(clip->samples()) * channels, whole.size());

  // From the start to the end, window after window.
  std::vector<float> read(whole.size());
  ASSERT_TRUE(clip->GetData(read, 0));
  EXPECT_EQ(std::memcmp(read.data(), whole.data(), whole.size() * sizeof(float)), 0);

  // Anywhere, in any order: each lands on its frame exactly.
  engine::audio::ClipReader reader(*clip);
  std::mt19937 rng(11);
  for (int k = 0; k < 60; ++k) {
    const int64_t at = int64_t(rng() % uint32_t(clip->samples()));
    const int64_t n = std::min<int64_t>(300, clip->samples() - at);
    const engine::audio::ClipReader::View view = reader.Read(at, n);
    ASSERT_LE(view.first, at);
    ASSERT_GE(view.end, at + n);
    EXPECT_EQ(std::memcmp(view.data + size_t(at - view.first) * channels, whole.data() + size_t(at) * channels,
                          size_t(n) * channels * sizeof(float)),
              0)
        << "frame " << at;
  }
}

TEST_P(StreamedClipTest, ReadsAndSeeksAfterTheReaderIsMadeNeverCallTheHeap) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  const std::string path = MakeFile();
  auto clip = AudioClip::LoadFromFile(path);
  ASSERT_TRUE(clip && clip->streamed());
  const int64_t frames = clip->samples();
  engine::audio::ClipReader reader(*clip);
  std::mt19937 rng(3);
  std::vector<int64_t> places(40);
  for (int64_t& at : places) at = int64_t(rng() % uint32_t(frames));

  const uint64_t before = engine::testing::AllocationCount();
  // On from the start across windows, to anywhere, back, past the end.
  for (int64_t at = 0; at < 3 * engine::audio::ClipReader::kWindowFrames; at += 700) reader.Read(at, 700);
  for (int64_t at : places) reader.Read(at, 300);
  reader.Read(frames - 10, 300);
  reader.Read(frames + 50, 10);
  for (int64_t at : places) reader.SampleAway(at, 0);
  EXPECT_EQ(engine::testing::AllocationCount() - before, 0u) << "reader";

  // A voice mixing the clip, sought to and fro and over a loop's seam.
  engine::audio::MixerVoice voice;
  voice.SetClip(clip);
  std::vector<float> block(2 * 512);
  const uint64_t mixing = engine::testing::AllocationCount();
  int64_t outputAt = 0;
  auto mix = [&](int blocks) {
    for (int i = 0; i < blocks; ++i, outputAt += 512) voice.Render(block.data(), 512, outputAt, 1.0f);
  };
  mix(40);
  voice.SeekTo(double(frames / 2));
  mix(10);
  voice.SetPitch(1.37f);
  voice.SeekTo(double(frames / 7));
  mix(10);
  voice.SetLoop(true, frames / 5, frames / 5 + 3000);
  voice.SeekTo(double(frames / 5));
  mix(20);
  EXPECT_FALSE(voice.finished);
  EXPECT_EQ(engine::testing::AllocationCount() - mixing, 0u) << "voice";
}

INSTANTIATE_TEST_SUITE_P(
    Formats, StreamedClipTest,
    ::testing::Values(Encoding{"Wav16", "source.wav", 2, 44100, ""},
                      Encoding{"OggStereo", "song.ogg", 2, 44100, "-c:a libvorbis -q:a 4"},
                      Encoding{"Mp3Tagged", "song.mp3", 2, 44100, "-c:a libmp3lame -b:a 128k"},
                      Encoding{"Mp3Untagged", "song.mp3", 2, 44100, "-c:a libmp3lame -b:a 128k -write_xing 0"},
                      Encoding{"Mp3MonoVbr48k", "song.mp3", 1, 48000, "-c:a libmp3lame -q:a 5"},
                      Encoding{"Mp3Mono22k", "song.mp3", 1, 22050, "-c:a libmp3lame -b:a 32k"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StreamedClipMixing, AStreamedClipSoundsAndClocksLikeItsSamplesHeldWhole) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  TempDir dir;
  constexpr int kRate = 44100;
  const int frames = int(kSeconds * kRate);
  const std::string wav = dir.Write("source.wav", WavBytes(Material(frames, 2, kRate), 2, kRate));
  const std::string mp3 = (dir.path() / "song.mp3").string();
  ASSERT_TRUE(FfmpegConvert(wav, mp3, "-c:a libmp3lame -b:a 128k"));
  const std::vector<float> pcm = WholeDecode(mp3);

  engine::World world;
  auto streamed = AudioClip::LoadFromFile(mp3);
  ASSERT_TRUE(streamed && streamed->streamed());
  auto whole = AudioClip::Create("whole", streamed->samples(), 2, kRate, pcm);
  ASSERT_FALSE(whole->streamed());
  auto newSource = [](const char* name, std::shared_ptr<AudioClip> clip) {
    auto* source = engine::GameObject::New(name)->AddComponent<engine::AudioSource>();
    source->set_playOnAwake(false);
    source->set_clip(std::move(clip));
    return source;
  };
  engine::AudioSource* a = newSource("streamed", streamed);
  engine::AudioSource* b = newSource("whole", whole);
  auto both = [&](const std::function<void(engine::AudioSource&)>& step) {
    step(*a);
    step(*b);
  };
  auto compareFor = [&](int frameCount, const char* what) {
    for (int i = 0; i < frameCount; ++i) {
      world.RunFrame(1.0 / 60);
      ASSERT_EQ(a->timeSamples(), b->timeSamples()) << what << ", frame " << i;
      for (int channel : {0, 1}) {
        std::vector<float> outA(800), outB(800);
        ASSERT_TRUE(a->GetOutputData(outA.data(), 800, channel));
        ASSERT_TRUE(b->GetOutputData(outB.data(), 800, channel));
        ASSERT_EQ(std::memcmp(outA.data(), outB.data(), outA.size() * sizeof(float)), 0) << what << ", frame " << i;
      }
    }
  };
  // Into the middle of the song, then played at a pitch that interpolates.
  both([&](engine::AudioSource& s) {
    s.set_timeSamples(frames / 2 + 123);
    s.Play();
  });
  compareFor(30, "from the middle");
  both([](engine::AudioSource& s) { s.set_pitch(1.37f); });
  compareFor(30, "at pitch 1.37");
  // Back (a skip backwards, as a revive does), then a loop region crossed twice.
  both([&](engine::AudioSource& s) {
    s.set_pitch(1);
    s.set_timeSamples(frames / 5);
  });
  compareFor(20, "after seeking back");
  both([&](engine::AudioSource& s) {
    s.SetLoopRegion(frames / 5, frames / 5 + 20000);
    s.set_loop(true);
  });
  compareFor(60, "looping");
}
