/*
 * Hands out tile notes from one time-ordered list through two cursors, currentNoteIndex for the
 * platforms and currentOpNoteIndex for the other side. Both searches share each note's isTaken
 * mark, so moving a cursor alone does not make a note available again; resetData clears the marks
 * and places both cursors. LoadLevelData links the list, and OnSongAudioLoaded later starts play
 * and schedules the road.
 */
#include "modes/skipstone/SkipstoneMusicController.h"

#include <algorithm>
#include <string>

#include "app/LevelController.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "media/MusicPlayer.h"
#include "modes/skipstone/SkipstoneGameManager.h"
#include "util/DelayUtil.h"

namespace Skipstone {

namespace {
// Lives outside Notes so that it can return a reference even when there is no tile list.
const SkipstoneLevelData::TileList kNoNotes;
}

const SkipstoneLevelData::TileList& SkipstoneMusicController::Notes() const {
  const auto* tiles = dynamic_cast<const SkipstoneLevelData*>(levelData.get());
  return tiles ? tiles->listNotesData : kNoNotes;
}

// Starts one past the cursor, so the -1 set by resetData makes the search begin at note 0. Notes
// of the other side are stepped over without being marked, which leaves them for GetOpNoteByTime.
int SkipstoneMusicController::FindNext(bool mustHit) const {
  const auto& list = Notes();
  const int n = static_cast<int>(list.size());
  if (currentNoteIndex >= n - 1) return -1;
  for (int i = currentNoteIndex + 1; i < n; ++i)
    if (list[i]->mustHit == mustHit && !list[i]->isTaken) return i;
  return -1;
}

std::shared_ptr<TileNote> SkipstoneMusicController::GetNextNote(bool mustHit) {
  const int i = FindNext(mustHit);
  if (i < 0) return nullptr;
  const auto& note = Notes()[i];
  note->isTaken = true;
  currentNoteIndex = i;
  return note;
}

std::shared_ptr<TileNote> SkipstoneMusicController::GetNextNoteTemp(bool mustHit) const {
  const int i = FindNext(mustHit);
  return i < 0 ? nullptr : Notes()[i];
}

// For a window of 1 and notes of the side at 0, 0.4, 0.9 and 1.0, the count reaches 3 at 0.9; at
// 1.0 the first note drops out, as a gap equal to the window is outside it, so the answer is 3 + 1
// = 4. An empty list gives 2.
int SkipstoneMusicController::GetMaxTilesWithin(float window, bool mustHit) const {
  const auto& list = Notes();
  int most = 1;
  // The list is in time order: a window of notes slides over it.
  size_t first = 0;
  int inWindow = 0;
  for (size_t last = 0; last < list.size(); ++last) {
    if (list[last]->mustHit != mustHit) continue;
    ++inWindow;
    // The front passes over notes of both sides, but only those of the counted side were added, so
    // only they are subtracted.
    while (list[last]->time - list[first]->time >= window) {
      if (list[first]->mustHit == mustHit) --inWindow;
      ++first;
    }
    most = std::max(most, inWindow);
  }
  return most + 1;
}

std::shared_ptr<TileNote> SkipstoneMusicController::GetOpNoteByTime(float time, bool mustHit) {
  const auto& list = Notes();
  const int n = static_cast<int>(list.size());
  if (currentOpNoteIndex > n - 1) return nullptr;
  for (int i = std::max(currentOpNoteIndex, 0); i < n; ++i) {
    TileNote& note = *list[i];
    // In time order: no later note is due either.
    if (!(note.time < time)) return nullptr;
    // The cursor stays on the note just taken, and its isTaken mark makes the next call step past
    // it.
    if (note.mustHit != mustHit && !note.isTaken) {
      currentOpNoteIndex = i;
      note.isTaken = true;
      return list[i];
    }
  }
  return nullptr;
}

// Leaves currentOpNoteIndex where it is; the marks set here are enough for GetOpNoteByTime to pass
// these notes over.
void SkipstoneMusicController::SkipNoteToTime(float time) {
  const auto& list = Notes();
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (list[i]->time < time && !list[i]->isTaken) {
      list[i]->isTaken = true;
      currentNoteIndex = i;
    }
  }
}

void SkipstoneMusicController::resetData() {
  canStartGame = true;
  canGenerateNextNote = true;
  currentOpNoteIndex = 0;
  currentNoteIndex = -1;
  const auto& list = Notes();
  const float start = levelData ? levelData->startTime : 0.0f;
  // Runs backwards so that the first match is the last note before the start, and goes on to the
  // front to clear every mark. With a start of 5 and notes at 4, 5 and 6 the cursor lands on index
  // 0, and the note at 5 is the next candidate.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    list[i]->isTaken = false;
    if (currentNoteIndex == -1 && list[i]->time < start) currentNoteIndex = i;
  }
}

void SkipstoneMusicController::LoadLevelData(std::shared_ptr<Song> song) {
  auto* tiles = GetComponent<SkipstoneLevelData>();
  if (!tiles) tiles = gameObject()->AddComponent<SkipstoneLevelData>();
  levelData = engine::Ref<LevelData>(tiles);
  if (song) {
    const std::string difficulty = LevelController::ins ? LevelController::ins->gameDifficultyText() : "";
    tiles->Init(song->id, song->GetFileId() + difficulty,
                gameController ? gameController->mapData : engine::Ref<MapData>());
  }
  // Integer arithmetic, multiplied first: 10 notes give 1500 / 400 = 3.
  maxNoteBonus = tiles->numNote * 150 / 400;
}

void SkipstoneMusicController::OnSongAudioLoaded() {
  canStartGame = true;
  canGenerateNextNote = true;
  totalTimePlay = musicPlayer ? musicPlayer->GetLength() : 0.0f;
  ClampSongRangeToAudio();
  if (currentSong && currentSong->startTime > 0) {
    PlayMusic();
    if (gameController) gameController->SkipTime(currentSong->startTime);
    PauseMusic();
  }
  nextMusicBeat = 0;
  nextSceneBeat = 0;
  if (gameController && !gameController->isStarted) gameController->startGame(1);
  // The manager is looked up when the delay ends, not captured now, so none existing at that
  // moment simply means no InitGame.
  StartCoroutine(DelayUtil::WaitAndInvoke(kInitGameDelay, [] {
    if (SkipstoneGameManager* manager = SkipstoneGameManager::ins.get()) manager->InitGame();
  }));
}

}  // namespace Skipstone
