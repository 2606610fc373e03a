#pragma once
// SkipstoneMusicController: the music clock of the Skipstone mode. It plays
// the song as the core's does and hands out the tile notes of its
// SkipstoneLevelData (the `levelData` linked on its object, which the
// inherited Init resets and loads): the next note of the player's side for
// the next platform (GetNextNote, and GetNextNoteTemp to look without
// taking), and the opponent's notes as the music passes them
// (GetOpNoteByTime, from its own cursor). A note taken or passed over is
// marked isTaken and never handed out again before resetData.
//
// The queries walk the list from their cursors. The list is in time order,
// so GetOpNoteByTime stops at the first note that is not yet due; nothing
// is allocated.
//
// Once the song's audio has loaded: the range to play is held to the audio
// as every clock holds it (a start at or beyond the audio's end plays from
// 0, an end beyond it is the audio's end), a start time above 0 is skipped to
// (the music played, the controller's SkipTime, paused again), the beat
// counts start again, the game controller's start goes on when its set-up
// already let it (the core's start waits for the audio), and 1 s later
// SkipstoneGameManager::InitGame lays the road.
#include <memory>

#include "gameplay/MusicController.h"
#include "modes/skipstone/SkipstoneLevelData.h"
#include "modes/skipstone/TileNote.h"

namespace Skipstone {

class SkipstoneMusicController : public MusicController {
  ENGINE_COMPONENT(SkipstoneMusicController)

 public:
  static constexpr float kInitGameDelay = 1;

  // Where GetOpNoteByTime searches from; 0 after resetData.
  int currentOpNoteIndex = 0;

  // The note list of the linked level data (empty when it is no
  // SkipstoneLevelData).
  const SkipstoneLevelData::TileList& Notes() const;

  using MusicController::GetNextNote;
  // The first untaken note of side `mustHit` after currentNoteIndex, taken
  // (the cursor moves to it); none once the cursor is at the last note.
  std::shared_ptr<TileNote> GetNextNote(bool mustHit);
  // What GetNextNote would give, changing nothing.
  std::shared_ptr<TileNote> GetNextNoteTemp(bool mustHit) const;
  // The first untaken note of the side other than `mustHit` from
  // currentOpNoteIndex on that starts strictly before `time`, taken (the
  // cursor moves to it). One per call.
  std::shared_ptr<TileNote> GetOpNoteByTime(float time, bool mustHit);
  // The most notes of side `mustHit` that start within `window` seconds of
  // one another, plus one (as GetMaxNoteByTag counts the core's boxes): the
  // copies a pool needs for what each landing shows that long.
  int GetMaxTilesWithin(float window, bool mustHit) const;
  // Takes every untaken note of both sides that starts strictly before
  // `time`; currentNoteIndex moves to the last of them (it may go back).
  void SkipNoteToTime(float time) override;
  // Every note untaken; currentOpNoteIndex 0, currentNoteIndex the last
  // note before the level data's startTime (-1 with none).
  void resetData() override;

 protected:
  void OnSongAudioLoaded() override;
  // The SkipstoneLevelData of this object (added when missing) becomes
  // levelData and loads the song's chart (its file id + the difficulty's
  // suffix); maxNoteBonus = numNote x 150 / 400. No voice chart.
  void LoadLevelData(std::shared_ptr<Song> song) override;

 private:
  int FindNext(bool mustHit) const;
};

}  // namespace Skipstone
