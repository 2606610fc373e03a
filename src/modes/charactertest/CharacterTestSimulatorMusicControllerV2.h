#pragma once
// CharacterTestSimulatorMusicControllerV2: the music clock of the second-
// generation character test ("GameCharTestSimulatorV2"). A song is never
// played whole: each time its audio has loaded, one segment of about
// GameConstants::TIMECTS seconds ("TIMECTS", read at that moment) is drawn
// and only that segment plays; everything else is the base clock's.
//
// The segment (OnSongAudioLoaded, which replaces the base's), with L the
// audio's length and S the segment length:
// - totalTimePlay is L (GetTotalTimePlay answers the whole audio);
// - a draw d between 0 and L - S, both included (between L - S and 0 for a
//   song shorter than S), through RandomUtil::Range;
// - the start is the first opponent-section note strictly after d
//   (GetNoteByTime side 1), or d without one; the end is the first note of
//   either side strictly after start + S, or start + S without one, and at
//   most L (SetSegment);
// - both go into the clock's copy of the song (the catalogue's song keeps
//   its times), the game may start and spawn, the game controller skips to
//   the start (SkipTime, also for a start of 0), is asked to start
//   (startGame(1)), and the beat counters restart at 0.
//
// Decisions:
// - A TIMECTS of 0 or less, or not finite, counts as kDefaultSegmentSeconds,
//   with the warning "TIMECTS <value> ignored, using 45".
// - A start below 0 (a song shorter than S with no opponent note after the
//   draw) is taken as 0: the audio has no time before its beginning.
#include "gameplay/MusicController.h"

class CharacterTestSimulatorMusicControllerV2 : public MusicController {
  ENGINE_COMPONENT(CharacterTestSimulatorMusicControllerV2)

 public:
  static constexpr float kDefaultSegmentSeconds = 45;

  // The segment length in use: TIMECTS, or the default for one of 0 or
  // less or not finite.
  static float SegmentSeconds();
  // The segment from the draw `drawn` for audio of `length` seconds and a
  // segment of `segment` seconds, written into the song copy.
  void SetSegment(float drawn, float length, float segment);

 protected:
  void OnSongAudioLoaded() override;
};
