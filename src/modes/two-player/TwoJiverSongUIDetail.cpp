/*
 * Lets the players choose a side for the first player, then starts the game through the cell that
 * opened the popup. Show stores that cell and fills both icons; each choice writes the side to
 * LevelController, and ShowSide reads it back to redraw marks and icons. A roll takes the same
 * path, while isRolling holds off the buttons.
 */
#include "modes/two-player/TwoJiverSongUIDetail.h"

#include <random>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "modes/two-player/TwoJiverSongUI.h"
#include "util/RandomUtil.h"
#include "util/SceneObjectUtil.h"
#include "util/UiHelper.h"

namespace {

void Turn(const engine::Ref<engine::Image>& icon, bool upright) {
  if (engine::Image* image = icon.get())
    image->transform()->set_localEulerAngles(
        {0, 0, upright ? 0.0f : TwoJiverSongUIDetail::kUpsideDownDegrees});
}

void ShowIcon(const engine::Ref<engine::Image>& icon, std::shared_ptr<engine::Sprite> sprite) {
  if (engine::Image* image = icon.get()) {
    image->sprite = std::move(sprite);
    UiHelper::FitHeightToSprite(*image);
  }
}

// Without a LevelController the answer is side 1 and SetSide1 stores nothing, so the popup then
// keeps showing side 1.
bool IsSide1() {
  LevelController* level = LevelController::ins.get();
  return !level || level->isSelectPlayer1;
}

void SetSide1(bool side1) {
  if (LevelController* level = LevelController::ins.get()) level->isSelectPlayer1 = side1;
}

}  // namespace

void TwoJiverSongUIDetail::Start() { ins = engine::Ref<TwoJiverSongUIDetail>(this); }

void TwoJiverSongUIDetail::OnDisable() { isRolling = false; }

void TwoJiverSongUIDetail::Show(TwoJiverSongUI& songUI) {
  currentSongUI = engine::Ref<TwoJiverSongUI>(&songUI);
  const std::shared_ptr<Song>& song = songUI.song;
  // A cell without a song sets empty sprites, so no icon of the previous song stays behind.
  ShowIcon(character1, song ? song->myCharacterIcon : nullptr);
  ShowIcon(character2, song ? song->opCharacterIcon : nullptr);
  ShowSide();
  SetShown(container, true);
}

void TwoJiverSongUIDetail::Hide() { SetShown(container, false); }

void TwoJiverSongUIDetail::ShowSide() {
  const bool side1 = IsSide1();
  SetShown(selectCharacter1, side1);
  SetShown(selectCharacter2, !side1);
  Turn(character1, side1);
  Turn(character2, !side1);
}

void TwoJiverSongUIDetail::ChooseSide1() {
  SetSide1(true);
  ShowSide();
}

void TwoJiverSongUIDetail::ChooseSide2() {
  SetSide1(false);
  ShowSide();
}

void TwoJiverSongUIDetail::SelectCharacter1() {
  if (!isRolling) ChooseSide1();
}

void TwoJiverSongUIDetail::SelectCharacter2() {
  if (!isRolling) ChooseSide2();
}

void TwoJiverSongUIDetail::SelectRandomCharacter() {
  if (isRolling) return;
  // Set before the coroutine starts, so a second press is refused from here on.
  isRolling = true;
  StartCoroutine(RollRandomSide());
}

engine::Routine TwoJiverSongUIDetail::RollRandomSide() {
  // Both bounds are included: of the 16 counts from 15 to 30 eight are odd and eight even, so both
  // sides are equally likely. A range with an odd number of counts would favour one side.
  std::uniform_int_distribution<int> pick(kMinRollSteps, kMaxRollSteps);
  const int steps = pick(RandomUtil::Generator());
  for (int step = 0; step < steps; ++step) {
    // The Choose methods are called directly because SelectCharacter1 and SelectCharacter2 do
    // nothing while isRolling is set.
    if (step % 2 == 0)
      ChooseSide1();
    else
      ChooseSide2();
    co_await engine::WaitForSeconds(kRollStepSeconds);
  }
  co_await engine::WaitForSeconds(kRollEndSeconds);
  isRolling = false;
}

void TwoJiverSongUIDetail::PlaySong() {
  if (isRolling) return;
  if (TwoJiverSongUI* cell = currentSongUI.get()) cell->StartPlaySong();
}

void TwoJiverSongUIDetail::RemapReferences(const engine::CloneMap& map) {
  map.Remap(container);
  map.Remap(character1);
  map.Remap(character2);
  map.Remap(selectCharacter1);
  map.Remap(selectCharacter2);
  map.Remap(currentSongUI);
}
