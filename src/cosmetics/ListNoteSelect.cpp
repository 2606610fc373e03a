/*
 * Builds the note-theme cells once, lays sample notes over a preview's lane targets and carries
 * picked colours to the saved data and the preview. BuildCells fills the list before the base's
 * Init runs. SelectCell drops the old preview state, awaits the base's routine and then sets the
 * guide line and the picker from what that left behind. OnPreviewCreated and ShowSampleNotes
 * gather renderers in tinted_, which OnNoteColorChanged walks for each colour raised.
 */
#include "cosmetics/ListNoteSelect.h"

#include <any>
#include <string>

#include "cosmetics/ColorPicker.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/BoxBase.h"
#include "gameplay/TapAreaController.h"
#include "save/PlayerDataPrefs.h"
#include "util/GameExtensions.h"

// The handler holds a Ref instead of a bare this, so a colour raised once the list is destroyed
// finds nothing and does nothing. The subscription lives in colourSubscription_ until OnDestroy
// resets it.
void ListNoteSelect::Start() {
  CharacterSelect::Start();
  if (ColorPicker* picker = colorPicker.get()) {
    engine::Ref<ListNoteSelect> self(this);
    colourSubscription_ = picker->OnColorChanged.Add([self](engine::Color colour) {
      if (ListNoteSelect* list = self.get()) list->OnNoteColorChanged(colour);
    });
  }
}

void ListNoteSelect::OnDestroy() { colourSubscription_.reset(); }

void ListNoteSelect::Init() { StartCoroutine(BuildCells()); }

// The cells and the base's Init are both done before the single co_yield, which is also what makes
// this function a coroutine.
engine::Routine ListNoteSelect::BuildCells() {
  BuildCellsNow();
  CharacterSelect::Init();
  co_yield std::any{};
}

void ListNoteSelect::BuildCellsNow() {
  // A repeated Init keeps the cells it has, yet BuildCells still goes on to the base's Init.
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
      // The copy starts without a parent, takes its data and icon, then joins the list. SetActive
      // comes last, so a cell copied from an inactive prefab becomes active with its fields
      // already filled.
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
  // Set even when the collection, prefab or parent is missing, so a later Init does not try again.
  isListBuilt = true;
}

engine::Routine ListNoteSelect::SelectCell(engine::Ref<CharacterSelectCell> cell) {
  // Cleared before the wait, so that a colour raised meanwhile cannot reach the previous theme's
  // renderers.
  previewTheme = {};
  tinted_.clear();
  co_await CharacterSelect::SelectCell(cell);
  // The cell may have been destroyed during the wait, so the reference is tested again before use.
  if (!cell) co_return;
  if (engine::Text* text = guideText.get()) text->text = cell->canUnlockByAds ? "" : std::string(kEventOnlyText);
  ColorPicker* picker = colorPicker.get();
  if (!picker) co_return;
  // Read only after the base's routine has finished, since the picker follows the cell that is
  // current now, not the one passed in.
  const CharacterSelectCell* current = currentCell.get();
  const bool coloured = current && current->characterModel != kDefaultNoteId;
  picker->gameObject()->SetActive(coloured);
  if (coloured) picker->SetDefaultColor(PlayerDataPrefs::GetNoteColor(current->characterModel));
}

namespace {

// A sample note stands this far over its lane target, at this share of a
// game note's size (the preview's band above the targets is short).
constexpr float kSampleGap = 0.08f;
constexpr float kSampleScale = 0.7f;

}  // namespace

void ListNoteSelect::ShowSampleNotes(const NoteThemeData& theme) {
  engine::Transform* holder = tCharacterShow.get();
  const engine::GameObject* note = theme.shortNote.get();
  const engine::GameObject* area = theme.tapArea.get();
  const auto* lanes = area ? area->GetComponent<TapAreaController>() : nullptr;
  if (!holder || !note || !lanes) return;
  const engine::Vec3 areaScale = area->transform()->lossyScale(), holderScale = holder->lossyScale();
  // A missing target is skipped without renumbering: with targets 0 and 2 only, the samples are
  // SampleNote0 and SampleNote2.
  for (size_t lane = 0; lane < lanes->sNotesLayer1.size(); ++lane) {
    const engine::SpriteRenderer* target = lanes->sNotesLayer1[lane].get();
    if (!target) continue;
    engine::GameObject* sample = engine::Instantiate(*note, holder);
    sample->set_name("SampleNote" + std::to_string(lane));
    const engine::Vec3 at = target->transform()->localPosition();
    // Half the target's height, the gap and half the sample's height, counting a note as one unit
    // tall. A target of height 1 gives 0.5 + 0.08 + 0.35 = 0.93, in the tap area's own space,
    // which TransformPoint then turns into a world position.
    const float rise = target->transform()->localScale().y / 2 + kSampleGap + kSampleScale / 2;
    sample->transform()->set_position(area->transform()->TransformPoint({at.x, at.y + rise, at.z}));
    const engine::Vec3 own = note->transform()->localScale();
    // The sample inherits the holder's scale, so that is divided out and the tap area's put in;
    // the holder's x and y scale must not be zero. With own 1, area 0.5 and holder 2 the local
    // scale is 0.175, seen as 0.35, which is 0.7 of the note's size in the area.
    sample->transform()->set_localScale({own.x * kSampleScale * areaScale.x / holderScale.x,
                                         own.y * kSampleScale * areaScale.y / holderScale.y, own.z});
    if (auto* box = sample->GetComponent<BoxBase>()) {
      // UpdateNoteSprite is not told the lane, so it has to be set on the box first.
      box->lane = static_cast<int>(lane);
      box->UpdateNoteSprite(false);
    }
    sample->SetActive(true);
    for (engine::SpriteRenderer* renderer : sample->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
      // One above the target, so the sample is drawn over it where they overlap.
      renderer->sortingOrder = target->sortingOrder + 1;
      tinted_.emplace_back(renderer);
    }
  }
}

void ListNoteSelect::OnPreviewCreated(engine::GameObject* preview) {
  // Must come before ShowSampleNotes, which adds its own renderers to the same list.
  tinted_.clear();
  NoteThemeData* theme = preview ? preview->GetComponent<NoteThemeData>() : nullptr;
  previewTheme = engine::Ref<NoteThemeData>(theme);
  if (!theme) return;
  ShowSampleNotes(*theme);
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
  // Stored before any tinting, so the choice is kept even if no renderer can be tinted.
  PlayerDataPrefs::SetNoteColor(current->characterModel, colour);
  for (const auto& ref : tinted_) {
    engine::SpriteRenderer* renderer = ref.get();
    // The list also holds the note templates' renderers, found with inactive ones included; those
    // not showing keep their colour.
    if (!renderer || !renderer->gameObject()->activeInHierarchy()) continue;
    renderer->color = {colour.r, colour.g, colour.b, renderer->color.a};
  }
}

// The tinted renderers are remapped one by one along with the single references, so a copied list
// can tint its own preview.
void ListNoteSelect::RemapReferences(const engine::CloneMap& map) {
  CharacterSelect::RemapReferences(map);
  map.Remap(colorPicker);
  map.Remap(noteResourcePrefab);
  map.Remap(previewTheme);
  map.Remap(guideText);
  for (auto& renderer : tinted_) map.Remap(renderer);
}
