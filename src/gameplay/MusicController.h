#pragma once
// MusicController: the music clock of a game, on the beat clock BPMTick. It
// keeps its own copy of the song (with the range to play), loads the song's
// chart (and a stage's voice chart), picks the song player, binds its two
// load handlers before the load starts (a caller clip completes inside the
// call), hands out the chart notes as they fall due (a cursor over the
// chart), sings the voice notes and ticks the beat listeners on the music.
//
// Player choice (Init): a stage with a video plays through the
// YoutubeVideoPlayer on the video's object or, when it has none, through a
// MusicVideoPlayer added to this object; otherwise the player set in the
// scene stays. Vocal rule (LoadLevelData): for a stage that carries the
// song's music (musicInst) the song record's hasVocal becomes "the stage
// has a musicVoice clip and not both voice players". Without a stage, or on
// a stage without clips (the built-in stages), the catalogue's flag stays,
// so songs played from their files keep their vocal track.
//
// The frame step replaces BPMTick's standalone one. While the audio plays
// (music time t from 0.1 s to its length less DTPMUSIC) it ticks when
// t - DTPMUSIC - DTCDEF passes the next beat and sings the voice notes due;
// otherwise it ticks on the time since the scene loaded, delayed the same
// way. After a tick the next beat is trunc((t - DTPMUSIC - DTCDEF) / b) + 1
// (b = 60 / bpm of the moment): counting the next beat from the undelayed
// time would skip every other beat once a beat is shorter than the delay
// (from 267 bpm on). timePerBeat keeps the chart's base tempo from Init.
//
// An audio load error logs "SongAudioLoadError", then shows the game's
// download-failure popup (home without one) with the design event
// "DownloadSongFail:" + id, so the game never waits for ever.
#include <memory>
#include <string>

#include "catalogue/Song.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "gameplay/BPMTick.h"

class BoxBaseData;
class GameController;
class LevelData;
class MusicPlayer;

class MusicController : public BPMTick {
  ENGINE_COMPONENT(MusicController)

 public:
  static constexpr int kInitialLimitRound = 99999999;

  engine::Ref<GameController> gameController;
  engine::Ref<LevelData> levelData;  // the main chart, on this object
  engine::Ref<LevelData> voiceData;  // the stage's voice chart, when a character sings
  int currentNoteIndex = 0;           // the chart cursor
  int currentNoteBonus = 0;
  int maxNoteBonus = 0;
  int limitRound = kInitialLimitRound;
  bool canStartGame = false;
  bool canGenerateNextNote = false;
  float totalTimePlay = 0;  // seconds of the loaded audio
  std::shared_ptr<Song> currentSong;     // the controller's own copy
  engine::Ref<MusicPlayer> musicPlayer;  // set in the scene; Init may replace it
  int nextMusicBeat = 0;
  int nextSceneBeat = 0;

  // --- virtual operations, in slot order -----------------------------------
  virtual bool CanStartGame() { return canStartGame; }
  // True (and the music paused) once music time reaches the end: the song's
  // endTime when above 0, else the audio's length, less two frames and 0.1 s.
  // Note spawning stops about a second before.
  virtual bool CheckEndSong();
  virtual void Init(std::shared_ptr<Song> song, GameController* game);
  virtual float GetCurrentTimePlay();
  virtual bool CanGenerateNextNote() { return canGenerateNextNote; }
  virtual void SetCanStartGame(bool value) { canStartGame = value; }
  void Update() override;  // the frame step
  virtual float GetTotalTimePlay() { return totalTimePlay; }
  virtual void resetData();
  virtual bool IsOnlineSong() { return false; }
  // Marks every note due by `time` as handed out.
  virtual void SkipNoteToTime(float time);
  // The note at the cursor when it is due by `time` (start at or before
  // it); none otherwise. Notes come strictly in chart order, one per call.
  virtual std::shared_ptr<BoxBaseData> GetNextNote(float time);
  virtual void LoadMusic(std::shared_ptr<Song> song);
  virtual void SetTimePlayMusic(float seconds);

 protected:
  // The completion handler of the audio load: the game may start; the range
  // is clamped to the audio; a start time above 0 is skipped to; the game
  // controller is asked to start.
  virtual void OnSongAudioLoaded();
  virtual void LoadLevelData(std::shared_ptr<Song> song);
  // The range to play held to the loaded audio (totalTimePlay), the rule of
  // every mode's clock: a start at or beyond the audio's end (or not a
  // time at all) is 0, an end beyond it is the audio's end.
  void ClampSongRangeToAudio();

 public:
  virtual void PauseMusic();
  virtual void PlayMusic();
  virtual void SetCanGenerateNextNote(bool value) { canGenerateNextNote = value; }
  // 0 to 3 stars by the share of the song played; the argument is unused.
  virtual int GetGameStarByNotePass(int notePass);
  // The custom range of the play state (whole seconds, 1 or more to count)
  // over the song's own; a custom end not after the start is ignored.
  virtual void SetSongTimeRange(std::shared_ptr<Song> song);

  // --- non-virtual operations ------------------------------------------------
  // A tempo above 0 that differs from bpm: bpm = it and the next music beat
  // comes at once. Anything else changes nothing.
  void ChangeBPM(int value);
  // The first note strictly after `time` of the side (0 any, 1 opponent,
  // 2 player; any other value none).
  std::shared_ptr<BoxBaseData> GetNoteByTime(float time, int side) const;
  // The first note of the other side after GetNoteByTime(time, side).
  std::shared_ptr<BoxBaseData> GetNextNoteSwap(float time, int side) const;
  // A pool size for the notes of a tag (-1 any length, 1 long, 0 short):
  // one more than the longest run of candidates that start within `window`
  // of a candidate's end, at least 2. O(n log n) in the chart's notes.
  int GetMaxNoteByTag(const std::string& tag, int longFilter, float window) const;
  // Unbinds both handlers, then disposes the player.
  void Dispose();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void OnSongAudioLoadError();
  void Unbind();
  void SingVoiceNotes(float musicTime, float beat);

  engine::Subscription completedHandler_;
  engine::Subscription errorHandler_;
};
