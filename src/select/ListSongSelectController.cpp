/*
 * Shows the songs as a selection list in which one row is in use, and re-evaluates each row as it
 * is built. Start makes the rows and reads the stored choice, then the list view calls
 * GetCellView, which fills a cell and passes it to UpdateStateCell. Clicks pass through
 * OnCellClick to the base class, and SelectCell updates the marks and buttons. Cells are recycled,
 * so a row's state is worked out from its id and not kept in the cell.
 */
#include "select/ListSongSelectController.h"

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "select/CharacterSelectCell.h"
#include "select/SongSelectCell.h"
#include "select/SongSelectCellView.h"
#include "util/SceneObjectUtil.h"

std::vector<std::shared_ptr<Song>> ListSongSelectController::MakeRows(const std::vector<std::shared_ptr<Song>>& songs) {
  std::vector<std::shared_ptr<Song>> rows;
  rows.reserve(songs.size() + 1);
  const Song* first = songs.empty() ? nullptr : songs.front().get();
  // A new object, because the id and name are overwritten next; sharing the pointer would rename
  // the catalogue's first song. A null first entry gives a blank Song, like an empty list.
  auto entry = first ? std::make_shared<Song>(*first) : std::make_shared<Song>();
  entry->id = std::string(kDefaultSongId);
  entry->songName = std::string(kDefaultSongName);
  rows.push_back(std::move(entry));
  for (const auto& song : songs)
    if (song) rows.push_back(song);
  return rows;
}

void ListSongSelectController::Start() {
  static const LevelController::SongList none;
  songList = MakeRows(LevelController::ins ? LevelController::ins->listSong : none);
  engine::RecyclingListView* list = scroller.get();
  if (list) {
    list->SetDataSource(this);
    if (engine::ScrollRect* rect = list->scrollRect.get())
      if (engine::RectTransform* content = rect->content.get()) tParentIcon = engine::Ref<engine::Transform>(content);
  }
  // Must be read before ReloadData, since the cells built there compare their id with it.
  selectedSongId = StoredSongInUse();
  if (list) list->ReloadData();
}

void ListSongSelectController::UpdateState() {
  if (engine::RecyclingListView* list = scroller.get()) list->RefreshVisibleCells();
}

void ListSongSelectController::UpdateStateCell(CharacterSelectCell* cell) {
  if (!cell) return;
  const std::string& id = cell->characterModel;
  const bool locked = !IsUnlocked(id);
  const bool inUse = StoredSongInUse() == id;
  cell->UpdateStatus(locked, selectedSongId == id, inUse);
  // Once a current cell exists, later refreshes stop here, so scrolling the row in use back into
  // view does not use it again.
  if (!inUse || currentCell) return;
  currentCell = engine::Ref<CharacterSelectCell>(cell);
  if (!isFirstSelect) return;
  OnCellClick(cell);
  UseCell(currentCell.get());
  isFirstSelect = false;
}

void ListSongSelectController::OnCellClick(CharacterSelectCell* cell) {
  if (!cell || cell->characterModel == selectedSongId) return;
  CharacterSelect::OnCellClick(cell);
}

engine::Routine ListSongSelectController::SelectCell(engine::Ref<CharacterSelectCell> cell) {
  if (!cell) co_return;
  selectedSongId = cell->characterModel;
  // Set before the UpdateStateCell calls below, which would otherwise take a cell in use as the
  // first one found and run the first-use step in the middle of a selection.
  currentCell = cell;
  if (CharacterSelectCell* last = lastCellSelected.get()) UpdateStateCell(last);
  // Refreshed before the buttons are chosen, as they depend on the cell's isLock and isInUse.
  UpdateStateCell(cell.get());
  const bool locked = cell->isLock;
  ShowUnlockAdsButton(locked && cell->coin < 1, *cell);
  SetShown(gButtonUnlockCoin, locked && cell->coin > 0 && cell->eventId.empty());
  ShowCellTexts(*cell);
  SetShown(gButtonUse, !locked && !cell->isInUse);
  lastCellSelected = cell;
  co_await engine::NextFrame{};
}

// --- data source ------------------------------------------------------------------------

int ListSongSelectController::GetNumberOfCells(engine::RecyclingListView*) {
  return static_cast<int>(songList.size());
}

float ListSongSelectController::GetCellViewSize(engine::RecyclingListView*, int) { return kRowHeight; }

engine::ListCellView* ListSongSelectController::GetCellView(engine::RecyclingListView* list, int dataIndex, int) {
  if (!list || dataIndex < 0 || dataIndex >= static_cast<int>(songList.size()) || !songList[dataIndex]) return nullptr;
  auto* row = dynamic_cast<SongSelectCellView*>(list->GetCellView(cellView.get()));
  if (!row) return nullptr;
  if (SongSelectCell* cell = row->songSelectCell.get()) {
    // SetInfo comes first: a recycled cell may still carry another song's id, and UpdateStateCell
    // looks everything up by that id.
    cell->SetInfo(this, *songList[dataIndex]);
    UpdateStateCell(cell);
  }
  return row;
}

void ListSongSelectController::RemapReferences(const engine::CloneMap& map) {
  CharacterSelect::RemapReferences(map);
  map.Remap(scroller);
  map.Remap(cellView);
}
