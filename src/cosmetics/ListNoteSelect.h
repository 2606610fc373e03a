#pragma once
// ListNoteSelect: the note-theme list of the customisation view
// (`selectId` "NOTE-", previews from "notes"). Its first Init builds one
// cell per theme of ListNoteResourceCollection, once per list object (cells
// already under `tParentIcon` go first), then runs the base's Init.
//
// Selecting a theme sets the guide line ("" for a theme an ad may unlock,
// kEventOnlyText otherwise) and, for any theme but "default-note", shows
// the colour picker at the theme's stored colour (white when none); for
// "default-note" it hides the picker and reads nothing. Each colour the
// picker raises is stored for the current theme (alpha never stored) and
// tints the preview's note sprites and its first tap-area layer, each
// renderer keeping its own alpha, while a preview exists.
//
// Beside the preview it shows the theme's notes as a game draws them: a
// copy of its short note over each lane target ("SampleNote0".."3", under
// the preview holder), dressed for that lane as the player's.
#include <memory>
#include <string_view>
#include <vector>

#include "cosmetics/ListNoteResourceCollection.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "select/CharacterSelect.h"
#include "select/CharacterSelectCell.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine
class ColorPicker;

class ListNoteSelect : public CharacterSelect {
  ENGINE_COMPONENT(ListNoteSelect)

 public:
  static constexpr std::string_view kDefaultNoteId = "default-note";
  static constexpr std::string_view kEventOnlyText = "This note theme is received from event only!";

  std::shared_ptr<ListNoteResourceCollection> noteCollection;
  engine::Ref<ColorPicker> colorPicker;
  engine::Ref<CharacterSelectCell> noteResourcePrefab;
  engine::Ref<NoteThemeData> previewTheme;
  bool isListBuilt = false;
  engine::Ref<engine::Text> guideText;

  void OnNoteColorChanged(engine::Color colour);

  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  engine::Routine SelectCell(engine::Ref<CharacterSelectCell> cell) override;
  void Init() override;
  void OnPreviewCreated(engine::GameObject* preview) override;

 private:
  engine::Routine BuildCells();
  void BuildCellsNow();
  void ShowSampleNotes(const NoteThemeData& theme);
  // The renderers a colour tints, gathered once per preview.
  std::vector<engine::Ref<engine::SpriteRenderer>> tinted_;
  engine::Subscription colourSubscription_;
};
