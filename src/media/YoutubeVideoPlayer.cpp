/*
 * Runs a song against a streamed video, with either the video or the inherited track player as its
 * clock; isVideoOnly picks which at each call. LoadSongAudio wires the stream's notices and starts
 * the time-out. Readiness triggers a seek to the song's start, and Play waits for the seek flag
 * before starting anything. GiveUpOnVideo raises the same flags by hand, so nobody waits on a dead
 * stream.
 */
#include "media/YoutubeVideoPlayer.h"

#include "app/GameConstants.h"
#include "engine/audio/AudioSource.h"
#include "media/MusicMixerGroup.h"
#include "util/CoroutineFunction.h"

void YoutubeVideoPlayer::Awake() {
  MusicPlayer::Awake();
  if (auto* videoSound = GetComponent<engine::AudioSource>()) MusicMixerGroup::Route(*videoSound);
}

void YoutubeVideoPlayer::RemapReferences(const engine::CloneMap& map) {
  MusicPlayer::RemapReferences(map);
  map.Remap(youtubeEvents);
  map.Remap(youtubePlayer);
  map.Remap(videoPlayer);
  map.Remap(gLoadingError);
}

// Only the ready and load-error notices come from here; seek notices are taken from youtubePlayer
// itself.
engine::VideoStream* YoutubeVideoPlayer::Events() const {
  return youtubeEvents ? youtubeEvents.get() : youtubePlayer.get();
}

double YoutubeVideoPlayer::VideoLength() const { return youtubePlayer ? youtubePlayer->length() : 0.0; }

void YoutubeVideoPlayer::MuteOwnSound() {
  if (auto* videoSound = GetComponent<engine::AudioSource>()) videoSound->set_volume(0);
}

// ------------------------------------------------------------------ the song clock

void YoutubeVideoPlayer::Pause() {
  if (isVideoOnly) MusicPlayer::Pause();
  if (youtubePlayer) youtubePlayer->Pause();
}

void YoutubeVideoPlayer::ChangeTime(float seconds) {
  if (isVideoOnly) MusicPlayer::ChangeTime(seconds);
  if (videoAbandoned_) return;  // nothing will land: seeks must not wait for it
  // Lowered before the seek is issued, so a completion that arrives during the call is not
  // overwritten.
  isVideoPlayerSeekComplete = false;
  // Song time becomes video time: with startTime 5, second 30 of the song is second 35 of the
  // video.
  if (youtubePlayer) youtubePlayer->Seek(double(startTime) + seconds);
}

void YoutubeVideoPlayer::Play() {
  if (CoroutineFunction* runner = CoroutineFunction::Instance())
    runner->StartCoroutine(PlayWhenSeeked(engine::Ref<YoutubeVideoPlayer>(this)));
}

// Static and given a Ref because the shared runner may resume it after the player is destroyed;
// the wait also ends in that case.
engine::Routine YoutubeVideoPlayer::PlayWhenSeeked(engine::Ref<YoutubeVideoPlayer> self) {
  co_await engine::WaitUntil([self] { return !self || self->isVideoPlayerSeekComplete; });
  if (!self) co_return;
  if (self->isVideoOnly) self->MusicPlayer::Play();
  if (self->youtubePlayer && !self->videoAbandoned_) self->youtubePlayer->Play();
}

void YoutubeVideoPlayer::ChangePlaybackSpeed(float speed) {
  if (isVideoOnly) MusicPlayer::ChangePlaybackSpeed(speed);
  if (youtubePlayer) youtubePlayer->set_playbackSpeed(speed);
}

float YoutubeVideoPlayer::GetLength() {
  if (isVideoOnly) return MusicPlayer::GetLength();
  double length = VideoLength();
  // With startTime 5 and endTime 65, a 200 s video gives 60; a 50 s video ends before endTime and
  // gives 45 below.
  if (endTime > 0 && length > double(endTime)) return float(endTime - startTime);
  return float(length) - float(startTime);
}

void YoutubeVideoPlayer::SetVolume(bool vocal, float volume) {
  if (isVideoOnly) MusicPlayer::SetVolume(vocal, volume);
}

float YoutubeVideoPlayer::GetTime() {
  if (isVideoOnly) return MusicPlayer::GetTime();
  // Reads negative until the video reaches startTime: position 0 with startTime 5 gives -5.
  return (youtubePlayer ? float(youtubePlayer->time()) : 0.0f) - float(startTime);
}

bool YoutubeVideoPlayer::IsAudioReady() {
  if (!isYoutubeReadyToStart) return false;
  return isVideoOnly ? MusicPlayer::IsAudioReady() : true;
}

void YoutubeVideoPlayer::LoadSongAudio(std::optional<SongAudioFiles> newSong, std::shared_ptr<engine::AudioClip> clip) {
  if (isVideoOnly) MusicPlayer::LoadSongAudio(std::move(newSong), std::move(clip));
}

// ------------------------------------------------------------------ loading for a song

