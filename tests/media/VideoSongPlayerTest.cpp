// The song players of stages with a video, against the engine's scripted
// stream: ready at a time, never, late, failing.
#include <gtest/gtest.h>

#include <algorithm>

#include "MediaTestSupport.h"
#include "app/GameConstants.h"
#include "catalogue/Song.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/video/FakeVideoStream.h"
#include "engine/video/VideoPlayer.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "media/MusicPlayer.h"
#include "media/MusicVideoPlayer.h"
#include "media/YoutubeVideoPlayer.h"

namespace {

// The id is what the song's own files are looked up by, and hasVocal tells whether a voice track
// is expected too.
std::shared_ptr<Song> MakeSong(const std::string& id, bool vocal) {
  auto song = std::make_shared<Song>();
  song->id = id;
  song->hasVocal = vocal;
  return song;
}

// A game whose stage has a video object with a scripted stream and, unless
// `streamed` is false, a streamed-video song player on it.
struct VideoGame {
  GameController* game = nullptr;
  MusicController* clock = nullptr;
  MapData* map = nullptr;
  engine::GameObject* video = nullptr;
  // Stays null when the game is built without the streamed player, as do streamed, notice and
  // spinnerHolder. Seeked reads it unchecked and must not be called then.
  engine::FakeVideoStream* stream = nullptr;
  YoutubeVideoPlayer* streamed = nullptr;
  engine::GameObject* notice = nullptr;
  engine::GameObject* spinnerHolder = nullptr;
  int completed = 0;
  int errors = 0;
  // The handlers capture this, so a VideoGame has to stay where it was built while they are
  // subscribed.
  std::vector<engine::Subscription> listening;

