/*
 * Lets the player pick a map and shows it, first as an icon and then as a live copy of its
 * template. OnCellClick stops the preview of the earlier cell before the base class handles the
 * click, and SelectCell sets the buttons and texts. PreviewMap starts LoadMapPreview at most once
 * per selection, guarded by isPreviewStarted. The template comes from the asset delivery or the
 * built-in resources, depending on isLoadAsync.
 */
#include "select/MapSelect.h"

#include <string>
#include <utility>

#include "app/LevelController.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "select/CharacterSelectCell.h"
#include "ui/ToastManager.h"
#include "util/SafeFileId.h"
#include "util/SceneObjectUtil.h"
#include "util/UiHelper.h"

namespace {

engine::Text* FirstText(engine::GameObject& object) {
  return object.GetComponentInChildren<engine::Text>(true);
}

}  // namespace

// Stands in for an id that the LevelController does not know, so LoadMapPreview has a Song to pass
// to the delivery.
std::shared_ptr<Song> MapSelect::DefaultMapSong() {
  auto song = std::make_shared<Song>();
  song->id = std::string(kDefaultMapId);
  song->isIncludeInBuild = true;
  song->isSelectBackground = true;
  return song;
}

void MapSelect::OnCellClick(CharacterSelectCell* cell) {
  // A click on the cell already selected leaves its preview running.
  if (cell && lastCellSelected.get() == cell) return;
  // Without the stop, a slow download for the earlier cell could finish later and put its map
  // under the new selection.
  if (IsCoroutineRunning(previewRoutine)) StopCoroutine(previewRoutine);
  previewRoutine = {};
  // Cleared before the selection, or PreviewMap would return at once for the new cell.
  isPreviewStarted = false;
  CharacterSelect::OnCellClick(cell);
}

engine::Routine MapSelect::SelectCell(engine::Ref<CharacterSelectCell> cell) {
  if (!cell) co_return;
  currentCell = cell;
  if (CharacterSelectCell* last = lastCellSelected.get()) UpdateStateCell(last);
  UpdateStateCell(cell.get());

  const bool locked = !IsUnlocked(cell->characterModel);
  ShowUnlockAdsButton(locked && cell->coin < 1, *cell);
  SetShown(gButtonUnlockCoin, locked && cell->coin > 0 && cell->eventId.empty());
  ShowCellTexts(*cell);
  SetShown(gButtonUse, !locked && !cell->isInUse);
  if (engine::Text* guide = guideText.get()) guide->text = cell->canUnlockByAds ? "" : std::string(kEventOnlyGuide);

  // The default map goes straight to its preview; other maps show their icon and the preview
  // button first.
  if (cell->characterModel == kDefaultMapId) {
    PreviewMap();
  } else {
    SetShown(previewContainer, true);
    if (engine::Image* icon = iconChar.get()) {
      if (engine::Image* source = cell->image.get()) icon->sprite = source->sprite;
      UiHelper::FitHeightToSprite(*icon);
    }
    if (engine::Text* info = textInfo.get())
      if (engine::Text* text = FirstText(*cell->gameObject())) info->text = text->text;
    SetShown(buttonPreview, true);
  }
  lastCellSelected = cell;
  co_await engine::NextFrame{};
}

void MapSelect::PreviewMap() {
  // Repeated calls for one selection would each add another copy of the map to the holder.
  if (isPreviewStarted) return;
  CharacterSelectCell* cell = currentCell.get();
  if (!cell) {
    ShowToast(kNoPreviewToast);
    return;
  }
  isPreviewStarted = true;
  previewRoutine = StartCoroutine(LoadMapPreview(engine::Ref<CharacterSelectCell>(cell)));
}

void MapSelect::WarnMissingTemplate(const std::string& id) const {
  engine::Log::Warning(MissingTemplateWarning(prefabFolder, id));
}

engine::Routine MapSelect::LoadMapPreview(engine::Ref<CharacterSelectCell> cell) {
  if (!cell) co_return;
  // Copied because the cell may be gone or show another map by the time the download ends, and the
  // id is still needed for the warning.
  const std::string id = cell->characterModel;
  engine::GameObject* found = nullptr;
  std::shared_ptr<engine::Template> builtIn;
  if (isLoadAsync) {
    std::shared_ptr<Song> song;
    if (LevelController* level = LevelController::ins.get()) song = level->GetSong(id);
    if (!song) song = DefaultMapSong();
    AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
    if (!delivery) {
      WarnMissingTemplate(id);
      co_return;
    }
    engine::Ref<AssetDeliveryDownload> deliveryRef(delivery);
    // Runs the download inside this routine by passing on each of its waits. The delivery object
    // can go away meanwhile, hence the Ref tested after the loop.
    engine::Routine download = delivery->CheckAndDownloadMap(song, true);
    while (auto item = co_await download.NextYield()) co_yield std::move(*item);
    if (!deliveryRef) co_return;
    found = deliveryRef->GetMap(*song);
  } else if (SafeFileId::IsSafe(id)) {
    // The id becomes part of a resource path, so one that fails the check loads nothing and ends
    // at the warning below.
    builtIn = engine::Resources::Load<engine::Template>(prefabFolder + "/" + id);
  }
  engine::Transform* holder = tCharacterShow.get();
  // A missing holder gives the same warning as a missing template, since neither leaves anything
  // to show.
  if ((!found && !builtIn) || !holder) {
    WarnMissingTemplate(id);
    co_return;
  }
  engine::GameObject* instance = found ? engine::Instantiate(*found, holder) : engine::Instantiate(*builtIn, holder);
  // The delivery hands out its inactive template object; the copy is shown
  // before the dressing, which counts only the sprites that are shown.
  instance->SetActive(true);
  if (isResetPosition) instance->transform()->set_localPosition({0, 0, 0});
  instance->transform()->set_localEulerAngles({0, 0, 0});
  // Hidden only once the copy exists, so a failed load leaves the icon and button as they were.
  SetShown(previewContainer, false);
  SetShown(buttonPreview, false);
  DressPreview(instance);
  co_await engine::Resources::UnloadUnusedAssets();
}

void MapSelect::RemapReferences(const engine::CloneMap& map) {
  CharacterSelect::RemapReferences(map);
  map.Remap(previewContainer);
  map.Remap(iconChar);
  map.Remap(textInfo);
  map.Remap(buttonPreview);
  map.Remap(guideText);
}
