#pragma once
// MusicVideoPlayer: the song player of a stage with a local video and no
// streamed player. The song's tracks play as in MusicPlayer and are the
// clock; the stage's video is started and paused with them and otherwise
// runs on its own (ChangeTime and the speed move only the audio).
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"
#include "media/MusicPlayer.h"

class MusicVideoPlayer : public MusicPlayer {
  ENGINE_COMPONENT(MusicVideoPlayer)

 public:
  engine::Ref<engine::VideoPlayer> videoPlayer;

  void Pause() override;
  void Play() override;
  // The base load; then the map's video (when it has one) becomes this
  // player's, with its play-when-created setting off.
  void LoadSongAudio(std::optional<SongAudioFiles> song, const StageMedia* map) override;
  using MusicPlayer::LoadSongAudio;

  void RemapReferences(const engine::CloneMap& map) override;
};
