#include "cosmetics/ListNoteSelect.h"

#include <any>

#include "cosmetics/ColorPicker.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/TapAreaController.h"
#include "save/PlayerDataPrefs.h"
#include "util/GameExtensions.h"

void ListNoteSelect::Start() {
  CharacterSelect::Start();
  if (ColorPicker* picker = colorPicker.get()) {
    engine::Ref<ListNoteSelect> self(this);
    colourSubscription_ = picker->OnColorChanged.Add([self](engine::Color colour) {
      if (ListNoteSelect* list = self.get()) list->OnNoteColorChanged(colour);
    });
  }
}

void ListNoteSelect::OnDestroy() {
  if (ColorPicker* picker = colorPicker.get(); picker && colourSubscription_ >= 0)
    picker->OnColorChanged.Remove(colourSubscription_);
  colourSubscription_ = -1;
}

void ListNoteSelect::Init() { StartCoroutine(BuildCells()); }

engine::Routine ListNoteSelect::BuildCells() {
  BuildCellsNow();
  CharacterSelect::Init();
  co_yield std::any{};
}

void ListNoteSelect::BuildCellsNow() {
  if (isListBuilt) return;
  engine::Transform* parent = tParentIcon.get();
  // Cells placed in the scene go; the list is being enabled, so its cells
  // count by their own active flag.
  if (parent)
    for (CharacterSelectCell* old : parent->gameObject()->GetComponentsInChildren<CharacterSelectCell>(true))
      if (old->gameObject()->activeSelf()) engine::Destroy(old->gameObject());
  noteCollection = ListNoteResourceCollection::Load();
  CharacterSelectCell* prefab = noteResourcePrefab.get();
  if (noteCollection && prefab && parent) {
    for (const NoteThemeDataResource& theme : noteCollection->listNotesThemeData) {
      engine::GameObject* made = engine::Instantiate(*prefab->gameObject(), nullptr);
      made->set_name(theme.id);  // scripts and tests reach a cell by its theme
      auto* cell = made->GetComponent<CharacterSelectCell>();
      cell->canUnlockByAds = theme.canUnlockByAds;
      cell->characterModel = theme.id;
      cell->sprite = theme.iconSprite;
      if (engine::Image* icon = cell->image.get()) icon->sprite = theme.iconSprite;
      GameExtensions::SetParentAndResetScale(made->transform(), parent);
      made->SetActive(true);
    }
  }
  isListBuilt = true;
}

engine::Routine ListNoteSelect::SelectCell(engine::Ref<CharacterSelectCell> cell) {
  previewTheme = {};
  tinted_.clear();
  co_await CharacterSelect::SelectCell(cell);
  if (!cell) co_return;
  if (engine::Text* text = guideText.get()) text->text = cell->canUnlockByAds ? "" : std::string(kEventOnlyText);
  ColorPicker* picker = colorPicker.get();
  if (!picker) co_return;
  const CharacterSelectCell* current = currentCell.get();
  const bool coloured = current && current->characterModel != kDefaultNoteId;
  picker->gameObject()->SetActive(coloured);
  if (coloured) picker->SetDefaultColor(PlayerDataPrefs::GetNoteColor(current->characterModel));
}

void ListNoteSelect::OnPreviewCreated(engine::GameObject* preview) {
  tinted_.clear();
  NoteThemeData* theme = preview ? preview->GetComponent<NoteThemeData>() : nullptr;
  previewTheme = engine::Ref<NoteThemeData>(theme);
  if (!theme) return;
  for (const auto& note : {theme->shortNote, theme->longNote})
    if (engine::GameObject* object = note.get())
      for (engine::SpriteRenderer* renderer : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
        tinted_.emplace_back(renderer);
  if (engine::GameObject* area = theme->tapArea.get())
    if (auto* controller = area->GetComponent<TapAreaController>())
      for (const auto& lane : controller->sNotesLayer1)
        if (lane) tinted_.push_back(lane);
}

void ListNoteSelect::OnNoteColorChanged(engine::Color colour) {
  // A destroyed preview object reads as no preview.
  if (!previewTheme) return;
  const CharacterSelectCell* current = currentCell.get();
  if (!current) return;
  PlayerDataPrefs::SetNoteColor(current->characterModel, colour);
  for (const auto& ref : tinted_) {
    engine::SpriteRenderer* renderer = ref.get();
    if (!renderer || !renderer->gameObject()->activeInHierarchy()) continue;
    renderer->color = {colour.r, colour.g, colour.b, renderer->color.a};
  }
}

void ListNoteSelect::RemapReferences(const engine::CloneMap& map) {
  CharacterSelect::RemapReferences(map);
  map.Remap(colorPicker);
  map.Remap(noteResourcePrefab);
  map.Remap(previewTheme);
  map.Remap(guideText);
  for (auto& renderer : tinted_) map.Remap(renderer);
}
