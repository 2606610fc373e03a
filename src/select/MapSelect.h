#pragma once
// MapSelect: the map list of the customisation view, a CharacterSelect
// (selectId "MAP-") whose cells are stage maps named by song id, the
// built-in "default-map" first (MapSelectListLoad fills them).
//
// A click on another cell makes it current, refreshes it and the cell
// selected before, and sets the buttons and texts; the ad button shows for
// every locked cell below 1 coin, whatever its canUnlockByAds, with the guide
// text kEventOnlyGuide when that flag is off. The default map is previewed
// at once; any other cell shows the preview panel (its icon and text) and
// the preview button. PreviewMap loads the stage once per selection under
// the preview holder, dressed as every preview is (CharacterSelect::
// DressPreview: characters hidden, +150), hides the panel and button and
// releases unused assets. A click on the selected cell does nothing.
//
// `previewRoutine` is the handle of the running preview; `isPreviewStarted`
// says that one was started for this selection (the handle is empty once a
// routine that never waited has ended), and only OnCellClick clears both.
//
// Decisions:
// - A map id that the song list lacks previews the default map.
// - A missing stage template warns (MissingTemplateWarning, the folder and
//   the map id) and leaves the panel and button as they were.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "select/CharacterSelect.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Song;

class MapSelect : public CharacterSelect {
  ENGINE_COMPONENT(MapSelect)

 public:
  static constexpr std::string_view kSelectId = "MAP-";
  static constexpr std::string_view kDefaultMapId = "default-map";
  static constexpr std::string_view kDefaultMapName = "Default Map";
  static constexpr std::string_view kNoPreviewToast = "Can not preview this map, please try again later!";
  static constexpr std::string_view kEventOnlyGuide = "This map is received from event only!";

  engine::Ref<engine::GameObject> previewContainer;
  engine::Ref<engine::Image> iconChar;
  engine::Ref<engine::Text> textInfo;
  engine::Ref<engine::GameObject> buttonPreview;
  engine::Ref<engine::Text> guideText;
  engine::RoutineHandle previewRoutine;
  bool isPreviewStarted = false;

  void OnCellClick(CharacterSelectCell* cell) override;
  void PreviewMap();

  // The transient song of the default map in the preview (in the build,
  // selectable as a background).
  static std::shared_ptr<Song> DefaultMapSong();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  engine::Routine SelectCell(engine::Ref<CharacterSelectCell> cell) override;
  engine::Routine LoadMapPreview(engine::Ref<CharacterSelectCell> cell);

 private:
  void WarnMissingTemplate(const std::string& id) const;
};
