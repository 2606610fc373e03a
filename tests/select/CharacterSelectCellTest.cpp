// The selection cell: its three independent marks, its resource, its icon
// once it starts, and cells that share one name.
#include <gtest/gtest.h>

#include "SelectionListFixture.h"
#include "cosmetics/EmptyCharacterResource.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace select_test;

namespace {

class CharacterSelectCellTest : public SelectionListWorld {};

TEST_F(CharacterSelectCellTest, UpdateStatusSetsTheThreeMarksIndependently) {
  Load();
  CharacterSelectCell& cell = *cells[1];
  // The three low bits run through all eight combinations; bits = 5, for example, is locked and in
  // use but not selected. A mark that depended on another would fail in one of them.
  for (int bits = 0; bits < 8; ++bits) {
    const bool locked = bits & 1, selected = bits & 2, inUse = bits & 4;
    SCOPED_TRACE(bits);
    cell.UpdateStatus(locked, selected, inUse);
    EXPECT_EQ(Active(cell.gLock), locked);
    EXPECT_EQ(Active(cell.gSelect), selected);
    EXPECT_EQ(Active(cell.gInUse), inUse);
    EXPECT_EQ(cell.isLock, locked);
    EXPECT_EQ(cell.isSelect, selected);
    EXPECT_EQ(cell.isInUse, inUse);
  }
}

TEST_F(CharacterSelectCellTest, WithoutAResourceTheCellAnswersAFreshEmptyOne) {
  Load();
  CharacterSelectCell& cell = *cells[0];
  cell.SetCharacterResource(nullptr);
  auto first = cell.CharacterResource();
  auto second = cell.CharacterResource();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Two calls give two objects, so a caller that changes the empty resource it was given does not
  // alter what the next caller gets.
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->id.empty());
  EXPECT_EQ(first->Icon(), nullptr);
  cell.SetCharacterResource(resources[1]);
  EXPECT_EQ(cell.CharacterResource(), resources[1]);
}

TEST_F(CharacterSelectCellTest, ACellFilledByShowShowsTheIconOnceItStartsWithItsAspect) {
  Load();
  auto icon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 4));
  auto placed = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
  // A placed sprite distinct from the icon tells "not yet changed" apart from "changed to the
  // icon".
  cells[1]->image->sprite = placed;
  cells[2]->image->sprite = placed;
  // Show fills in the name at once, but the image waits for the cell's start, which comes with the
  // frames run after Open.
  cells[1]->Show(std::make_shared<CharacterResource>("hero", icon));
  EXPECT_EQ(cells[1]->characterModel, "hero");
  EXPECT_EQ(cells[1]->image->sprite, placed) << "the image follows only when the cell starts";
  list->Open();
  app.RunFrames(2);
  EXPECT_EQ(cells[1]->image->sprite, icon);
  EXPECT_TRUE(cells[1]->image->preserveAspect);
  EXPECT_EQ(cells[2]->image->sprite, placed) << "no sprite set: the placed image stays";
  EXPECT_EQ(cells[1]->BGSelect.get(), list) << "found among the parents";
}

TEST_F(CharacterSelectCellTest, TwoCellsWithOneNameAreSelectedAndInUseTogether) {
  Load();
  // Renamed before Open, so that Init already meets two cells called "a". Marks go by name, and
  // both cells get them.
  cells[1]->characterModel = "a";
  list->Open();
  app.RunFrames(2);
  // The three places stand for locked, selected and in use, with a dash for a mark that is off.
  EXPECT_EQ(Marks(*cells[0]), "-SU");
  EXPECT_EQ(Marks(*cells[1]), "-SU");
  EXPECT_EQ(Marks(*cells[2]), "L--");
}

TEST_F(CharacterSelectCellTest, TheCellButtonClicksItsList) {
  Load();
  list->Open();
  app.RunFrames(2);
  // The click goes through the list, which makes the cell current. Selecting does not unlock, so
  // the L stays.
  cells[2]->OnClick();
  EXPECT_EQ(list->currentCell.get(), cells[2]);
  EXPECT_EQ(Marks(*cells[2]), "LS-");
}

// An empty list (the cosmetic lists before their collections) indexes
// nothing: no default name, no first cell.
TEST_F(CharacterSelectCellTest, AnEmptyListRunsWithNothingCurrentOrInUse) {
  Load();
  // The default names and the cells must go before the first Open, because that is when Init runs.
  list->listSpriteDefault.clear();
  // Destroyed immediately, so no cell is left for Open to find. The vector is cleared next because
  // its pointers are then dead.
  for (CharacterSelectCell* cell : cells) engine::DestroyImmediate(cell->gameObject());
  cells.clear();
  int changes = 0;
  const engine::Subscription listening = list->onCharacterChange.Add([&] { ++changes; });
  list->Open();
  app.RunFrames(3);
  EXPECT_FALSE(list->currentCell);
  // From here on each call has no current cell to work with and must return without a change event
  // or a stored name.
  list->Reset();
  list->OnSelectLastCell();
  list->OnUnlockWithCoin();
  list->OnPreviewUnlockWithAds();
  list->OnPreviewUse();
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(play_state_test::Store().HasKey("TEST-InUseCharacter"));
}

}  // namespace
