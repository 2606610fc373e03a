#pragma once
// ListSongSelectController: the song list of the customisation view, where
// the player picks the song whose music the next game plays instead of the
// chosen song's own. A selection list (selectId "SONG-") whose cells are
// SongSelectCells inside SongSelectCellView rows of a recycling list view,
// of which it is the data source. Using a row stores its id under
// "SONG-InUseCharacter"; the game scene applies that key once and deletes it.
//
// Rows: entry 0 is the default entry ("default-song", "Default Song": each
// song keeps its own music), then the play state's songs in order, each
// kRowHeight high. The default entry is a copy of the first song with only
// its id and name replaced; with no song at all it is a blank Song with
// that id and name, and it is the only row.
//
// Before the first frame (replacing the base's step, so no next-button
// hook): the rows are copied, the list becomes the data source and the
// cell parent is the list view's content, `selectedSongId` is read from the
// in-use key (default "default-song"), then the rows are built.
//
// Each row built or refreshed is re-evaluated from the preferences: locked,
// in use (the stored id, default "default-song") and selected
// (`selectedSongId`). The first row met in use becomes the current cell
// and, once per list object, is clicked (ignored as it is already
// selected) and used.
//
// Selecting (a click on a row that is not the selected one) marks it
// selected and current and shows its buttons: the ad button for a locked
// row without a coin price ("FREE" with its "InUse" child, or "EVENT"
// without it), the coin button for a locked row with a price and no event,
// the use button for an unlocked row not in use. No bundle is released and
// no preview is shown.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/IScrollerDataSource.h"
#include "select/CharacterSelect.h"

namespace engine {
class RecyclingListView;
}
class Song;
class SongSelectCellView;

class ListSongSelectController : public CharacterSelect, public engine::IScrollerDataSource {
  ENGINE_COMPONENT(ListSongSelectController)

 public:
  static constexpr std::string_view kDefaultSongId = "default-song";
  static constexpr std::string_view kDefaultSongName = "Default Song";
  static constexpr float kRowHeight = 280;

  // --- set on the list object ------------------------------------------------------
  engine::Ref<engine::RecyclingListView> scroller;
  engine::Ref<SongSelectCellView> cellView;  // the row template

  // --- runtime state ----------------------------------------------------------------
  std::vector<std::shared_ptr<Song>> songList;
  std::string selectedSongId;
  bool isFirstSelect = true;

  // The rows for `songs`: the default entry, then the songs.
  static std::vector<std::shared_ptr<Song>> MakeRows(const std::vector<std::shared_ptr<Song>>& songs);

  void Start() override;
  void UpdateState() override;
  void UpdateStateCell(CharacterSelectCell* cell) override;
  void OnCellClick(CharacterSelectCell* cell) override;

  int GetNumberOfCells(engine::RecyclingListView* list) override;
  float GetCellViewSize(engine::RecyclingListView* list, int dataIndex) override;
  engine::ListCellView* GetCellView(engine::RecyclingListView* list, int dataIndex, int cellIndex) override;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  engine::Routine SelectCell(engine::Ref<CharacterSelectCell> cell) override;

 private:
  std::string StoredSongInUse() const { return StoredInUse(kDefaultSongId); }
};
