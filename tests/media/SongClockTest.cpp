// The song clock: a song's tracks from the stage map, from MP3 files or
// from the caller, served through the music controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MediaTestSupport.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "media/MusicPlayer.h"

namespace {

namespace fs = std::filesystem;

// Sets no fileId, so loading goes by the id; the failure cases below set the two apart.
std::shared_ptr<Song> MakeSong(const std::string& id, bool vocal) {
  auto song = std::make_shared<Song>();
  song->id = id;
  song->hasVocal = vocal;
  return song;
}

// A game with its music clock, the clock's player and an optional stage.
struct Game {
  GameController* game = nullptr;
  MusicController* clock = nullptr;
  MusicPlayer* player = nullptr;
  MapData* map = nullptr;
  int completed = 0;
  int errors = 0;
  // The callbacks capture this, so a Game must stay where it was built: a copy's callbacks would
  // still count into the original.
  std::vector<engine::Subscription> listening;

  explicit Game(bool withMap = false) {
    auto* root = engine::GameObject::New("Game");
    game = root->AddComponent<GameController>();
    auto* music = engine::GameObject::New("Music", root->transform());
    player = music->AddComponent<MusicPlayer>();
    clock = music->AddComponent<MusicController>();
    // The clock reaches its player, and the game its clock, through these references, so they are
    // set before anything loads.
    clock->musicPlayer = engine::Ref<MusicPlayer>(player);
    game->musicController = engine::Ref<MusicController>(clock);
    if (withMap) {
      map = engine::GameObject::New("Map")->AddComponent<MapData>();
      game->mapData = engine::Ref<MapData>(map);
    }
    // Subscribed before any load, because a caller's clip completes inside LoadMusic and would
    // otherwise go uncounted.
    listening.push_back(player->SubscribeLoadCompleted([this] { ++completed; }));
    listening.push_back(player->SubscribeLoadError([this] { ++errors; }));
  }
  void Load(std::shared_ptr<Song> song) {
    // Init comes first and gives the clock its song and game; the load then works on the same song
    // object, whose hasVocal it may change.
    clock->Init(song, game);
    clock->LoadMusic(song);
  }
};

// Puts a file where the loader looks for downloaded tracks, the MusicData folder under the data
// folder. Binary mode keeps the bytes unchanged.
void WriteDataFile(const fs::path& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
  fs::create_directories(folder / "MusicData");
  std::ofstream out(folder / "MusicData" / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Reads a packaged file whole; one that can't be opened gives an empty vector.
std::vector<uint8_t> ContentBytes(const std::string& path) {
  std::ifstream in(engine::Resources::contentRoot() / path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The length in seconds of the mixer's largest block, used as tolerance because song time can be
// off from frame time by up to a block.
constexpr double kBlock = double(engine::audio::MixerCore::kMaxBlockFrames) / engine::AudioMixer::kSampleRate;

TEST(SongClock, AVocalSongFromItsFilesCompletesOnceAndKeepsTime) {
  engine::testing::HeadlessEngine app;
  Game g;
  g.Load(MakeSong("song1", true));
  EXPECT_EQ(g.completed, 0);
  // Waiting for either outcome lets a failed load end the wait at once instead of using up all the
  // frames.
  ASSERT_TRUE(mediatest::RunUntilDecoded(app, [&] { return g.completed > 0 || g.errors > 0; }));
  // The tracks decode separately, so another half second would expose a second completion.
  app.RunFrames(30);
  EXPECT_EQ(g.completed, 1) << "once, whichever track landed last";
  EXPECT_EQ(g.errors, 0);
  ASSERT_TRUE(g.player->voiceSource->clip());
  EXPECT_NEAR(g.clock->totalTimePlay, 12.0, 0.1);
  EXPECT_TRUE(g.clock->canStartGame);

  g.clock->PlayMusic();
  // 120 frames at 60 a second are 2 s of song at normal speed.
  app.RunFrames(120);
  EXPECT_NEAR(g.clock->GetCurrentTimePlay(), 2.0, kBlock);
  EXPECT_NEAR(g.player->voiceSource->time(), g.player->audioSource->time(), 1e-3) << "the tracks run together";

  // The return value tells whether the speed changed: repeating the current speed or passing 0 is
  // refused.
  ASSERT_TRUE(g.game->changeGameSpeed(1.5f));
  EXPECT_FALSE(g.game->changeGameSpeed(1.5f)) << "the same speed again";
  EXPECT_FALSE(g.game->changeGameSpeed(0));
  const float before = g.clock->GetCurrentTimePlay();
  // One second of frames at speed 1.5 moves the song on by 1.5 s.
  app.RunFrames(60);
  EXPECT_NEAR(g.clock->GetCurrentTimePlay() - before, 1.5, kBlock);

  g.clock->PauseMusic();
  const float paused = g.clock->GetCurrentTimePlay();
  app.RunFrames(30);
  EXPECT_FLOAT_EQ(g.clock->GetCurrentTimePlay(), paused);
  g.clock->PlayMusic();
  // Six frames at speed 1.5 are about 0.15 s of song, inside the 0.3 s bound. Counting the
  // half-second pause as play would add 0.75 s and break it.
  app.RunFrames(6);
  EXPECT_GT(g.clock->GetCurrentTimePlay(), paused) << "play goes on from the pause";
  EXPECT_LT(g.clock->GetCurrentTimePlay(), paused + 0.3f);
}

TEST(SongClock, MutingTheVocalLeavesTheInstrumentalAndTheClock) {
  engine::testing::HeadlessEngine app;
  Game g;
  g.Load(MakeSong("song1", true));
  ASSERT_TRUE(mediatest::RunUntilDecoded(app, [&] { return g.completed > 0; }));
  g.clock->PlayMusic();
  app.RunFrames(60);
  auto both = mediatest::RecentOutput(4800);
  // The flag true picks the vocal track, so the instrumental keeps its volume.
  g.player->SetVolume(true, 0);
  // Half a second passes so that the samples read next were mixed after the mute.
  app.RunFrames(30);
  auto inst = mediatest::RecentOutput(4800);
  // 880 Hz marks the voice. It must be clearly present first, or the ratio below would compare
  // silence with silence.
  EXPECT_GT(mediatest::ToneLevel(both, 880), 0.02);
  EXPECT_LT(mediatest::ToneLevel(inst, 880), mediatest::ToneLevel(both, 880) / 20) << "the voice is gone";
  EXPECT_GT(mediatest::Rms(inst), 0.01) << "the instrumental plays on";
  // The 60 frames before the mute and the 30 after it make 1.5 s: silencing a track doesn't stop
  // the clock.
  EXPECT_NEAR(g.clock->GetCurrentTimePlay(), 1.5, kBlock);
}

TEST(SongClock, AMapTrackCompletesOnTheNextFixedStep) {
  engine::testing::HeadlessEngine app;
  Game g(true);
  g.map->musicInst = mediatest::Tone("inst", 20);
  g.map->musicVoice = mediatest::Tone("voice", 20, 880);
  // Starts as a song without vocals; the load sets the flag on this shared object when it finds
  // the stage's voice clip.
  auto song = MakeSong("stage-song", false);
  g.Load(song);
  EXPECT_TRUE(song->hasVocal) << "the stage has a vocal clip and not both voice players";
  EXPECT_EQ(g.completed, 0) << "never inside the call";
  app.RunFrames(3);
  EXPECT_EQ(g.completed, 1);
  EXPECT_EQ(g.player->voiceSource->clip(), g.map->musicVoice);

  // Disposing must leave the stage's clips in place, unlike clips loaded from files, which the
  // data folder test sees dropped.
  g.player->Dispose();
  EXPECT_EQ(g.player->audioSource->clip(), g.map->musicInst) << "stage clips are not the player's to release";
}

TEST(SongClock, ACallerClipCompletesInsideTheCallAndDropsTheVocal) {
  engine::testing::HeadlessEngine app;
  Game g;
  auto song = MakeSong("song1", true);
  // The play state holds the caller's clip; the clock hands it to the player.
  auto* level = engine::GameObject::New("Play state")->AddComponent<LevelController>();
  level->customAudioClip = mediatest::Tone("custom", 8);
  // No frame runs between this call and the checks, so the completion has to happen inside it.
  g.clock->LoadMusic(song);
  EXPECT_EQ(g.completed, 1);
  EXPECT_FALSE(song->hasVocal);
  // 8 s is the custom clip; song1's own files would give about 12 s.
  EXPECT_FLOAT_EQ(g.player->GetLength(), 8.0f);
  g.player->Play();
  EXPECT_FALSE(g.player->voiceSource->isPlaying());
}

TEST(SongClock, AFileInTheDataFolderWinsOverThePackagedOne) {
  engine::testing::HeadlessEngine app;
  // A short clip under the song's name: its length tells which file played.
  WriteDataFile(app.dataFolder(), "tutorial.mp3", ContentBytes("Audio/confirmMenu.wav"));
  Game g;
  // The file now called tutorial.mp3 holds WAV data, so the load must go by the content and not by
  // the extension.
  g.Load(MakeSong("tutorial", false));
  ASSERT_TRUE(mediatest::RunUntilDecoded(app, [&] { return g.completed > 0 || g.errors > 0; }));
  EXPECT_NEAR(g.player->GetLength(), 0.4, 0.01);
  EXPECT_EQ(g.player->TrackAddress("tutorial").rfind("file://", 0), 0u);
  EXPECT_EQ(g.player->TrackAddress("song1_Inst").rfind("jar:file://", 0), 0u);

  g.player->Dispose();
  EXPECT_FALSE(g.player->audioSource->clip()) << "file clips are the player's";
}

TEST(SongClock, AStartTimeIsSkippedToOnceLoaded) {
  engine::testing::HeadlessEngine app;
  Game g;
  auto song = MakeSong("song1", true);
  song->startTime = 5;
  g.Load(song);
  ASSERT_TRUE(mediatest::RunUntilDecoded(app, [&] { return g.completed > 0; }));
  // The position is already 5 s before Play is called, so the skip belongs to the load.
  EXPECT_NEAR(g.clock->GetCurrentTimePlay(), 5.0, 1e-3);
  g.clock->PlayMusic();
  app.RunFrames(60);
  EXPECT_NEAR(g.clock->GetCurrentTimePlay(), 6.0, kBlock);

  // Set while playing, at about 6 s: the end is not yet reached, and 30 more frames bring the
  // clock to it.
  g.clock->currentSong->endTime = 6.5f;
  EXPECT_FALSE(g.clock->CheckEndSong());
  app.RunFrames(30);
  // The check also acts: on finding the end it pauses the music, as the next line confirms.
  EXPECT_TRUE(g.clock->CheckEndSong());
  EXPECT_FALSE(g.player->audioSource->isPlaying()) << "the end pauses the music";
}

// One way for a load to fail. dataFile may be null when nothing is to be written; when it is set,
// dataBytes must be set too, since a string is built from it.
struct FailingLoad {
  const char* name;
  const char* fileId;
  bool vocal;
  const char* dataFile;  // written into the data folder first
  const char* dataBytes;
};

class SongClockFailure : public ::testing::TestWithParam<FailingLoad> {};

TEST_P(SongClockFailure, RaisesOneErrorAndNoCompletion) {
  engine::testing::HeadlessEngine app;
  const FailingLoad& c = GetParam();
  if (c.dataFile) {
    std::string text = c.dataBytes;
    WriteDataFile(app.dataFolder(), c.dataFile, std::vector<uint8_t>(text.begin(), text.end()));
  }
  Game g;
  // The id differs from the fileId, so the failure must come from the fileId taking precedence.
  auto song = MakeSong("catalogue-id", c.vocal);
  song->fileId = c.fileId;
  g.Load(song);
  // The result is ignored because running out of frames shows up as a missing error below.
  mediatest::RunUntilDecoded(app, [&] { return g.errors > 0; }, 600);
  // Two more seconds give a second error or a late completion time to appear; a vocal song with
  // both tracks missing must still report once.
  app.RunFrames(120);
  EXPECT_EQ(g.errors, 1);
  EXPECT_EQ(g.completed, 0);
  EXPECT_FALSE(g.clock->canStartGame);
  EXPECT_TRUE(app.logs().Contains("SongAudioLoadError"));
}

// Covers absent files, a vocal song whose separate tracks don't exist, undecodable data and ids
// that may not become file names. The names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Loads, SongClockFailure,
    ::testing::Values(FailingLoad{"MissingFiles", "nosuch", true, nullptr, nullptr},
                      FailingLoad{"NeitherTrackOfAVocalSong", "tutorial", true, nullptr, nullptr},
                      FailingLoad{"CorruptMp3", "broken", false, "broken.mp3", "this is not an mp3 file at all"},
                      FailingLoad{"PathInId", "../../etc/passwd", false, nullptr, nullptr},
                      FailingLoad{"HiddenFile", ".song1", false, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
