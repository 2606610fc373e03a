// AudioClip: generated clips, sample access, decoding of WAV, OGG and MP3
// (found by their bytes), damaged files and loading on the worker thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClipLoadOperation.h"
#include "engine/audio/AudioResources.h"
#include "engine/testing/LogCapture.h"

using engine::AudioClip;
using namespace audio_test;

TEST(AudioClipTest, CreateReportsItsShapeAndRejectsBadOnes) {
  // The sample count is per channel: 24,000 frames at 48,000 Hz last 0.5 s, however many channels
  // there are.
  auto clip = AudioClip::Create("beep", 24000, 2, 48000, Sine(24000, 2, 48000, 440));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->samples(), 24000);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 48000);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);

  // Each call below breaks one rule: no samples, nine channels, and a rate of 999 Hz. Each must
  // give no clip and log its own error, which makes three.
  engine::testing::LogCapture logs;
  EXPECT_FALSE(AudioClip::Create("none", 0, 1, 48000));
  EXPECT_FALSE(AudioClip::Create("channels", 10, 9, 48000));
  EXPECT_FALSE(AudioClip::Create("slow", 10, 1, 999));
  EXPECT_EQ(logs.Count(engine::LogLevel::Error, "AudioClip.Create"), 3);
}

TEST(AudioClipTest, GetDataReadsInterleavedFramesAndWrapsPastTheEnd) {
  // Frame i holds (i, -i) so every value read says where it came from.
  std::vector<float> pcm;
  for (int i = 0; i < 10; ++i) pcm.insert(pcm.end(), {float(i), float(-i)});
  auto clip = AudioClip::Create("frames", 10, 2, 8000, pcm);
  ASSERT_TRUE(clip);

  // Room for eight floats is four stereo frames, so the size of the buffer decides how much is
  // read.
  std::vector<float> out(8);
  ASSERT_TRUE(clip->GetData(out, 3));
  EXPECT_EQ(out, (std::vector<float>{3, -3, 4, -4, 5, -5, 6, -6}));
  // The offset counts frames, not floats. Starting at 8, the read takes frames 8 and 9 and then
  // goes on with 0 and 1.
  ASSERT_TRUE(clip->GetData(out, 8));
  EXPECT_EQ(out, (std::vector<float>{8, -8, 9, -9, 0, 0, 1, -1}));

  // An offset must lie from 0 to 9 here. Wrapping applies to the frames read, not to a start at or
  // past the end.
  EXPECT_FALSE(clip->GetData(out, 10));
  EXPECT_FALSE(clip->GetData(out, -1));
}

TEST(AudioClipTest, CreateFillsMissingSamplesWithSilence) {
  auto clip = AudioClip::Create("short", 4, 1, 8000, std::vector<float>{0.5f});
  // Filled with 9 beforehand, so the zeros found later must have been written by GetData.
  std::vector<float> out(4, 9.0f);
  ASSERT_TRUE(clip->GetData(out, 0));
  EXPECT_EQ(out, (std::vector<float>{0.5f, 0, 0, 0}));
}

TEST(AudioClipTest, WavDecodesSamplesInEitherEncoding) {
  // Six values on two channels are three frames. They include both ends of the range, where
  // rounding to 16 bits matters most.
  const std::vector<float> pcm = {0.0f, 0.5f, -0.5f, 0.25f, 1.0f, -1.0f};
  for (bool asFloat : {false, true}) {
    SCOPED_TRACE(asFloat ? "float" : "16-bit");
    std::string error;
    auto clip = AudioClip::LoadFromMemory(WavBytes(pcm, 2, 22050, asFloat), "pair", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(clip->name(), "pair");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 3);
    std::vector<float> out(6);
    ASSERT_TRUE(clip->GetData(out, 0));
    // Floats must come back unchanged. For 16-bit data 1/16384 allows two steps of 1/32768, enough
    // for 1.0, which has no exact 16-bit form.
    for (size_t i = 0; i < pcm.size(); ++i) EXPECT_NEAR(out[i], pcm[i], asFloat ? 0.0f : 1.0f / 16384) << i;
  }
}

TEST(AudioClipTest, FormatComesFromTheBytesNotTheFileName) {
  TempDir dir;
  // WAV bytes under an MP3 name: a decoder picked by extension would fail on them.
  auto path = dir.Write("misnamed.mp3", WavBytes(Sine(4800, 1, 48000, 440), 1, 48000));
  std::string error;
  auto clip = AudioClip::LoadFromFile(path, &error);
  ASSERT_TRUE(clip) << error;
  // The clip takes the file's name without folder or extension.
  EXPECT_EQ(clip->name(), "misnamed");
  EXPECT_EQ(clip->samples(), 4800);
}