void YoutubeVideoPlayer::LoadSongAudio(std::optional<SongAudioFiles> newSong, const StageMedia* map) {
  // Copied by value, because GiveUpOnVideo needs the stage's media long after the caller's pointer
  // was passed in.
  map_ = map ? std::optional<StageMedia>(*map) : std::nullopt;
  isVideoOnly = map && map->isYoutubeVideoOnly;
  videoAbandoned_ = false;
  if (isVideoOnly) {
    MusicPlayer::LoadSongAudio(newSong, map);
  } else {
    // The song is only remembered here; its tracks are not requested unless the video is given up.
    song = newSong;
    BeginLoad();
  }
  videoPlayer = map ? map->videoPlayer : engine::Ref<engine::VideoPlayer>();
  engine::VideoStream* stream =
      videoPlayer ? videoPlayer->GetComponent<engine::VideoStream>() : GetComponent<engine::VideoStream>();
  youtubePlayer = engine::Ref<engine::VideoStream>(stream);
  if (stream) stream->Preload();
  if (isVideoOnly) MuteOwnSound();

  engine::Ref<YoutubeVideoPlayer> self(this);
  if (engine::VideoStream* events = Events()) {
    // Drops every ready listener on this stream, including one added by Preload or by an earlier
    // load, so one ready notice is handled once.
    events->ready.RemoveAllListeners();
    readyListener_ = events->ready.AddListener([self] {
      if (self) self->OnVideoReadyToStart();
    });
  }
  if (stream) {
    seekListener_ = stream->seekCompleted.AddListener([self] {
      if (self) self->OnSeekComplete();
    });
  }
  StartCoroutine(CheckYoutubeError());
}

void YoutubeVideoPlayer::OnVideoReadyToStart() {
  // Also stops a video that gets ready after the give-up, since GiveUpOnVideo has already raised
  // the flag.
  if (isYoutubeReadyToStart) return;
  // Raised before OnAudioLoaded, because IsAudioReady returns false without it.
  isYoutubeReadyToStart = true;
  ChangeTime(0);
  OnAudioLoaded();
}

void YoutubeVideoPlayer::OnSeekComplete() {
  isVideoPlayerSeekComplete = true;
  if (gLoadingError) gLoadingError->SetActive(false);
}

engine::Routine YoutubeVideoPlayer::CheckYoutubeError() {
  co_await engine::WaitForSeconds(GameConstants::TIMEYTLOAD);
  if ((youtubePlayer && youtubePlayer->isPlaying()) || isYoutubeReadyToStart) co_return;
  GiveUpOnVideo();
}

void YoutubeVideoPlayer::GiveUpOnVideo() {
  // Both flags go up together: the first satisfies IsAudioReady, the second releases a pending
  // PlayWhenSeeked.
  isYoutubeReadyToStart = true;
  isVideoPlayerSeekComplete = true;
  videoAbandoned_ = true;
  if (youtubePlayer && youtubePlayer->loadingIndicator) {
    if (engine::Transform* parent = youtubePlayer->loadingIndicator->transform()->parent())
      parent->gameObject()->SetActive(false);
  }
  if (gLoadingError) gLoadingError->SetActive(true);
  // The tracks were already requested by LoadSongAudio, so only the completion step is repeated,
  // now without the video to wait for.
  if (isVideoOnly) {
    OnAudioLoaded();
    return;
  }
  // The clock of an ordinary map would read a video that never plays: go on
  // with the song's own audio, or report that there is none.
  isVideoOnly = true;
  // Keeps a video that starts late from sounding over the tracks.
  MuteOwnSound();
  MusicPlayer::LoadSongAudio(song, map_ ? &*map_ : nullptr);
}

// ------------------------------------------------------------------ a single video

void YoutubeVideoPlayer::Preload() {
  youtubePlayer = engine::Ref<engine::VideoStream>(GetComponent<engine::VideoStream>());
  videoPlayer = engine::Ref<engine::VideoPlayer>(GetComponent<engine::VideoPlayer>());
  if (!youtubePlayer) {
    // With no stream no notice will ever come, so all flags are raised now to release waiting
    // callers.
    isYoutubeReadyToStart = isVideoPlayerSeekComplete = isYoutubeLoadError = true;
    return;
  }
  youtubePlayer->Preload();
  engine::Ref<YoutubeVideoPlayer> self(this);
  // Cannot be null here: Events falls back on youtubePlayer, which was just checked.
  engine::VideoStream* events = Events();
  preloadReady_ = events->ready.AddListener([self] {
    if (!self) return;
    // The seek comes before the ready flag, so a caller that sees ready does not read a seek flag
    // left from earlier.
    self->ChangeTime(0);
    self->isYoutubeReadyToStart = true;
  });
  preloadError_ = events->loadError.AddListener([self] {
    if (self) self->isYoutubeReadyToStart = self->isVideoPlayerSeekComplete = self->isYoutubeLoadError = true;
  });
  preloadSeek_ = youtubePlayer->seekCompleted.AddListener([self] {
    if (self) self->isVideoPlayerSeekComplete = true;
  });
}
