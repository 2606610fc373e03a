#pragma once
// FreePlayTabHeaderController: builds the free-play tab row once, when it
// starts, and switches the song list when a tab is tapped.
//
// The row, in order: "ALL"; "NEW" when the catalogue names new-song ids
// (whether or not they name songs); "Favorite" when the player has a
// favourite in the list's mode at start; one tab per week 0..GetMaxWeekLocal
// with songs in the list's mode (the first song's singer as its label, its
// opponent icon, its week); then the list's search box, moved to the end of
// the row. The tabs are copies of the four templates, children of this
// object; every tab is switched off and "ALL" highlighted. The list is
// loaded by the screen's start, not here. On an empty catalogue the row is
// "ALL" and the search box.
//
// The tabs replace the base's gathered headers (Start does not collect);
// a tab finds this controller when it starts, so from then on tapping a tab
// highlights it alone. Each tab's button gets a listener that captures the
// tab and calls its handler: ALL, NEW and Favorite load their kind
// (scrolling to the first locked song), a week tab LoadListSongWeek(week).
// Tapping the highlighted tab loads its list again.
//
// A tab is named after its template ("TabAll", "TabNew", "TabFavorite"),
// a week tab after its template and its week's place counted from 1
// ("TabWeek2" for week 1, the second week).
//
// The templates are typed as FreePlayTabHeader, which every copy is used as.
#include <string_view>
#include <vector>

#include "app/WeekInfo.h"
#include "engine/core/Ref.h"
#include "ui/TabController.h"

namespace engine {
class GameObject;
}
class FreePlayTabHeader;
class ListSongController;

class FreePlayTabHeaderController : public TabController {
  ENGINE_COMPONENT(FreePlayTabHeaderController)

 public:
  static constexpr std::string_view kAllLabel = "ALL";
  static constexpr std::string_view kNewLabel = "NEW";
  static constexpr std::string_view kFavoriteLabel = "Favorite";

  // --- scene settings ---------------------------------------------------------
  engine::Ref<FreePlayTabHeader> tabAllTemplate;
  engine::Ref<FreePlayTabHeader> tabNewTemplate;
  engine::Ref<FreePlayTabHeader> tabFavoriteTemplate;
  engine::Ref<FreePlayTabHeader> tabHeaderTemplate;
  engine::Ref<engine::GameObject> gSearchBox;
  engine::Ref<ListSongController> listSongController;

  void Start() override;

  void OnClickTabAll(FreePlayTabHeader& tab);
  void OnClickTabNew(FreePlayTabHeader& tab);
  void OnClickTabFavorite(FreePlayTabHeader& tab);
  void OnClickTabWeek(FreePlayTabHeader& tab);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  using Handler = void (FreePlayTabHeaderController::*)(FreePlayTabHeader&);

  void LoadListTabHeader();
  std::vector<WeekInfo> GetListWeekInfo() const;
  FreePlayTabHeader* PlaceTab(const engine::Ref<FreePlayTabHeader>& tmpl, std::string_view label,
                              const std::shared_ptr<engine::Sprite>& icon, Handler handler);
  void LoadKind(int kind) const;
};
