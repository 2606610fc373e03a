/*
 * Binds the two direction tabs to one song at a time and decides when note-up may be chosen. Init
 * fills the chooser; a tab press then either switches at once or, for a locked song, starts a
 * rewarded ad whose callback finishes the switch later. That callback may arrive after the cell is
 * gone or holds another song, so it carries its own song and mode.
 */
#include "select/SelectGameNoteDirection.h"

#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "online/AnalyticsHub.h"
#include "select/SongUI.h"
#include "ui/TabHeader.h"
#include "ui/ToastManager.h"


// Read afresh on each call, so a change of the cell's mode takes effect without another Init.
GameMode SelectGameNoteDirection::Mode() const {
  const SongUI* cell = songUI.get();
  return cell ? cell->gameMode : GameMode::FreePlay;
}

void SelectGameNoteDirection::Init(std::shared_ptr<Song> newSong, SongUI* cell) {
  song = std::move(newSong);
  songUI = engine::Ref<SongUI>(cell);
  if (!song || !song->hasNoteUpMode) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  ShowTabs(noteDirection);
  if (engine::GameObject* lock = iconNoteUpLock.get()) lock->SetActive(!song->IsNoteUpUnlocked(Mode()));
}

void SelectGameNoteDirection::ShowTabs(NoteDirection direction) {
  TabHeader* down = tabNoteDown.get();
  TabHeader* up = tabNoteUp.get();
  // The one switched off goes first: switching a grouped tab on clears its group.
  if (direction == NoteDirection::UP_TO_DOWN) {
    if (up) up->setActive(false);
    if (down) down->setActive(true);
  } else {
    if (down) down->setActive(false);
    if (up) up->setActive(true);
  }
}

// Needs neither a song nor an unlock, so it also works before Init.
void SelectGameNoteDirection::SelectGameNoteDown() {
  ShowTabs(NoteDirection::UP_TO_DOWN);
  noteDirection = NoteDirection::UP_TO_DOWN;
}

void SelectGameNoteDirection::SelectGameNoteUp() {
  if (!song) return;
  const GameMode mode = Mode();
  if (song->IsNoteUpUnlocked(mode)) {
    ShowTabs(NoteDirection::DOWN_TO_UP);
    noteDirection = NoteDirection::DOWN_TO_UP;
    return;
  }
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) {
    ShowToast(kNoAdsToast);
    return;
  }
  // The callback holds a Ref instead of a bare `this`, because the chooser may be destroyed while
  // the ad runs.
  engine::Ref<SelectGameNoteDirection> self(this);
  // This copy keeps the song alive and fixed even if Init replaces `song` meanwhile. `mode` is
  // captured for the same reason: the unlock goes to the mode in which the ad was started.
  std::shared_ptr<Song> watchedFor = song;
  ads->ShowRewardedAd(
      [self, watchedFor, mode] {
        if (SelectGameNoteDirection* chooser = self.get()) {
          chooser->OnNoteUpAdWatched(watchedFor, mode);
          return;
        }
        // The cell went while the ad ran; the watched ad still unlocks.
        watchedFor->UnlockNoteUp(mode);
        AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(kUnlockEventPrefix) + watchedFor->id);
      },
      [] { ShowToast(kNoAdsToast); }, [] { ShowToast(kSkipAdsToast); }, true);
}

// The unlock and the event always go to the watched song; only the tabs, lock mark and direction
// depend on what the chooser shows now.
void SelectGameNoteDirection::OnNoteUpAdWatched(const std::shared_ptr<Song>& watchedFor, GameMode mode) {
  watchedFor->UnlockNoteUp(mode);
  // A chooser refilled with another song while the ad ran keeps that song's state.
  if (song == watchedFor) {
    ShowTabs(NoteDirection::DOWN_TO_UP);
    if (engine::GameObject* lock = iconNoteUpLock.get()) lock->SetActive(false);
    noteDirection = NoteDirection::DOWN_TO_UP;
  }
  AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(kUnlockEventPrefix) + watchedFor->id);
}

// Going to note-up passes the same lock check as the tab, so a swap on a locked song may start an
// ad and leave the direction unchanged.
void SelectGameNoteDirection::SwapGameNote() {
  if (noteDirection == NoteDirection::DOWN_TO_UP) SelectGameNoteDown();
  else SelectGameNoteUp();
}

void SelectGameNoteDirection::RemapReferences(const engine::CloneMap& map) {
  map.Remap(tabNoteUp);
  map.Remap(tabNoteDown);
  map.Remap(iconNoteUpLock);
  map.Remap(songUI);
}
