/*
 * Fills the tab row with copies of scene templates and sends a tap on a copy to a member function
 * that asks the song list for another selection. Start runs LoadListTabHeader, which reads the
 * play state and the list's mode, places the tabs through PlaceTab and sets the highlight last.
 * The handlers highlight the tapped tab first and then load through listSongController. Refs are
 * tested before use, so a row without a play state or a list still gets the tabs that need
 * neither.
 */
#include "modes/freeplay/FreePlayTabHeaderController.h"

#include <string>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/freeplay/FreePlayTabHeader.h"
#include "select/ListSongController.h"

void FreePlayTabHeaderController::Start() { LoadListTabHeader(); }

// Returns null when the template is unset, so callers test the result before they touch the tab.
// The handler is a member pointer, which lets one listener body serve all four kinds of tab.
FreePlayTabHeader* FreePlayTabHeaderController::PlaceTab(const engine::Ref<FreePlayTabHeader>& tmpl,
                                                         std::string_view label,
                                                         const std::shared_ptr<engine::Sprite>& icon,
                                                         Handler handler) {
  const FreePlayTabHeader* original = tmpl.get();
  if (!original) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*original->gameObject(), transform(), true);
  copy->set_name(original->gameObject()->name());
  // Switched on explicitly, so that a template kept inactive in the scene still gives an active
  // tab.
  copy->SetActive(true);
  copy->transform()->set_localScale({1, 1, 1});
  auto* tab = copy->GetComponent<FreePlayTabHeader>();
  if (!tab) return nullptr;
  if (engine::Text* text = tab->text.get()) text->text = std::string(label);
  tab->SetIcon(icon);
  if (auto* button = copy->GetComponent<engine::Button>()) {
    // The listener holds Refs instead of raw pointers: once the controller or the tab is gone they
    // read empty and a late tap does nothing.
    engine::Ref<FreePlayTabHeaderController> self(this);
    engine::Ref<FreePlayTabHeader> tapped(tab);
    button->onClick.AddListener([self, tapped, handler] {
      FreePlayTabHeaderController* row = self.get();
      FreePlayTabHeader* header = tapped.get();
      if (row && header) (row->*handler)(*header);
    });
  }
  headers.emplace_back(tab);
  return tab;
}

// The order matters: PlaceTab appends to `headers`, so the list is emptied first and DisableAllTab
// waits until the tabs are in it.
void FreePlayTabHeaderController::LoadListTabHeader() {
  headers.clear();
  LevelController* level = LevelController::ins.get();
  const SongData* data = level ? level->songData.get() : nullptr;
  const ListSongController* list = listSongController.get();
  // Without a list the mode falls back to FreePlay. GetListWeekInfo uses the same fallback, so
  // favourites and weeks are picked for the same mode.
  const GameMode mode = list ? list->gameMode : GameMode::FreePlay;

  FreePlayTabHeader* all = PlaceTab(tabAllTemplate, kAllLabel, nullptr, &FreePlayTabHeaderController::OnClickTabAll);
  if (data && !data->listNewSongsID.empty())
    PlaceTab(tabNewTemplate, kNewLabel, nullptr, &FreePlayTabHeaderController::OnClickTabNew);
  if (data && !data->GetFavoriteSongs(mode).empty())
    PlaceTab(tabFavoriteTemplate, kFavoriteLabel, nullptr, &FreePlayTabHeaderController::OnClickTabFavorite);
  for (const WeekInfo& info : GetListWeekInfo())
    if (FreePlayTabHeader* tab =
            PlaceTab(tabHeaderTemplate, info.weekName, info.iconOP, &FreePlayTabHeaderController::OnClickTabWeek))
    {
      // OnClickTabWeek reads this value back, since the listener passes it nothing but the tab.
      tab->week = info.week;
      // Named after the week's place, from 1, as players count weeks.
      tab->gameObject()->set_name(tab->gameObject()->name() + std::to_string(info.week + 1));
    }

  if (engine::GameObject* box = gSearchBox.get()) {
    box->transform()->SetParent(transform(), true);
    box->transform()->SetAsLastSibling();
    box->transform()->set_localScale({1, 1, 1});
  }
  // Must come before the highlight, which it would otherwise switch off again.
  DisableAllTab();
  if (all) all->setActive(true);
}

// Collects one entry per week that has songs. The bound is inclusive and an empty week is skipped
// without ending the scan: with a highest week of 3 and nothing in week 2, the passes 0, 1, 2, 3
// give three entries.
std::vector<WeekInfo> FreePlayTabHeaderController::GetListWeekInfo() const {
  std::vector<WeekInfo> weeks;
  const ListSongController* list = listSongController.get();
  const GameMode mode = list ? list->gameMode : GameMode::FreePlay;
  for (int week = 0;; ++week) {
    // Asked again before every pass, as the play state's song list decides it.
    const LevelController* level = LevelController::ins.get();
    if (!level || week > level->GetMaxWeekLocal()) break;
    // Kept in a local because `first` refers to a song reached through it until the end of the
    // pass.
    const auto songs = level->GetWeekSong(week, mode);
    if (songs.empty() || !songs.front()) continue;
    const Song& first = *songs.front();
    WeekInfo info;
    info.week = first.week;
    info.weekId = first.weekId;
    info.weekName = first.singer;
    info.iconOP = first.opCharacterIcon;
    weeks.push_back(std::move(info));
  }
  return weeks;
}

void FreePlayTabHeaderController::LoadKind(int kind) const {
  if (ListSongController* list = listSongController.get()) list->loadListSong(kind, true);
}

// Switches on the tapped tab alone; the other tabs are not touched here, as the tab reaches this
// controller through setActive to clear them.
void FreePlayTabHeaderController::OnClickTabAll(FreePlayTabHeader& tab) {
  tab.setActive(true);
  LoadKind(ListSongController::ALL_SONGS);
}

void FreePlayTabHeaderController::OnClickTabNew(FreePlayTabHeader& tab) {
  tab.setActive(true);
  LoadKind(ListSongController::NEWS_SONGS);
}

void FreePlayTabHeaderController::OnClickTabFavorite(FreePlayTabHeader& tab) {
  tab.setActive(true);
  LoadKind(ListSongController::FAVOURITE_SONGS);
}

void FreePlayTabHeaderController::OnClickTabWeek(FreePlayTabHeader& tab) {
  // Read before setActive, so the load uses the week the tab had when it was tapped.
  const int week = tab.week;
  tab.setActive(true);
  if (ListSongController* list = listSongController.get()) list->LoadListSongWeek(week);
}

// The base remaps its own references first. A new scene Ref in this class needs a line here, or a
// cloned controller keeps pointing at the original's objects.
void FreePlayTabHeaderController::RemapReferences(const engine::CloneMap& map) {
  TabController::RemapReferences(map);
  map.Remap(tabAllTemplate);
  map.Remap(tabNewTemplate);
  map.Remap(tabFavoriteTemplate);
  map.Remap(tabHeaderTemplate);
  map.Remap(gSearchBox);
  map.Remap(listSongController);
}
