#pragma once
// EventScene: the scene of a week event, one registration per event
// catalogue under its eventId (the built-in catalogue
// CatalogueContent::kEventCatalogue gives "EventWeek").
//
//   "Main Camera"
//   "LevelController"  a play-state object whose eventSongData is the
//                      catalogue: the kept play state takes it over and the
//                      object removes itself (LevelController::Awake)
//   "EventController"  EventController over the objects below
//   "Canvas" (540 x 960 reference, portrait)
//     "Background"
//     "Name"           the event's name
//     "List"           the vertical scroll view; its "Content" holds the rows
//     "Templates"      inactive: "WeekItem" and "RewardItem" (WeekEventItem)
//     "Quit", "Next"   the screen's buttons
//     "Toasts"         ToastHolder
//     "RewardReceived" the reward-received panel (a reward row over a dim
//                      backdrop), hidden
//
// Row templates: a week row shows "Name", "HardMode" and four track slots
// "Track1".."Track4", a glow strip ("Glow"), a done mark ("Finished") and a
// connector below it ("Next"); a reward row shows a reward item (an icon
// with its kind label) per reward in "Holder", with the same three marks.
#include <memory>
#include <string>

class SongData;

class EventScene {
 public:
  EventScene() = delete;

  // Registers the scene of every built-in event catalogue. A catalogue that
  // is missing, names no event, or whose id is already a scene name is
  // skipped with a warning.
  static void Register();
  // Registers the scene of `catalogue` under its eventId; false (with the
  // warning) when it cannot.
  static bool Register(std::shared_ptr<SongData> catalogue);
  // Makes the scene's objects for `catalogue`.
  static void Build(const std::shared_ptr<SongData>& catalogue);
};