// One clip as WAV, OGG and MP3 (made by ffmpeg) decodes to the same shape.
// OGG is exact to the sample; MP3 may keep up to one MPEG frame (1152
// samples) of encoder padding, though gapless decoding usually removes it.
TEST(AudioClipTest, WavOggAndMp3VersionsOfOneClipMatch) {
  // The skip returns from the test here, so nothing below runs without the converter.
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  TempDir dir;
  constexpr int kFrames = 66150;  // 1.5 s at 44.1 kHz
  const auto pcm = Sine(kFrames, 2, 44100, 440, 0.5f);
  auto wavPath = dir.Write("tone.wav", WavBytes(pcm, 2, 44100));
  const std::string oggPath = (dir.path() / "tone.ogg").string();
  const std::string mp3Path = (dir.path() / "tone.mp3").string();
  ASSERT_TRUE(FfmpegConvert(wavPath, oggPath, "-c:a libvorbis -q:a 4"));
  ASSERT_TRUE(FfmpegConvert(wavPath, mp3Path, "-c:a libmp3lame -b:a 128k"));

  struct Case {
    std::string path;
    int tolerance;
  };
  for (const Case& c : {Case{wavPath, 0}, Case{oggPath, 1}, Case{mp3Path, 1152}}) {
    SCOPED_TRACE(c.path);
    std::string error;
    auto clip = AudioClip::LoadFromFile(c.path, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_NEAR(clip->samples(), kFrames, c.tolerance);
    // Lossy, but still the same tone at the same level.
    std::vector<float> middle(size_t(4410) * 2);
    // Reads 4410 frames, a tenth of a second, from the middle, where padding at either end of an
    // encoded file can't touch the level.
    ASSERT_TRUE(clip->GetData(middle, kFrames / 2));
    // A sine's RMS is its peak divided by the square root of 2, so a peak of 0.5 gives about
    // 0.354. The tolerance leaves room for lossy coding.
    EXPECT_NEAR(Rms(middle), 0.5f / std::sqrt(2.0f), 0.03f);
  }
}

TEST(AudioClipTest, DamagedFilesGiveAnErrorNotAClip) {
  auto wav = WavBytes(Sine(4800, 1, 48000, 440), 1, 48000);
  std::vector<uint8_t> badFormat = wav;
  badFormat[20] = 0x55;  // format tag nobody knows
  badFormat[21] = 0x55;
  // Thirty bytes end inside the format chunk, whose body starts at byte 20 and is 16 bytes long in
  // a plain PCM file.
  std::vector<uint8_t> headerOnly(wav.begin(), wav.begin() + 30);
  std::vector<uint8_t> noise(4096);
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (auto& b : noise) b = uint8_t(rng());
  // Puts a known format's opening bytes before the noise, so the data gets past recognition and
  // has to be refused by the decoder itself.
  auto withMagic = [&](std::string magic) {
    std::vector<uint8_t> bytes(magic.begin(), magic.end());
    bytes.insert(bytes.end(), noise.begin(), noise.end());
    return bytes;
  };
  std::vector<uint8_t> mp3Sync = {0xFF, 0xFB, 0x90, 0x64};
  mp3Sync.insert(mp3Sync.end(), 64, 0);

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"random bytes", noise},
      {"WAV with an unknown format", badFormat},
      {"WAV cut inside its header", headerOnly},
      {"OGG magic over noise", withMagic("OggS")},
      {"ID3 tag over noise", withMagic("ID3")},
      {"MP3 frame header then nothing", mp3Sync},
  };
  engine::testing::LogCapture logs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(AudioClip::LoadFromMemory(c.bytes, c.name, &error));
    EXPECT_FALSE(error.empty());
  }
  // The total must equal the number of cases, so a failure logged twice shows up as well as one
  // that isn't logged.
  EXPECT_EQ(logs.Count(engine::LogLevel::Error, "AudioClip"), int(cases.size()));
}

TEST(AudioClipTest, TruncatedEncodedFilesDoNotCrash) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  TempDir dir;
  auto wavPath = dir.Write("long.wav", WavBytes(Sine(48000, 2, 48000, 330), 2, 48000));
  for (const char* ext : {"ogg", "mp3"}) {
    SCOPED_TRACE(ext);
    std::string path = (dir.path() / (std::string("long.") + ext)).string();
    ASSERT_TRUE(FfmpegConvert(wavPath, path, ""));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // Cuts near the start, after a third, and seven bytes before the end; the loop below adds 60
    // more, from 20 up to 787 in steps of 13.
    std::vector<size_t> keeps{60, bytes.size() / 3, bytes.size() - 7};
    // Cuts all through the first bytes too (MP3's tags and first frame,
    // OGG's setup headers, whose cut once left the decoder's blocks behind).
    for (size_t keep = 20; keep < std::min<size_t>(bytes.size(), 800); keep += 13) keeps.push_back(keep);
    for (size_t keep : keeps) {
      // A separate vector of exactly `keep` bytes, so a decoder that reads past the cut also
      // leaves the buffer and memory checkers can notice it.
      std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(keep));
      std::string error;
      auto clip = AudioClip::LoadFromMemory(cut, "cut", &error);
      // Either the part before the cut, or an error: never more than was there.
      if (clip) EXPECT_LE(clip->samples(), 48000 + 1152);
      else EXPECT_FALSE(error.empty());
    }
  }
}

