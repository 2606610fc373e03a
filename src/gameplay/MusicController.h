#pragma once
// MusicController: the music clock of a game, on the beat clock BPMTick.
// So far the song audio: it keeps its own copy of the song (with the range
// to play), picks the song player, binds its two load handlers before the
// load starts (a caller clip completes inside the call), and forwards the
// clock and playback to the player. The gameplay core adds the chart
// cursor, the beat step on music time and the voice notes.
//
// Player choice (Init): a stage with a video plays through the
// YoutubeVideoPlayer on the video's object or, when it has none, through a
// MusicVideoPlayer added to this object; otherwise the player set in the
// scene stays. Vocal rule (Init): the song record's hasVocal becomes "the
// stage has a musicVoice clip and not both voice players". Without a stage
// the catalogue's flag stays, so songs played from their files keep their
// vocal track.
#include <memory>

#include "catalogue/Song.h"
#include "engine/core/Ref.h"
#include "gameplay/BPMTick.h"

class GameController;
class MusicPlayer;

class MusicController : public BPMTick {
  ENGINE_COMPONENT(MusicController)

 public:
  engine::Ref<GameController> gameController;
  engine::Ref<MusicPlayer> musicPlayer;  // set in the scene; Init may replace it
  std::shared_ptr<Song> currentSong;     // the controller's own copy
  bool canStartGame = false;
  bool canGenerateNextNote = false;
  float totalTimePlay = 0;  // seconds of the loaded audio

  virtual bool CanStartGame() { return canStartGame; }
  // True (and the music paused) once music time reaches the end: the song's
  // endTime when above 0, else the audio's length, less two frames and 0.1 s.
  // Note spawning stops about a second before.
  virtual bool CheckEndSong();
  virtual void Init(std::shared_ptr<Song> song, GameController* game);
  virtual float GetCurrentTimePlay();
  virtual void LoadMusic(std::shared_ptr<Song> song);
  virtual void SetTimePlayMusic(float seconds);
  virtual void PauseMusic();
  virtual void PlayMusic();

  // Unbinds both handlers, then disposes the player.
  void Dispose();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // The completion handler of the audio load: the game may start; the range
  // is clamped to the audio; a start time above 0 is skipped to; the game
  // controller is asked to start.
  virtual void OnSongAudioLoaded();

 private:
  void OnSongAudioLoadError();
  void Unbind();

  engine::Ref<MusicPlayer> boundPlayer_;
  int completedHandler_ = 0;
  int errorHandler_ = 0;
};
