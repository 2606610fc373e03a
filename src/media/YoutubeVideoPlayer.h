#pragma once
// YoutubeVideoPlayer: the song player of a stage whose video is streamed.
// It sits on the stage's video object beside the engine's video stream
// (engine::VideoStream, which stands for the streaming package's player,
// events and video controller, and renders into the engine video player of
// the same object).
//
//  - Ordinary video map: the video is the song and its play position minus
//    `startTime` is the song clock; GetLength is `endTime` - `startTime` when
//    `endTime` lies inside the video, else the video's length - `startTime`.
//  - Video-only map (isYoutubeVideoOnly): the song's own tracks load and
//    play as in MusicPlayer, the video gives the picture, its own sound
//    output (an audio source on this object, routed through the music
//    group) is muted; completion comes once both the tracks and the video
//    are ready, in any order.
//  - Time-out: when the video is neither ready nor playing
//    GameConstants::TIMEYTLOAD seconds after the load started, the player
//    gives up on it: the flags read ready, the loading indicator's parent is
//    hidden, `gLoadingError` is shown. A video-only map goes on with its
//    tracks. An ordinary map switches to video-only behaviour (so the clock
//    is the audio, which advances) and loads the tracks from the stage's
//    musicInst or the song's MP3 files: completion once they are ready, or
//    onLoadMusicError when there is no such audio - never completion for a
//    clock that cannot advance. A video that becomes ready after the give-up
//    is ignored (no second event, no seek), and seeks no longer wait for it.
//  - Play waits (on the shared routine runner CoroutineFunction, so it
//    outlives this object being switched off) until the last seek has
//    landed, then plays the tracks (video-only) and the video.
//  - Preload: a single video outside a song (an in-game animation, the
//    intro video): no time-out and no load events; a load error sets
//    isYoutubeLoadError together with the ready and seek flags, so waiting
//    callers wake up and skip it.
//
// The engine video player's own events reach this class through the stream
// (its seekCompleted is the player's). Nothing online is contacted: the
// engine's local stream plays files of the content and streaming folders.
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoStream.h"
#include "media/MusicPlayer.h"
#include "media/StageMedia.h"

class YoutubeVideoPlayer : public MusicPlayer {
  ENGINE_COMPONENT(YoutubeVideoPlayer)

 public:
  engine::Ref<engine::VideoStream> youtubeEvents;  // set in the scene; the player's own stream when empty
  engine::Ref<engine::VideoStream> youtubePlayer;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  bool isVideoOnly = false;
  bool isYoutubeReadyToStart = false;
  bool isVideoPlayerSeekComplete = false;
  bool isYoutubeLoadError = false;
  int startTime = 0;  // whole seconds into the video where the song begins
  int endTime = 0;    // whole seconds where it ends; 0 or less: the video's end
  engine::Ref<engine::GameObject> gLoadingError;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void Pause() override;
  void ChangeTime(float seconds) override;
  void Play() override;
  void ChangePlaybackSpeed(float speed) override;
  float GetLength() override;
  void LoadSongAudio(std::optional<SongAudioFiles> song, const StageMedia* map) override;
  void SetVolume(bool vocal, float volume) override;
  float GetTime() override;
  void LoadSongAudio(std::optional<SongAudioFiles> song, std::shared_ptr<engine::AudioClip> clip) override;

  void Preload();

 protected:
  bool IsAudioReady() override;

 private:
  engine::Routine CheckYoutubeError();
  static engine::Routine PlayWhenSeeked(engine::Ref<YoutubeVideoPlayer> self);
  void OnVideoReadyToStart();
  void OnSeekComplete();
  void GiveUpOnVideo();
  void MuteOwnSound();
  engine::VideoStream* Events() const;
  double VideoLength() const;

  // The stage's media of the last load, for the tracks a give-up falls back
  // on. This player sits on the stage's video object, so it never outlives
  // the stage these values came from.
  std::optional<StageMedia> map_;
  bool videoAbandoned_ = false;
  // The preload's notices, then the play's own ready and seek notices.
  engine::Subscription preloadReady_, preloadError_, preloadSeek_;
  engine::Subscription readyListener_;
  engine::Subscription seekListener_;
};