TEST(AudioClipTest, MissingFileGivesAnError) {
  std::string error;
  EXPECT_FALSE(AudioClip::LoadFromFile("/nonexistent/folder/sound.wav", &error));
  // The text is compared exactly, so a change to the wording has to be made here too.
  EXPECT_EQ(error, "cannot open file");
}

TEST(AudioClipTest, LoadAsyncCompletesOnTheMainThreadAtALaterFrame) {
  TempDir dir;
  auto good = dir.Write("async.wav", WavBytes(Sine(9600, 1, 48000, 440), 1, 48000));
  // The file opens like a WAV but has no chunks at all, so it can be read from disk and fails only
  // in decoding.
  auto bad = dir.Write("broken.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
  engine::World world;
  auto ok = AudioClip::LoadAsync(good);
  auto failed = AudioClip::LoadAsync(bad);
  // With a world alive the operation can't be done yet, however quickly the worker finishes,
  // because no frame has run.
  EXPECT_FALSE(ok->isDone());

  bool completedOnMain = false;
  const auto mainThread = std::this_thread::get_id();
  // Registered before the first frame, so the callback can't miss the completion. It records the
  // thread it is called on, and the flag stays false if it is never called.
  ok->OnCompleted([&] { completedOnMain = std::this_thread::get_id() == mainThread; });
  // Ends as soon as both loads are done and gives up after 600 frames, so a load that never
  // finishes fails the asserts below and doesn't hang the test.
  for (int frame = 0; frame < 600 && !(ok->isDone() && failed->isDone()); ++frame) {
    world.RunFrame(1.0 / 60);
    // The frame time passed above is only simulated; this pause gives the worker real time to read
    // and decode.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(ok->isDone());
  ASSERT_TRUE(ok->clip());
  EXPECT_TRUE(ok->error().empty());
  EXPECT_EQ(ok->clip()->name(), "async");
  EXPECT_EQ(ok->clip()->samples(), 9600);
  EXPECT_TRUE(completedOnMain);

  ASSERT_TRUE(failed->isDone());
  EXPECT_FALSE(failed->clip());
  EXPECT_FALSE(failed->error().empty());
}

TEST(AudioClipTest, LoadAsyncWithoutAWorldCompletesAtOnce) {
  TempDir dir;
  auto path = dir.Write("now.wav", WavBytes(Sine(480, 1, 48000, 440), 1, 48000));
  // The case holds only while no world exists, so the test stops if an earlier one left its world
  // behind.
  ASSERT_EQ(engine::World::Current(), nullptr);
  auto op = AudioClip::LoadAsync(path);
  // Without a world there are no frames to complete the operation later, so it must be finished
  // when the call returns.
  ASSERT_TRUE(op->isDone());
  ASSERT_TRUE(op->clip());
  EXPECT_EQ(op->clip()->samples(), 480);
}

TEST(AudioClipTest, ResourcesLoadFindsClipsByPathWithoutExtension) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Sounds");
  dir.Write("Sounds/tap.ogg", WavBytes(Sine(480, 1, 48000, 440), 1, 48000));  // bytes decide, not the name
  dir.Write("Sounds/broken.wav", {'R', 'I', 'F', 'F'});
  dir.Write("Sounds/notes.txt", {'h', 'i'});
  // The root is shared by the whole process, so the old value is kept and put back in the last
  // line.
  const auto previousRoot = engine::Resources::contentRoot();
  engine::Resources::set_contentRoot(dir.path());

  auto clip = engine::Resources::Load<AudioClip>("Sounds/tap");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "tap");
  EXPECT_EQ(clip->samples(), 480);
  {
    engine::testing::LogCapture logs;
    EXPECT_FALSE(engine::Resources::Load<AudioClip>("Sounds/missing"));
    EXPECT_FALSE(engine::Resources::Load<AudioClip>("Sounds/notes.txt"));
    // Checked before the broken file is loaded: a missing file and one that isn't audio give no
    // clip and no error line.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);  // not ours to report
    EXPECT_FALSE(engine::Resources::Load<AudioClip>("Sounds/broken"));
    // A file with an audio extension that can't be decoded is reported once, with its name in the
    // line.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "broken"), 1);
  }
  engine::Resources::set_contentRoot(previousRoot);
}
