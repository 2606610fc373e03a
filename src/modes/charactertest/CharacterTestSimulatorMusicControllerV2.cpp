/*
 * Chooses which part of a song is played and starts the game there. Once the audio has loaded, a
 * random time is drawn, SetSegment moves both ends onto note starts and stores them in
 * currentSong, and the game controller skips to the stored start. The segment must therefore be
 * set before the skip.
 */
#include "modes/charactertest/CharacterTestSimulatorMusicControllerV2.h"

#include <algorithm>
#include <string>

#include "app/GameConstants.h"
#include "chart/BoxBaseData.h"
#include "gameplay/GameController.h"
#include "media/MusicPlayer.h"
#include "util/RandomUtil.h"

namespace {

// GetNoteByTime's sides: an opponent-section note, and a note of either side.
constexpr int kOpponentSide = 1;
constexpr int kAnySide = 0;

}  // namespace

float CharacterTestSimulatorMusicControllerV2::SegmentSeconds() {
  return GameConstants::PositiveSeconds("TIMECTS", GameConstants::TIMECTS, kDefaultSegmentSeconds);
}

void CharacterTestSimulatorMusicControllerV2::SetSegment(float drawn, float length, float segment) {
  float start = drawn;
  if (auto first = GetNoteByTime(drawn, kOpponentSide)) start = first->start_time;
  start = std::max(start, 0.0f);
  // Counted from the moved start, not from the draw. Draw 30, segment 45, length 100: an opponent
  // note at 32.5 gives an end of 77.5, and a next note at 78 moves it to 78.
  float end = start + segment;
  if (auto next = GetNoteByTime(end, kAnySide)) end = next->start_time;
  end = std::min(end, length);
  if (!currentSong) return;
  currentSong->startTime = start;
  currentSong->endTime = end;
}

void CharacterTestSimulatorMusicControllerV2::OnSongAudioLoaded() {
  const float length = musicPlayer ? musicPlayer->GetLength() : 0.0f;
  totalTimePlay = length;
  const float segment = SegmentSeconds();
  SetSegment(RandomUtil::Range(0.0f, length - segment), length, segment);
  canStartGame = true;
  canGenerateNextNote = true;
  if (gameController) {
    gameController->SkipTime(currentSong ? currentSong->startTime : 0.0f);
    gameController->startGame(1);
  }
  nextMusicBeat = 0;
  nextSceneBeat = 0;
}