  explicit VideoGame(bool streamedPlayer = true) {
    auto* root = engine::GameObject::New("Game");
    game = root->AddComponent<GameController>();
    auto* music = engine::GameObject::New("Music", root->transform());
    // The plain player the scene starts with. Loading a song on a stage with a video puts another
    // player in its place on the clock.
    auto* scenePlayer = music->AddComponent<MusicPlayer>();
    clock = music->AddComponent<MusicController>();
    clock->musicPlayer = engine::Ref<MusicPlayer>(scenePlayer);
    game->musicController = engine::Ref<MusicController>(clock);
    map = engine::GameObject::New("Map")->AddComponent<MapData>();
    game->mapData = engine::Ref<MapData>(map);
    video = engine::GameObject::New("Video", map->transform());
    auto* player = video->AddComponent<engine::VideoPlayer>();
    player->playOnAwake = false;
    map->videoPlayer = engine::Ref<engine::VideoPlayer>(player);
    if (streamedPlayer) {
      stream = video->AddComponent<engine::FakeVideoStream>();
      stream->fakeLength = 30;
      spinnerHolder = engine::GameObject::New("SpinnerHolder", video->transform());
      // The spinner gets a parent of its own, because a failed load hides the indicator's parent.
      // Placed directly under the video object, it would take the video down with it.
      stream->loadingIndicator = engine::Ref<engine::GameObject>(engine::GameObject::New("Spinner", spinnerHolder->transform()));
      streamed = video->AddComponent<YoutubeVideoPlayer>();
      notice = engine::GameObject::New("LoadingError");
      notice->SetActive(false);
      streamed->gLoadingError = engine::Ref<engine::GameObject>(notice);
    }
  }
  void Load(std::shared_ptr<Song> song) {
    // The order matters. Init may change which player the clock uses, so subscribing earlier would
    // listen to the wrong one; LoadMusic comes last so that no event is raised before the handlers
    // are in place.
    clock->Init(song, game);
    listening.push_back(clock->musicPlayer->SubscribeLoadCompleted([this] { ++completed; }));
    listening.push_back(clock->musicPlayer->SubscribeLoadError([this] { ++errors; }));
    clock->LoadMusic(song);
  }
  bool Seeked() const {
    // The call log holds text, and an entry counts when it begins with "Seek", whatever follows
    // it.
    for (const auto& call : stream->calls)
      if (call.rfind("Seek", 0) == 0) return true;
    return false;
  }
};

TEST(VideoSongPlayer, AStreamReadyAtOneSecondIsTheClock) {
  engine::testing::HeadlessEngine app;
  VideoGame g;
  // Ready after 60 frames, which is one second. The checks at 59 and 61 frames sit on either side
  // of it.
  g.stream->SetLate(60);
  g.streamed->startTime = 2;
  g.Load(MakeSong("video-song", false));
  EXPECT_EQ(g.clock->musicPlayer.get(), g.streamed) << "the stage video's own player";
  app.RunFrames(59);
  EXPECT_EQ(g.completed, 0);
  app.RunFrames(2);
  EXPECT_EQ(g.completed, 1);
  // The 30 s video begins at startTime 2, which leaves 28 s to play.
  EXPECT_FLOAT_EQ(g.clock->totalTimePlay, 28.0f);
  g.clock->PlayMusic();
  app.RunFrames(60);
  // The clock reads the stream's own position less startTime, so it starts from 0 although the
  // video starts at 2 s.
  EXPECT_NEAR(g.clock->GetCurrentTimePlay(), g.stream->time() - 2, 1e-4);
  EXPECT_GT(g.clock->GetCurrentTimePlay(), 0.9f);
  // Runs past the loading time-out, which must not show the notice or complete a second time once
  // the video is ready.
  app.RunFor(6);
  EXPECT_EQ(g.completed, 1) << "the time-out leaves a ready video alone";
  EXPECT_FALSE(g.notice->activeSelf());
}

TEST(VideoSongPlayer, AVideoThatNeverLoadsGivesWayToTheStageTrack) {
  engine::testing::HeadlessEngine app;
  VideoGame g;
  g.stream->SetLate(360);  // ready at 6 s: after the give-up
  g.map->musicInst = mediatest::Tone("inst", 20);
  g.Load(MakeSong("video-song", false));
  // Stops 0.1 s before the time-out, and the next run ends 0.1 s after it.
  app.RunFor(GameConstants::TIMEYTLOAD - 0.1);
  EXPECT_EQ(g.completed, 0);
  EXPECT_FALSE(g.notice->activeSelf());
  app.RunFor(0.2);
  EXPECT_TRUE(g.notice->activeSelf()) << "the loading error shows at the time-out";
  EXPECT_FALSE(g.spinnerHolder->activeSelf()) << "the loading indicator's parent hides";
  // The replacement track gets a few frames to load before completion is expected.
  app.RunFrames(3);
  EXPECT_EQ(g.completed, 1) << "from the stage's musicInst";
  EXPECT_TRUE(g.streamed->isVideoOnly);

  g.clock->PlayMusic();
  app.RunFrames(60);
  // The tolerance is a little under two frames, wider than in the stream test, because the clock
  // now follows an audio track and is compared with the frames run.
  EXPECT_NEAR(g.clock->GetCurrentTimePlay(), 1.0, 0.03) << "the clock advances";
  app.RunFor(1.5);  // the stream's late ready comes and goes
  EXPECT_TRUE(g.stream->isReady());
  EXPECT_EQ(g.completed, 1) << "no second event";
  EXPECT_FALSE(g.Seeked()) << "and no seek";
  EXPECT_EQ(g.errors, 0);
}

TEST(VideoSongPlayer, AVideoThatNeverLoadsWithNoAudioReportsAnError) {
  engine::testing::HeadlessEngine app;
  VideoGame g;
  g.stream->SetNeverReady();
  // No musicInst is set and the id matches no song files, so nothing is left to fall back on once
  // the video has failed.
  g.Load(MakeSong("nosuch", false));
  app.RunFor(GameConstants::TIMEYTLOAD + 1);
  EXPECT_EQ(g.errors, 1);
  EXPECT_EQ(g.completed, 0) << "never completion for a clock that cannot advance";
}

struct VideoOnlyOrder {
  const char* name;
  // Frames until the stream is ready. It decides whether the video or the decoded tracks arrive
  // first.
  int readyFrames;
};

class VideoOnlySong : public ::testing::TestWithParam<VideoOnlyOrder> {};

TEST_P(VideoOnlySong, CompletesOnceAfterBothTracksAndTheVideo) {
  engine::testing::HeadlessEngine app;
  VideoGame g;
  g.stream->SetLate(GetParam().readyFrames);
  g.map->isYoutubeVideoOnly = true;
  g.map->musicVoice = mediatest::Tone("stage-voice", 1, 880);  // a vocal stage: the song keeps its vocal
  // Added before loading so that the player finds a sound to mute. The song comes from the two
  // tracks, and the video's sound would double it.
  auto* videoSound = g.video->AddComponent<engine::AudioSource>();
  g.Load(MakeSong("song1", true));  // no musicInst: the tracks come from the song's files
  bool tracksFirst = false, videoFirst = false;
  ASSERT_TRUE(mediatest::RunUntilDecoded(
      app,
      [&] {
        bool tracks = g.streamed->audioSource->clip() && g.streamed->voiceSource->clip();
        // Records only the first moment at which one side is ready and the other is not. If both
        // turned up between two looks, neither flag would be set and the order check further down
        // would fail.
        if (!tracksFirst && !videoFirst) {
          if (tracks && !g.streamed->isYoutubeReadyToStart) tracksFirst = true;
          if (!tracks && g.streamed->isYoutubeReadyToStart) videoFirst = true;
        }
        // Completion may be raised only when both tracks and the video are there, whichever came
        // last.
        if (g.completed > 0) {
          EXPECT_TRUE(tracks && g.streamed->isYoutubeReadyToStart);
        }
        return g.completed > 0;
      }))
      << "errors " << g.errors << " inst " << bool(g.streamed->audioSource->clip()) << " ready "
      << g.streamed->isYoutubeReadyToStart << " vocal " << g.streamed->song->hasVocal;
  // Runs past the time-out, which must not raise completion again.
  app.RunFor(GameConstants::TIMEYTLOAD + 0.5);
  EXPECT_EQ(g.completed, 1);
  // The limit of 60 only separates the two cases: 180 frames expects the tracks first, 1 frame the
  // video.
  EXPECT_TRUE(GetParam().readyFrames > 60 ? tracksFirst : videoFirst) << "the order this case is about";
  EXPECT_FLOAT_EQ(videoSound->volume(), 0.0f) << "the video's own sound is muted";

  g.clock->PlayMusic();
  app.RunFrames(60);
  EXPECT_NEAR(g.clock->GetCurrentTimePlay(), g.streamed->audioSource->time(), 1e-6) << "the clock is the audio";
  // The vocal is a separate track here, so turning it down reaches the voice source. An ordinary
  // video has no such track and leaves that source alone.
  g.streamed->SetVolume(true, 0);
  EXPECT_FLOAT_EQ(g.streamed->voiceSource->volume(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Orders, VideoOnlySong,
                         ::testing::Values(VideoOnlyOrder{"VideoFirst", 1}, VideoOnlyOrder{"TracksFirst", 180}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VideoSongPlayer, TheLengthIsTheSpanBetweenStartAndEndInsideTheVideo) {
  engine::testing::HeadlessEngine app;
  auto* object = engine::GameObject::New("Clip");
  auto* stream = object->AddComponent<engine::FakeVideoStream>();
  stream->fakeLength = 30;
  auto* player = object->AddComponent<YoutubeVideoPlayer>();
  player->Preload();
  // Waits for the seek as well as for readiness, as the length is asked for only once the player
  // has settled.
  ASSERT_TRUE(app.RunUntil([&] { return player->isYoutubeReadyToStart && player->isVideoPlayerSeekComplete; }, 30));
  player->startTime = 5;
  struct Case {
    int endTime;
    float length;
  };
  // With a start of 5 in a 30 s video, an endTime of 0 means no end and gives 25. An endTime of 40
  // lies beyond the video and is cut to 30, again 25, while 20 gives 20 - 5 = 15.
  for (Case c : {Case{0, 25}, Case{40, 25}, Case{20, 15}}) {
    player->endTime = c.endTime;
    EXPECT_FLOAT_EQ(player->GetLength(), c.length) << "endTime " << c.endTime;
  }
  player->SetVolume(true, 0);  // an ordinary video keeps its own sound
  EXPECT_FLOAT_EQ(player->voiceSource->volume(), 1.0f);
}

TEST(VideoSongPlayer, ALocalVideoPlayerMovesOnlyTheAudioOnASeek) {
  engine::testing::HeadlessEngine app;
  // Without a streamed player on the video object, the clock has to make its own player for the
  // stage's video.
  VideoGame g(/*streamedPlayer=*/false);
  g.map->musicInst = mediatest::Tone("inst", 20);
  g.Load(MakeSong("local-video", false));
  auto* local = dynamic_cast<MusicVideoPlayer*>(g.clock->musicPlayer.get());
  ASSERT_NE(local, nullptr) << "a MusicVideoPlayer added to the clock's object";
  EXPECT_EQ(local->gameObject(), g.clock->gameObject());
  EXPECT_EQ(local->videoPlayer.get(), g.map->videoPlayer.get());
  EXPECT_FALSE(local->videoPlayer->playOnAwake);
  app.RunFrames(3);
  ASSERT_EQ(g.completed, 1);
  // The video's position stays at 0 after the call: a seek moves the audio, which is what GetTime
  // reports.
  local->ChangeTime(3);
  EXPECT_NEAR(local->GetTime(), 3.0, 1e-4);
  EXPECT_DOUBLE_EQ(local->videoPlayer->time(), 0.0);
}

}  // namespace

namespace {

TEST(VideoSongPlayer, AnAnimationVideoPlaysForItsLengthOrIsSkippedOnAnError) {
  engine::testing::HeadlessEngine app;
  auto* game = engine::GameObject::New("Game")->AddComponent<GameController>();
  struct Case {
    bool failing;
    double stillShownAt;  // seconds after the start (0: not checked)
  };
  // The working video lasts 4 s, so it must show at 3.8 s and be gone at 4.2 s. The failing one
  // gets only the final 0.4 s and must be hidden by then.
  for (Case c : {Case{false, 3.8}, Case{true, 0}}) {
    auto* animation = engine::GameObject::New("Animation");
    // Kept inactive while the stream is scripted, since RunAnimation is what shows the object.
    animation->SetActive(false);
    auto* stream = animation->AddComponent<engine::FakeVideoStream>();
    stream->fakeLength = 4;
    if (c.failing) stream->SetFailing("gone");
    animation->AddComponent<YoutubeVideoPlayer>();
    // The coroutine's first step runs inside this call, which is why the object can be checked as
    // active before any frame has run.
    game->StartCoroutine(game->RunAnimation(engine::Ref<engine::GameObject>(animation)));
    EXPECT_TRUE(animation->activeSelf());
    if (c.stillShownAt > 0) {
      app.RunFor(c.stillShownAt);
      EXPECT_TRUE(animation->activeSelf());
      EXPECT_TRUE(stream->isPlaying());
    }
    app.RunFor(0.4);
    EXPECT_FALSE(animation->activeSelf()) << (c.failing ? "a load error skips it" : "hidden after its length");
    // The call log shows that a failing stream was never asked to play and a working one was asked
    // once.
    EXPECT_EQ(std::count(stream->calls.begin(), stream->calls.end(), "Play"), c.failing ? 0 : 1);
  }
}

}  // namespace
