/*
 * Makes the stage's video follow the song: each override runs the base player first, then acts on
 * the video if there is one.
 */
#include "media/MusicVideoPlayer.h"

void MusicVideoPlayer::Pause() {
  MusicPlayer::Pause();
  if (videoPlayer) videoPlayer->Pause();
}

void MusicVideoPlayer::Play() {
  MusicPlayer::Play();
  if (videoPlayer) videoPlayer->Play();
}

void MusicVideoPlayer::LoadSongAudio(std::optional<SongAudioFiles> newSong, const StageMedia* map) {
  MusicPlayer::LoadSongAudio(std::move(newSong), map);
  if (map && map->videoPlayer) {
    // Taken over as soon as the base call returns, without waiting for the tracks to land.
    videoPlayer = map->videoPlayer;
    videoPlayer->playOnAwake = false;
  }
}

void MusicVideoPlayer::RemapReferences(const engine::CloneMap& map) {
  MusicPlayer::RemapReferences(map);
  map.Remap(videoPlayer);
}
