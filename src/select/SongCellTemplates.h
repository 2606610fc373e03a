#pragma once
// SongCellTemplates: the cell templates of the song lists, built as live
// objects that a list screen keeps inactive under its list and hands to
// RecyclingListView::GetCellView, which copies them per row.
//
// BuildSongCell(parent, mode, withSongOption[, addCell]): a SongUI (or the
// subclass that addCell adds) of `mode`,
// kWidth x kRowHeight, positions in canvas units from the cell's centre:
//   "Background"         mainBackground (kLockedColour / kUnlockedColour)
//   "Header"             tabHeader, a strip along the top edge
//   "Index"              indexTxt, at kIndexPosition
//   "Disc"               avatar, at kDiscPosition, showing the drawn disc
//                        kDiscSprite, with "Lock" (iconLock) over it
//   "Name", "Singer"     songNameTxt, singerTxt
//   "Star1".."Star3"     Stars
//   "Favorite"           favoriteStar (TabHeader; "On" shown while a
//                        favourite, "Off" otherwise) -> SongUI.toggleLikeSong
//   "Guild"              guildText, under the disc
//   "UnlockGroup"        unlockGroup:
//     "Highscore"          HighScore with its label (SongUI::kHighScorePath)
//     "SwapCharacter"      SwapCharacterSelect at kSwapPosition: "Char1" and
//                          "Char2" (-> SelectChar1 / SelectChar2, each with its
//                          "Selected" mark), "Lock" (gLockChar2) over Char2
//     "NoteDirection"      SelectGameNoteDirection and TabController at
//                          kDirectionPosition: "Down" (tabNoteDown ->
//                          SelectGameNoteDown), "Up" (tabNoteUp ->
//                          SelectGameNoteUp, with "Lock" = iconNoteUpLock,
//                          a small padlock kLockBadgeSprite in its top right
//                          corner that leaves its caption uncovered)
//     "Play"               -> SongUI.Play, at kPlayPosition
//   "UnlockByAds"        unlockButton -> SongUI.viewAdsToUnlock, its "Count"
//                        label numAdsRemainText
//   "UnlockByCoin"       unlockByCoinObject -> SongUI.OnClickUnlockByCoin,
//                        its "Price" label numCoinNeedText
//   "Options"            songOption -> SongUI.OnClickCustomSongOptionPopup,
//                        only withSongOption
// The cell's SelectMode is unset: the list screens keep the difficulty the
// mode-select screen stored in the play state.
//
// BuildNoticeCell(parent): the notice row, kWidth x kNoticeHeight, a SongUI
// whose content is fixed (a text; the list fills nothing on it).
//
// Both are made active; the caller deactivates the object it keeps as the
// template. The row controls sit at fixed points so that an input script
// can tap them: a control's screen point is the row's centre plus its
// position (the Char2 button is kSwapPosition + kChar2Offset).
#include <string_view>

#include "app/GameMode.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}
class SongUI;

class SongCellTemplates {
 public:
  SongCellTemplates() = delete;

  static constexpr float kWidth = 540;
  static constexpr float kRowHeight = 300;
  static constexpr float kNoticeHeight = 120;
  static constexpr std::string_view kSongCellName = "SongCell";
  static constexpr std::string_view kSongOptionCellName = "SongCellOption";
  static constexpr std::string_view kNoticeCellName = "SongNoticeCell";
  static constexpr std::string_view kNoticeText = "Watch ads to unlock the songs below, or earn more stars above";

  static constexpr engine::Vec2 kIndexPosition{-235, 105};
  static constexpr engine::Vec2 kDiscPosition{-175, 36};
  static constexpr std::string_view kDiscSprite = "ui/song-disc";
  static constexpr std::string_view kLockBadgeSprite = "ui/lock";
  static constexpr engine::Vec2 kSwapPosition{-150, -85};
  static constexpr engine::Vec2 kChar1Offset{-50, 0};
  static constexpr engine::Vec2 kChar2Offset{50, 0};
  static constexpr engine::Vec2 kDirectionPosition{50, -85};
  static constexpr engine::Vec2 kPlayPosition{200, -85};
  static constexpr engine::Vec2 kFavoritePosition{240, 50};
  static constexpr engine::Vec2 kOptionsPosition{180, 5};
  static constexpr engine::Vec2 kUnlockByAdsPosition{20, -85};
  static constexpr engine::Vec2 kUnlockByCoinPosition{195, -85};

  static constexpr engine::Color kLockedColour{0.22f, 0.17f, 0.27f, 1};
  static constexpr engine::Color kUnlockedColour{0.16f, 0.24f, 0.40f, 1};

  // Adds the cell component to the cell's root: a mode's own SongUI
  // subclass; without one the cell is a plain SongUI.
  using CellFactory = SongUI* (*)(engine::GameObject& root);

  static SongUI* BuildSongCell(engine::Transform* parent, GameMode mode, bool withSongOption,
                               CellFactory addCell = nullptr);
  static SongUI* BuildNoticeCell(engine::Transform* parent);
};
