#pragma once
// SelectGameNoteDirection: the two-tab chooser on a song cell between notes
// falling from the top (UP_TO_DOWN) and rising from the bottom (DOWN_TO_UP,
// the note-up variant). The cell reads `noteDirection` when it starts a game.
//
// The note-up tab of a song is locked per game mode (the owning cell's
// `gameMode`; FreePlay without a cell) until one rewarded ad unlocks it for
// good (Song::IsNoteUpUnlocked / UnlockNoteUp: "unlock-note_up-" + id in
// FreePlay, mode name + "-unlock-note_up-" + id elsewhere); with the remote
// switch "ISLOCKNTUP" below 1 nothing is locked and no ad is asked.
//   - rewarded: tabs switch to note-up, the lock mark goes, the unlock is
//     stored, the design event "SelectGameNoteDirection:Unlock:" + id is sent;
//   - no ad (or no AdsManager): toast kNoAdsToast; skipped: kSkipAdsToast;
//     the direction stays as it was.
//
// The direction belongs to the chooser, not to a song: it is never stored
// and survives a refill of the cell with another song. Init hides the
// chooser for a song without a note-up chart and shows it again for one
// with, so a recycled cell gets its chooser back.
#include <memory>
#include <string_view>

#include "ads/AdMessages.h"
#include "app/GameMode.h"
#include "app/NoteDirection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Song;
class SongUI;
class TabHeader;

class SelectGameNoteDirection : public engine::Component {
  ENGINE_COMPONENT(SelectGameNoteDirection)

 public:
  static constexpr std::string_view kNoAdsToast = AdMessages::kNoAdsToast;
  static constexpr std::string_view kSkipAdsToast = "You skip ads! Finish ads to unlock mode!";
  static constexpr std::string_view kUnlockEventPrefix = "SelectGameNoteDirection:Unlock:";

  NoteDirection noteDirection = NoteDirection::UP_TO_DOWN;
  engine::Ref<TabHeader> tabNoteUp;
  engine::Ref<TabHeader> tabNoteDown;
  engine::Ref<engine::GameObject> iconNoteUpLock;
  std::shared_ptr<Song> song;
  engine::Ref<SongUI> songUI;

  void Init(std::shared_ptr<Song> newSong, SongUI* cell);
  void SelectGameNoteDown();
  void SelectGameNoteUp();
  void SwapGameNote();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  GameMode Mode() const;
  void ShowTabs(NoteDirection direction);
  void OnNoteUpAdWatched(const std::shared_ptr<Song>& watchedFor, GameMode mode);
};
