#pragma once
// SongListScene: the builder of a mode's song-list scene, "LevelSelect2"
// (free play), the Skipstone and shooting lists, and the later mode lists,
// which pass their mode and their cell templates.
//
//   "Main Camera"
//   "FreePlayController": FreePlayController (gameMode = the mode); made
//                    before the list, so the play state is in the mode when
//                    the list reads its songs
//   "GameStatic": GameStatic, listSongController = the list
//   "Canvas" (540 x 960 reference, portrait)
//     "Background"
//     "Title"        the screen's title
//     "Back"         -> FreePlayController.OnBackButtonClick, top left
//     "Search"       InputField (standard text), -> ListSongController.searchSongValueChange
//     "List"         RectMask2D, ScrollRect (vertical, clamped), RecyclingListView
//                    over kListSize at kListPosition
//       "Content"    the cell container
//       the three cell templates, inactive: the row, the row with the
//       song-option button, and the notice row
//     "InformText"   "No song found", inactive until a search finds nothing
//     "ListSongController": ListSongController (gameMode = the mode,
//                    currentTab ALL_SONGS)
//   "SongDiscAvatar": SongDiscAvatar with no pictures yet (cells keep their own)
//     "CoinView"     the coin balance (CoinView), at kCoinViewPosition
//     "CustomisationView", "BoostItemUI"  the shortcut row and the view it
//                    opens (BoostItemPanel)
//     "Boosts"       the five boost buttons (BoostItemRow), at kBoostsPosition
//     "SongOptionPopup": the song-option popup of SongOptionPopupView, over
//                    everything above (its dimming covers the boosts and the
//                    shortcut row)
//     "Toasts"       ToastHolder
//     "CommonPopup"  (CommonPopupView)
// Rows are ListSongController::kRowHeight (300) long, the notice row
// kNoticeRowHeight (120); the rows are as wide as the list. On the
// 540 x 960 screen the list's top edge is at screen y kListTop, so an
// unscrolled row r has its centre at y = kListTop - 150 - 300 r (x 270);
// a control of the cell sits at that centre plus its SongCellTemplates
// position.
#include <functional>
#include <string>

#include "app/GameMode.h"
#include "engine/core/Math.h"
#include "select/SongCellTemplates.h"

namespace engine {
class Transform;
}
class SongUI;

class SongListScene {
 public:
  SongListScene() = delete;

  // The list ends 60 units above the bottom edge, over the boost row; its
  // top edge stays where the rows' screen positions are counted from.
  static constexpr engine::Vec2 kListSize{540, 640};
  static constexpr engine::Vec2 kListPosition{0, -80};
  static constexpr engine::Vec2 kCoinViewPosition{190, 456};  // the coin view "CoinView"
  static constexpr engine::Vec2 kBoostsPosition{0, -436};     // the boost row "Boosts", below the list
  static constexpr float kListTop = 480 + kListPosition.y + kListSize.y / 2;

  // The cell templates of a mode's list. Each builds its template under
  // `parent` and returns its cell; the builder keeps it inactive.
  struct CellTemplates {
    std::function<SongUI*(engine::Transform* parent, bool withSongOption)> cell;
    std::function<SongUI*(engine::Transform* parent)> notice;
    // The song cells of SongCellTemplates for `mode`, made of the SongUI
    // subclass that `addCell` adds (a plain SongUI without one).
    static CellTemplates Of(GameMode mode, SongCellTemplates::CellFactory addCell = nullptr);
  };

  static void Build(GameMode mode, const std::string& title, const CellTemplates& templates);
  // Registers "LevelSelect2" (FreePlayScene: this screen in free play with
  // the free-play song cells, its tab row and its unlock-song panel),
  // "LevelSelectSkipstone" (SkipstoneFreePlay, SkipstoneSongUI rows) and
  // "LevelSelectShottingGame" (FreePlayShottingGame, ShottingGameSongUI rows).
  static void Register();
};
