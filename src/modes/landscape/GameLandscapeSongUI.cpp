/*
 * Splits a song start in two: StartSong hands this cell to the chooser, and the chooser's Play
 * later calls StartPlaySong, which enters the game.
 */
#include "modes/landscape/GameLandscapeSongUI.h"

#include "engine/log/Log.h"
#include "modes/landscape/SelectTapAreaControlMode.h"
#include "select/SelectGameNoteDirection.h"

void GameLandscapeSongUI::StartSong() {
  SelectTapAreaControlMode* chooser = SelectTapAreaControlMode::ins.get();
  if (!chooser) {
    engine::Log::Error(kNoChooserError);
    return;
  }
  chooser->Show(*this);
}

void GameLandscapeSongUI::StartPlaySong() {
  const SelectGameNoteDirection* direction = selectGameNoteDirection.get();
  // With no direction object the falling mode is used.
  const bool falling = !direction || direction->noteDirection == NoteDirection::UP_TO_DOWN;
  EnterGameAs(falling ? GameMode::FreePlayLandscape : GameMode::FreePlayNoteUpLandscape, kPlayEventPrefix);
}
