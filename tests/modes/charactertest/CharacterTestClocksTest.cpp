// The character tests' music clocks on their own: the first generation's
// silent clock (its end, its running and stopping, its start) and the
// second generation's segment of the song (where it starts and ends, on
// seeded draws, and what it hands the game controller).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../gameplay/GameplayTestSupport.h"
#include "../../gameplay/MusicFixture.h"
#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "catalogue/Song.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "media/MusicPlayer.h"
#include "modes/charactertest/CharacterSimulatorMusicController.h"
#include "modes/charactertest/CharacterTestSimulatorMusicControllerV2.h"
#include "util/RandomUtil.h"

namespace {

using gameplay_test::Chart;
using gameplay_test::N;
using gameplay_test::Text;

// The fixed frame length given to the engine, so times can be worked out by counting: 30 frames
// are half a second.
constexpr float kFrame = 1.0f / 60;

// Records the skips and starts the music clock asks for.
class ClockProbe : public GameController {
  ENGINE_COMPONENT(ClockProbe)

 public:
  std::vector<float> skips;
  // Left empty so that the controller's own start-up does not run; the tests need only what the
  // clock calls on it.
  void Start() override {}
  // Notes the target instead of moving the game, so a test can check both how many skips were
  // asked for and where they went.
  void SkipTime(float seconds) override { skips.push_back(seconds); }
};

// A game controller, its stage and the clock `Clock` with its song player.
template <class Clock>
struct ClockWorld {
  ClockWorld() {
    engine::GameObject* root = engine::GameObject::New("Game");
    game = root->AddComponent<ClockProbe>();
    // Makes the probe reachable through GameStatic as well as through the direct references set
    // below.
    root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
    engine::GameObject* music = engine::GameObject::New("Music", root->transform());
    player = music->AddComponent<MusicPlayer>();
    clock = music->AddComponent<Clock>();
    clock->musicPlayer = engine::Ref<MusicPlayer>(player);
    // The references run both ways: the clock holds its player, and the game holds the clock.
    game->musicController = engine::Ref<MusicController>(clock);
    stage = gameplay_test::NewStage();
    game->mapData = engine::Ref<MapData>(stage);
    song = std::make_shared<Song>();
    song->id = "fixture";
    // These times differ from the segments the tests expect, so a clock that wrote its segment
    // into the catalogue's song would show up.
    song->startTime = 3;
    song->endTime = 9;
  }
  // The chart `notes`, a silent track of `seconds`, the clock set up and
  // its music loaded (for the audio's completion, frames run).
  void Load(const std::vector<N>& notes, float seconds) {
    // The stage gets its chart and track before the clock is set up and loads, because the clock
    // takes both from there.
    stage->noteDatas = {Text("chart", Chart(120, notes))};
    stage->musicInst = gameplay_test::SilentClip(seconds);
    clock->Init(song, game);
    clock->LoadMusic(song);
    // Audio completes over several frames, hence the run until the clock is ready. The limit stops
    // a load that does not finish from hanging the test, so tests that depend on it check
    // CanStartGame themselves.
    app.RunUntil([&] { return clock->CanStartGame(); }, 10);
  }

