/*
 * Drives the free-play list screen: tab choices and search requests end up as calls on the list
 * controller, and unlocked songs are shown one at a time in a panel. selectedTab suppresses
 * repeated loads, while unlockSongID marks the song on show and is emptied before the queue moves
 * on.
 */
#include "modes/freeplay/FreePlayController.h"

#include <string>

#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/InputField.h"
#include "select/ListSongController.h"
#include "select/SongUI.h"
#include "ui/TabHeader.h"

namespace {

void SetTab(const engine::Ref<TabHeader>& tab, bool on) {
  if (TabHeader* header = tab.get()) header->setActive(on);
}

}  // namespace

void FreePlayController::Start() {
  SceneController::Start();
  // The mode is set before the first tab loads, because the list reads the play state's songs for
  // that mode.
  if (LevelController* level = LevelController::ins.get()) {
    level->eventId.clear();
    level->SetGameMode(gameMode);
  }
  // selectedTab starts at -1, so the default tab gets past the same-tab check and loads.
  selectListSong(headerTabDefault);
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
}

void FreePlayController::OpenSubScreen(const std::string& name) {
  SceneController::OpenSubScreen(name);
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  if (subScreen.rfind(kSearchPrefix, 0) != 0) return;
  // "search_abc" passes on "abc". The routine takes its key by value, since the remembered name is
  // cleared next while the routine is still waiting.
  StartCoroutine(SearchSongCor(subScreen.substr(kSearchPrefix.size())));
  OnCloseSubScreen();
}

engine::Routine FreePlayController::SearchSongCor(std::string searchKey) {
  co_await engine::WaitForFixedUpdate{};
  // Fetched after the wait, so a list that went away meanwhile is noticed.
  ListSongController* list = listSongController.get();
  if (!list) co_return;
  if (engine::InputField* field = list->searchInputField.get()) field->SetTextWithoutNotify(searchKey);
  list->searchSongValueChange();
}

void FreePlayController::selectListSong(int tab) {
  if (tab == selectedTab) return;
  // Stored before the switch, so an unlisted value counts too: tabs 2, 3, 2 load the favourites
  // twice.
  selectedTab = tab;
  int kind = 0;
  switch (tab) {
    case 1:
      kind = ListSongController::ALL_SONGS;
      break;
    case 2:
      kind = ListSongController::FAVOURITE_SONGS;
      break;
    case 4:
      kind = ListSongController::YOUTUBE_SONGS;
      break;
    case 5:
      kind = ListSongController::NEWS_SONGS;
      break;
    default:
      return;
  }
  if (tab != 1) {
    SetTab(tabAllSongs, false);
    SetTab(tabFavoriteSongs, tab == 2);
    SetTab(tabYoutubeSongs, tab == 4);
    SetTab(tabNewsSongs, tab == 5);
  }
  if (ListSongController* list = listSongController.get()) list->loadListSong(kind, true);
}

void FreePlayController::PresentUnlockSong(const std::shared_ptr<Song>& song) {
  if (SongUI* cell = unlockSongUI.get()) cell->updateInfo(song);
  engine::GameObject* panel = unlockSongScreen.get();
  if (!panel) return;
  panel->SetActive(true);
  // Zeroed before the tween so that each showing grows from nothing, even after an earlier one
  // left the scale at 1.
  panel->transform()->set_localScale({0, 0, 0});
  engine::DoScale(panel->transform(), 1.0f, kUnlockShowSeconds);
}

void FreePlayController::checkAndShowUnlockSong() {
  // A set id takes precedence and leaves the queue untouched, so calling this again shows the same
  // song again.
  if (!unlockSongID.empty()) {
    const ListSongController* list = listSongController.get();
    if (auto song = list ? list->getSongByID(unlockSongID) : nullptr) PresentUnlockSong(song);
    return;
  }
  if (unlockSongList.empty()) return;
  const std::string id = unlockSongList.front();
  // Removed before the lookup, so an unknown id is not retried; the entries behind it wait for
  // another call.
  unlockSongList.erase(unlockSongList.begin());
  const GameStatic* statics = GameStatic::ins.get();
  if (auto song = statics ? statics->getSongByID(id) : nullptr) {
    unlockSongID = id;
    PresentUnlockSong(song);
  }
}

void FreePlayController::hideUnlockSongScreen() {
  if (engine::GameObject* panel = unlockSongScreen.get()) panel->SetActive(false);
  // Must be emptied before the next check, which would otherwise present the song just closed.
  unlockSongID.clear();
  checkAndShowUnlockSong();
}

void FreePlayController::OnBackButtonClick() { LoadScene(std::string(SCENE_MODE_SELECT)); }

void FreePlayController::RemapReferences(const engine::CloneMap& map) {
  SceneController::RemapReferences(map);
  map.Remap(unlockSongScreen);
  map.Remap(tabAllSongs);
  map.Remap(tabNewsSongs);
  map.Remap(tabFavoriteSongs);
  map.Remap(tabYoutubeSongs);
  map.Remap(unlockSongUI);
  map.Remap(listSongController);
}
