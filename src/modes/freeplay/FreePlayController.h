#pragma once
// FreePlayController: the scene controller of the free-play song list
// ("LevelSelect2").
//
// Start: the scene base's start (OpenSubScreen("") with the remembered
// sub-screen), eventId "" (no week event runs in free play), the play state
// put into `gameMode` (its song lists are rebuilt only when the mode
// changes), selectListSong(headerTabDefault), and the loading overlay ended.
// The scene's builder creates this controller before the list, so the list
// reads the play state's songs of `gameMode`.
//
// A search asked for by another screen: the remembered sub-screen
// "search_" + text (kSearchPrefix at position 0) starts SearchSongCor(text)
// and clears the remembered value (OnCloseSubScreen), so the request is
// consumed once. The routine waits for the next fixed step, after the
// list's own start has loaded its default kind, then types the text into
// the list's search box without notifying and runs searchSongValueChange
// (an empty text reloads the current kind). Any other value stays
// remembered and is ignored.
//
// selectListSong(tab): the same tab as last time does nothing. Otherwise it
// stores the tab and, for the fixed tabs, switches the highlights and loads
// the kind: 1 ALL_SONGS (no highlight change), 2 FAVOURITE_SONGS, 4
// YOUTUBE_SONGS, 5 NEWS_SONGS (that tab on, the other three off). Any other
// value only is stored. Unset tab fields are skipped (the scene shows the
// tab row of FreePlayTabHeaderController instead and leaves them empty).
//
// Unlock-song panel: checkAndShowUnlockSong presents `unlockSongID` (looked
// up by the song list, which also knows video songs) or else tries the
// first queued id once (looked up in the play state's songs through
// GameStatic) and drops it; an id naming no song shows nothing.
// hideUnlockSongScreen hides the panel, empties the id and presents the
// next queued song. Presenting fills `unlockSongUI`, shows the panel and
// scales it from 0 to 1 over kUnlockShowSeconds. No code here fills the
// queue or the id: both are settings of the screen.
//
// The back button opens the mode-select screen through LoadScene.
#include <string>
#include <string_view>
#include <vector>

#include "app/GameMode.h"
#include "app/SceneController.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}
class ListSongController;
class Song;
class SongUI;
class TabHeader;

class FreePlayController : public SceneController {
  ENGINE_COMPONENT(FreePlayController)

 public:
  static constexpr std::string_view kSearchPrefix = "search_";
  static constexpr float kUnlockShowSeconds = 0.5f;

  // --- scene settings ---------------------------------------------------------
  engine::Ref<engine::GameObject> unlockSongScreen;
  engine::Ref<TabHeader> tabAllSongs;
  engine::Ref<TabHeader> tabNewsSongs;
  engine::Ref<TabHeader> tabFavoriteSongs;
  engine::Ref<TabHeader> tabYoutubeSongs;
  engine::Ref<SongUI> unlockSongUI;
  engine::Ref<ListSongController> listSongController;
  std::string unlockSongID;
  std::vector<std::string> unlockSongList;  // oldest first
  int headerTabDefault = 1;
  GameMode gameMode = GameMode::FreePlay;

  // --- runtime state -------------------------------------------------------------
  int selectedTab = -1;

  void Start() override;
  void OpenSubScreen(const std::string& name) override;
  void selectListSong(int tab);
  void checkAndShowUnlockSong();
  void hideUnlockSongScreen();
  void OnBackButtonClick();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Routine SearchSongCor(std::string searchKey);
  void PresentUnlockSong(const std::shared_ptr<Song>& song);
};
