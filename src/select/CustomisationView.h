#pragma once
// CustomisationView: the builder of the customisation view that the
// mode-select screen keeps hidden under its canvas until the character
// button shows it. The view covers the whole screen and takes every touch
// over it (its root is a clear picture that catches them), also above an
// open list, where the world preview shows through.
//
//   "CustomisationView" (inactive): SelectCharacterViewUI
//     "Buttons" (the whole screen): "Title" and a column of "Songs", "Maps",
//         "Notes", "HealthBars", "Heroes" (the five Open* operations),
//         "Companions", "Opponents" (the two other character lists' Open),
//         "Weapons" (the weapon panel's Open), then "Close" (the display
//         controller's Hide, then the view hidden)
//     "Lists": the ObjectDisplayController that every Open* shows first
//         (the screen that holds the view fills its lists);
//         one panel per list, each inactive, each hiding "Buttons" while it
//         is open and closed by its own "Close":
//       "MapList": MapSelect ("MAP-", default "default-map", stages from
//           the asset delivery, previewed under "MapListPreview"), its cell
//           strip "Cells" (MapSelectListLoad, cells named after their map
//           id), "Use", "UnlockAds" ("FREE" / "EVENT" with its "InUse"
//           child), "UnlockCoin" (its price), "Preview", "Name",
//           "Description", "Guide" and the preview panel "PreviewPanel"
//           ("Icon", "Info")
//       "SongList": the song picker ("SONG-", default "default-song"), the
//           whole screen: its recycling list "ListSong" (rows kRowHeight
//           high from the top edge at kSongListTop, screen pixels from the
//           bottom), "Name", "Description", "Use", "UnlockAds",
//           "UnlockCoin"; rows share the template's price 0 and ad flag
//       "ListNotes": the note themes ("NOTE-", from "notes", default
//           "default-note"): "NoteCellTemplate", "ColorPicker" (sliders
//           "R", "G", "B", 0 to 1), "Guide", "Use", "UnlockAds",
//           "UnlockCoin"; its preview goes under "ListNotesPreview"
//       "ListHealthBars": the health-bar skins ("healthbar-", collection
//           "healthbars/HealthBarCollection", default "default-health-bar"):
//           "HealthBarCellTemplate" (a HealthBarSelectCell),
//           "ListHealthBarsPreview" and "Avatar" over the upper half,
//           "Guide", "Use", "UnlockAds", "UnlockCoin"
//       "ListIconCharacter", "ListIconGF", "ListIconOP": the character
//           lists (selection ids "", "GF-", "OP-"), each with its cell
//           template "CharacterCellTemplate", "Avatar", "Name", "Guide",
//           "Use", "UnlockAds", "UnlockCoin" and "Voice"
//     "WeaponSelect": the weapon panel (WeaponSelectPanel)
//     "CoinView": the coin balance (CoinView), at kCoinViewPosition
//   "MapPreview": the world holder of the lists' previews, above the
//       panels; each list previews into a holder of its own under it
//       ("MapListPreview", "ListNotesPreview", "<character list>Preview"),
//       since a new selection empties the list's holder
// Map cells share the template's price kMapPrice, ad flag, name and
// description.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class SelectCharacterViewUI;

class CustomisationView {
 public:
  CustomisationView() = delete;

  static constexpr int kMapPrice = 50;
  // Where the song lists keep theirs, so the two coincide when the view opens over a list.
  static constexpr engine::Vec2 kCoinViewPosition{190, 456};  // the coin view "CoinView"
  static constexpr engine::Vec2 kSongListSize{540, 760};
  static constexpr engine::Vec2 kSongListPosition{0, 100};
  static constexpr float kSongListTop = 480 + kSongListPosition.y + kSongListSize.y / 2;

  // Builds the view under `canvas`; it starts hidden.
  static SelectCharacterViewUI* Build(engine::Transform* canvas);
};