  // Declared first, so it exists before the constructor body creates game objects and is destroyed
  // after the other members.
  engine::testing::HeadlessEngine app{kFrame};
  // Plain pointers to components that live on the engine's game objects; this struct does not
  // delete them.
  ClockProbe* game = nullptr;
  MusicPlayer* player = nullptr;
  Clock* clock = nullptr;
  MapData* stage = nullptr;
  std::shared_ptr<Song> song;
};

// --- the first generation's silent clock --------------------------------------------------

struct EndCase {
  const char* name;
  std::vector<N> notes;
  // The expected total time in seconds, the extra second included.
  float end;
};

class SilentClockEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(SilentClockEnd, IsASecondAfterTheLastListedNoteEnds) {
  ClockWorld<CharacterSimulatorMusicController> w;
  // The track is zero seconds long, so the total can only come from the chart.
  w.Load(GetParam().notes, 0);
  EXPECT_FLOAT_EQ(w.clock->GetTotalTimePlay(), GetParam().end);
  // An equality of two truth values: the warning must appear for the empty chart and must be
  // absent for the others.
  EXPECT_EQ(w.app.logs().Contains(std::string(CharacterSimulatorMusicController::kEmptyChartWarning) + "fixture"),
            GetParam().notes.empty());
  // Puts the clock exactly on the end. The comparison is strict, so the song ends only once a
  // further frame of 1/60 s has carried the time past it.
  w.clock->SetTimePlayMusic(GetParam().end);
  EXPECT_FALSE(w.clock->CheckEndSong()) << "not at the end time itself";
  w.clock->PlayMusic();
  w.app.RunFrame();
  EXPECT_TRUE(w.clock->CheckEndSong()) << "on the next frame";
  EXPECT_TRUE(w.clock->isPlaying) << "the check stops nothing";
}

// The end comes from the last note in the list, not the latest one to finish. 60 + 0.5 + 1 gives
// 61.5. A note at 10 lasting 30 s ends at 40, yet the last listed one gives 20 + 0.5 + 1 = 21.5.
// With no notes it is 0 + 1.
INSTANTIATE_TEST_SUITE_P(
    Charts, SilentClockEnd,
    ::testing::Values(EndCase{"LastNote", {N(10), N(60.0f, 0.5f)}, 61.5f},
                      EndCase{"AnEarlierNoteEndsLater", {N(10, 30.0f), N(20.0f, 0.5f)}, 21.5f},
                      EndCase{"NoNotes", {}, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SilentClock, RunsWithFrameTimeOnlyWhilePlayingAndTakesAnyTime) {
  ClockWorld<CharacterSimulatorMusicController> w;
  w.Load({N(10)}, 0);
  EXPECT_EQ(w.clock->GetCurrentTimePlay(), 0);
  w.clock->PlayMusic();
  w.app.RunFrames(30);
  // Thirty frame steps are summed in floats, so the half second is compared with a tolerance.
  EXPECT_NEAR(w.clock->GetCurrentTimePlay(), 30 * kFrame, 1e-4f);
  w.clock->PauseMusic();
  const float stopped = w.clock->GetCurrentTimePlay();
  for (double step : {1.0 / 60, 0.5, 2.0}) {
    w.app.RunFor(step);
    // Compared exactly, because a stopped clock adds nothing and has no rounding to forgive.
    EXPECT_EQ(w.clock->GetCurrentTimePlay(), stopped) << "stopped, whatever the frame time";
  }
  // A negative time is taken as it is and not raised to 0.
  w.clock->SetTimePlayMusic(-1);
  EXPECT_EQ(w.clock->GetCurrentTimePlay(), -1);
  EXPECT_FALSE(w.clock->isPlaying) << "a set time does not start the clock";
  w.clock->PlayMusic();
  w.app.RunFrames(30);
  // Half a second after -1 is -0.5, so the clock counts up through the negative range at the same
  // rate.
  EXPECT_NEAR(w.clock->GetCurrentTimePlay(), -1 + 30 * kFrame, 1e-4f) << "it runs on from there";
}

// Calls the clock directly instead of using Load, which runs frames; here readiness has to come
// from LoadMusic itself, with no frame in between.
TEST(SilentClock, LoadsNothingAndLetsTheGameStartOnTheSameCall) {
  ClockWorld<CharacterSimulatorMusicController> w;
  w.stage->noteDatas = {Text("chart", Chart(120, {N(4)}))};
  w.clock->Init(w.song, w.game);
  EXPECT_FALSE(w.clock->CanStartGame());
  // Values other than 0, so that the reset by LoadMusic can be seen.
  w.clock->nextMusicBeat = w.clock->nextSceneBeat = 7;
  w.clock->LoadMusic(w.song);
  EXPECT_TRUE(w.clock->CanStartGame());
  EXPECT_TRUE(w.clock->CanGenerateNextNote());
  EXPECT_EQ(w.clock->nextMusicBeat, 0);
  EXPECT_EQ(w.clock->nextSceneBeat, 0);
  EXPECT_FALSE(w.player->isLoadCompleted) << "no audio";
}

// --- the second generation's segment --------------------------------------------------------

// Opponent-section notes at 5, 10, 20 and 30 s, the player's at 7, 12, 50 and 70 s.
const std::vector<N> kSegmentChart{N(5, 0, 0, false), N(7),  N(10, 0, 1, false), N(12), N(20, 0, 2, false),
                                   N(30, 0, 3, false), N(50), N(70)};

struct SegmentCase {
  const char* name;
  std::vector<N> notes;
  // The point the random draw would give. It is passed in, so the cases need no random numbers,
  // and it can be negative when the song is shorter than the segment.
  float drawn;
  float length;
  // The least length wanted, in seconds; the segment runs on to the next note unless the song ends
  // first.
  float segment;
  float start;
  float end;
};

class Segment : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(Segment, StartsOnTheNextOpponentNoteAndEndsOnTheNextNoteAfterItsLength) {
  const SegmentCase& c = GetParam();
  ClockWorld<CharacterTestSimulatorMusicControllerV2> w;
  w.stage->noteDatas = {Text("chart", Chart(120, c.notes))};
  w.clock->Init(w.song, w.game);
  // Sets the segment without any audio loaded, so the song length is just the second argument.
  w.clock->SetSegment(c.drawn, c.length, c.segment);
  EXPECT_FLOAT_EQ(w.clock->currentSong->startTime, c.start);
  EXPECT_FLOAT_EQ(w.clock->currentSong->endTime, c.end);
}

// The start is the first opponent note strictly after the draw: 5 gives 10, not 5. The end is the
// first note of either side after start plus segment: 10 + 45 = 55 gives 70. From 30 it is 75,
// with no note beyond, so 75 stays. In a 60 s song 20 + 45 = 65 is cut to 60. With no opponent
// note ahead the draw itself is the start, raised to 0 if negative.
INSTANTIATE_TEST_SUITE_P(
    Draws, Segment,
    ::testing::Values(
        SegmentCase{"ANoteAtTheDrawIsNotTaken", kSegmentChart, 5, 100, 45, 10, 70},
        SegmentCase{"APlayerNoteIsNeverTheStart", kSegmentChart, 6, 100, 45, 10, 70},
        SegmentCase{"LastsTheLengthToTheNextNote", kSegmentChart, 15, 100, 45, 20, 70},
        SegmentCase{"AtLeastItsLength", kSegmentChart, 25, 100, 45, 30, 75},
        SegmentCase{"OrToTheEndOfTheSong", kSegmentChart, 15, 60, 45, 20, 60},
        SegmentCase{"NoOpponentNoteAfterTheDraw", kSegmentChart, 31, 200, 45, 31, 76},
        SegmentCase{"AShortSongFromItsFirstOpponentNote", kSegmentChart, -10, 30, 45, 5, 30},
        SegmentCase{"AShortSongWithoutOpponentNotesFromItsStart", {N(7), N(12)}, -10, 30, 45, 0, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Segment, TheLoadedAudioDrawsItSkipsToItAndStartsTheGame) {
  struct Load {
    float length;
    float segment;
  };
  // A song longer than the segment, one equal to it and one shorter: the upper bounds of the draw
  // are 55, 0 and -15.
  for (const Load& load : {Load{100, 45}, Load{45, 45}, Load{30, 45}}) {
    SCOPED_TRACE(load.length);
    ClockWorld<CharacterTestSimulatorMusicControllerV2> w;
    // Has to be set before the load, since the segment is drawn while the music loads.
    GameConstants::TIMECTS = load.segment;
    // Allows the start, so that the finished load can be seen to start the game.
    w.game->isStartAllowed = true;
    w.Load(kSegmentChart, load.length);
    ASSERT_TRUE(w.clock->CanStartGame());
    EXPECT_TRUE(w.clock->CanGenerateNextNote());
    EXPECT_FLOAT_EQ(w.clock->GetTotalTimePlay(), load.length) << "the whole audio";
    const float start = w.clock->currentSong->startTime;
    const float end = w.clock->currentSong->endTime;
    if (load.length <= load.segment) {
      // L = S draws 0, a shorter song below 0: the first opponent note after it.
      EXPECT_FLOAT_EQ(start, 5);
      EXPECT_FLOAT_EQ(end, load.length) << "and the segment ends with the audio";
    } else {
      EXPECT_GE(start, 0);
      EXPECT_LE(start, load.length - load.segment);
      // start + S is a float sum: the difference may fall a rounding short of S.
      EXPECT_TRUE(end - start >= load.segment - 1e-4f || end == load.length) << start << " to " << end;
    }
    // One load asks for one skip, and the size check also guards the front() below.
    ASSERT_EQ(w.game->skips.size(), 1u);
    EXPECT_FLOAT_EQ(w.game->skips.front(), start) << "the skip goes to the start";
    EXPECT_TRUE(w.game->isStarted) << "startGame(1)";
    EXPECT_EQ(w.clock->nextMusicBeat, 0);
    EXPECT_EQ(w.clock->nextSceneBeat, 0);
    EXPECT_FLOAT_EQ(w.song->startTime, 3) << "the catalogue's song keeps its times";
    EXPECT_FLOAT_EQ(w.song->endTime, 9);
  }
}

TEST(Segment, SkipsAlsoToAStartOfZero) {
  ClockWorld<CharacterTestSimulatorMusicControllerV2> w;
  GameConstants::TIMECTS = 45;
  // 20 - 45 puts the draw at -25, so the note at 0 counts as lying after it. A start of 0 still
  // produces a skip instead of being treated as nothing to do.
  w.Load({N(0, 0, 0, false), N(2)}, 20);
  ASSERT_EQ(w.game->skips.size(), 1u);
  EXPECT_EQ(w.game->skips.front(), 0) << "the note at 0 starts a short song drawn below 0";
}

TEST(Segment, EachLoadOfTheSongDrawsItsOwnSegment) {
  GameConstants::TIMECTS = 20;
  ClockWorld<CharacterTestSimulatorMusicControllerV2> w;
  // A fixed seed makes the three draws the same on each run.
  RandomUtil::Seed(3);
  std::vector<float> starts;
  for (int game = 0; game < 3; ++game) {
    w.Load(kSegmentChart, 100);
    starts.push_back(w.clock->currentSong->startTime);
  }
  // Only one difference is asked for, because separate draws can share a start: 11 and 19 both
  // lead to the note at 20.
  EXPECT_TRUE(starts[0] != starts[1] || starts[1] != starts[2]) << "three loads, not one segment";
  EXPECT_EQ(w.game->skips.size(), 3u);
}

TEST(Segment, ALengthThatIsNoPositiveTimeCountsAs45WithAWarning) {
  const struct {
    float configured;
    float used;
    const char* warning;  // "" for none
  } cases[] = {
      {45, 45, ""},
      {0.5f, 0.5f, ""},
      {0, 45, "TIMECTS 0 ignored, using 45"},
      {-5, 45, "TIMECTS -5 ignored, using 45"},
      {std::numeric_limits<float>::infinity(), 45, "TIMECTS inf ignored, using 45"},
      {std::numeric_limits<float>::quiet_NaN(), 45, "TIMECTS nan ignored, using 45"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.configured);
    // A new world for each case, so the warnings counted are from this case alone.
    ClockWorld<CharacterTestSimulatorMusicControllerV2> w;
    GameConstants::TIMECTS = c.configured;
    EXPECT_FLOAT_EQ(CharacterTestSimulatorMusicControllerV2::SegmentSeconds(), c.used);
    EXPECT_EQ(w.app.logs().Count(engine::LogLevel::Warning, "TIMECTS"), *c.warning ? 1 : 0);
    // Tests the first character, which is the terminator for an empty text, so cases without a
    // warning skip the check.
    if (*c.warning) {
      EXPECT_TRUE(w.app.logs().Contains(c.warning));
    }
    // Leaves out the half-second case, whose segment can end well before the audio. For the others
    // the length used is 45, so the end is cut to the 30 s of the song.
    if (c.used == 45) {
      w.Load(kSegmentChart, 30);
      EXPECT_FLOAT_EQ(w.clock->currentSong->endTime, 30) << "a 45 s segment of a 30 s song";
    }
  }
}

}  // namespace
