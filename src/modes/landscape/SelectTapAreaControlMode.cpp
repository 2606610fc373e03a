/*
 * Holds the cell that waits for a layout and lets the player change that layout. Show stores the
 * cell, the layout buttons write the choice to LevelController and repaint, and OnPlaySong sends
 * the stored cell into the game. Awake must have run before a cell can find the popup through ins.
 */
#include "modes/landscape/SelectTapAreaControlMode.h"

#include "app/LevelController.h"
#include "engine/core/World.h"
#include "modes/landscape/GameLandscapeSongUI.h"

namespace {

const bool kResetRegistered = [] {
  // Clears ins on a static reset, so that no popup of an earlier world stays registered.
  engine::World::RegisterStaticReset([] { SelectTapAreaControlMode::ins = engine::Ref<SelectTapAreaControlMode>(); });
  return true;
}();

void Paint(const engine::Ref<engine::Image>& image, engine::Color color) {
  if (image) image->color = color;
}

// Without a LevelController this gives layout 1, the same fallback as the game controller's, and
// Choose stores nothing.
bool ChosenLayout1() { return !LevelController::ins || LevelController::ins->isSelectTapArea1; }

void Choose(bool layout1) {
  if (LevelController::ins) LevelController::ins->isSelectTapArea1 = layout1;
}

}  // namespace

void SelectTapAreaControlMode::Awake() { ins = engine::Ref<SelectTapAreaControlMode>(this); }

void SelectTapAreaControlMode::Start() { UpdateHighlight(ChosenLayout1()); }

void SelectTapAreaControlMode::RemapReferences(const engine::CloneMap& map) {
  map.Remap(container);
  for (auto* image : {&left1, &down1, &up1, &right1, &left2, &down2, &up2, &right2, &imageButtonControl1,
                      &imageButtonControl2})
    map.Remap(*image);
  map.Remap(currentSongUI);
}

void SelectTapAreaControlMode::Show(SongUI& cell) {
  // A later Show replaces the cell; Hide leaves it stored.
  currentSongUI = engine::Ref<SongUI>(&cell);
  if (container) container->SetActive(true);
}

void SelectTapAreaControlMode::Hide() {
  if (container) container->SetActive(false);
}

void SelectTapAreaControlMode::OnSelectControlMode1() {
  if (ChosenLayout1()) return;
  Choose(true);
  UpdateHighlight(true);
}

void SelectTapAreaControlMode::OnSelectControlMode2() {
  if (!ChosenLayout1()) return;
  Choose(false);
  UpdateHighlight(false);
}

void SelectTapAreaControlMode::OnPlaySong() {
  // The cast gives null for an empty reference or another kind of cell, and Play then does
  // nothing.
  if (auto* cell = dynamic_cast<GameLandscapeSongUI*>(currentSongUI.get())) cell->StartPlaySong();
}

void SelectTapAreaControlMode::UpdateHighlight(bool isLayout1) {
  const engine::Color white = engine::Color::White();
  for (const auto* arrow : {&left1, &down1, &up1, &right1}) Paint(*arrow, isLayout1 ? white : kDimColor);
  for (const auto* arrow : {&left2, &down2, &up2, &right2}) Paint(*arrow, isLayout1 ? kDimColor : white);
  Paint(imageButtonControl1, isLayout1 ? kSelectedButtonColor : white);
  Paint(imageButtonControl2, isLayout1 ? white : kSelectedButtonColor);
}
