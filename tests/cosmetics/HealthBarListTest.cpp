// The health-bar list of the customisation view: its cells, the locked
// icon or live preview, the event hint, the unlocks and the first opening.
#include <gtest/gtest.h>

#include "LooksFixture.h"
#include "cosmetics/HealthBarSelectCell.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HealthBar.h"
#include "save/PlayerDataPrefs.h"
#include "ui/ShowAnimation.h"

using namespace looks_test;

namespace {

// Opens the health-bar list in the customisation view and checks what selecting and unlocking an
// item does to the preview, the stored choice and the events. The icon and the live preview
// exclude each other: AvatarShown reads the first and PreviewCount counts the objects made for the
// second. Tests change locks, prices or paths, then select a cell through the fixture and read the
// list's state.
class HealthBarListTest : public LooksWorld {
 protected:
  int PreviewCount() const { return bars->tCharacterShow->childCount(); }
  bool AvatarShown() const { return bars->imgCharacterAvatar->gameObject()->activeSelf(); }
};

TEST_F(HealthBarListTest, CellsShowLiveCopiesAndTheFirstOpeningPutsTheFirstInUse) {
  OpenBars();
  auto cells = Cells(bars);
  ASSERT_EQ(cells.size(), 4u);
  for (auto* cell : cells) {
    SCOPED_TRACE(cell->characterModel);
    auto* barCell = dynamic_cast<HealthBarSelectCell*>(cell);
    ASSERT_NE(barCell, nullptr);
    ASSERT_NE(barCell->copy.get(), nullptr);
    // The copy in a cell must come without its opening animation; the large preview is held to the
    // same rule.
    EXPECT_EQ(barCell->copy->GetComponent<ShowAnimation>(), nullptr);
  }
  EXPECT_EQ(Prefs().GetString("healthbar-InUseCharacter"), "default-health-bar");
  EXPECT_TRUE(cells[0]->isInUse);
  ASSERT_EQ(PreviewCount(), 1) << "the unlocked default previews live";
  EXPECT_NE(bars->tCharacterShow->GetChild(0)->gameObject()->GetComponent<HealthBar>(), nullptr);
}

// bar-gold is locked throughout. With the flag on it shows only its icon and nothing is loaded;
// with the flag off the same item gets a live bar.
TEST_F(HealthBarListTest, ALockedItemShowsItsIconUnlessTheFlagIsOff) {
  OpenBars();
  Select(bars, "bar-gold");
  EXPECT_TRUE(AvatarShown());
  EXPECT_TRUE(bars->imgCharacterAvatar->preserveAspect);
  EXPECT_EQ(bars->imgCharacterAvatar->sprite, Cell(bars, "bar-gold")->sprite);
  EXPECT_EQ(PreviewCount(), 0) << "nothing loaded for a locked item";

  bars->isShowAvatarWhenLocked = false;
  // Selected again because the flag takes effect when a cell is chosen, not when it is changed.
  Select(bars, "bar-gold");
  EXPECT_FALSE(AvatarShown());
  ASSERT_EQ(PreviewCount(), 1);
  engine::GameObject* preview = bars->tCharacterShow->GetChild(0)->gameObject();
  EXPECT_EQ(preview->GetComponent<ShowAnimation>(), nullptr);
  auto* bar = preview->GetComponent<HealthBar>();
  ASSERT_NE(bar, nullptr);
  // The preview stands at half of its own maximum, whatever that maximum is.
  EXPECT_FLOAT_EQ(bar->currentHealth, bar->MAX_HEALTH * 0.5f);
}

TEST_F(HealthBarListTest, TheEventItemSaysSoEvenWhenUnlocked) {
  PlayerDataPrefs::SetCharacterUnlocked("healthbar-", "bar-event", 1);
  OpenBars();
  Select(bars, "bar-event");
  EXPECT_EQ(bars->guideText->text, "This item is received from event only!");
  Select(bars, "bar-red");
  // Choosing an ordinary item must clear the hint left by the event item.
  EXPECT_EQ(bars->guideText->text, "");
}

TEST_F(HealthBarListTest, AnAdUnlockUsesTheItemAtOnceAndKeepsTheIcon) {
  StartAds();
  OpenBars();
  Select(bars, "bar-red");
  ASSERT_TRUE(Active(bars->gButtonUnlockAds));
  bars->OnPreviewUnlockWithAds();
  // Frames for the ad to run and its reward to arrive; the unlock is not expected straight after
  // the call.
  app.RunFrames(30);
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("healthbar-", "bar-red"));
  EXPECT_EQ(Prefs().GetString("healthbar-InUseCharacter"), "bar-red");
  EXPECT_EQ(Count(DesignEvents(), "Game:healthbar-CharacterUnlock:bar-red"), 1);
  EXPECT_TRUE(AvatarShown()) << "the icon stays until the cell is chosen again";
  EXPECT_EQ(PreviewCount(), 0);
  Select(bars, "bar-red");
  EXPECT_FALSE(AvatarShown());
  EXPECT_EQ(PreviewCount(), 1);
}

TEST_F(HealthBarListTest, ACoinUnlockUsesTheItemAtOnceAndSendsOneEvent) {
  OpenBars();
  // The price goes on the cell before it is selected, so that the selection can offer the coin
  // button. 80 coins less 50 leave the 30 checked below.
  Cell(bars, "bar-gold")->coin = 50;  // the shipped template has no price
  PlayerDataPrefs::SetCoin(80);
  Select(bars, "bar-gold");
  ASSERT_TRUE(Active(bars->gButtonUnlockCoin));
  bars->OnUnlockWithCoin();
  app.RunFrames(3);
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), 30);
  EXPECT_EQ(Prefs().GetString("healthbar-InUseCharacter"), "bar-gold");
  EXPECT_TRUE(Cell(bars, "bar-gold")->isInUse);
  // Exactly 1, so an unlock that reported itself twice would fail.
  EXPECT_EQ(Count(DesignEvents(), "Game:healthbar-CharacterUnlock:bar-gold"), 1);
  EXPECT_TRUE(AvatarShown());
}

TEST_F(HealthBarListTest, AMissingCollectionBuildsNoCellsAndSceneCellsAreCleared) {
  EnterModeSelect();
  bars = view->listHealthBars.get();
  // The path must change before the list is opened, since opening is what builds the cells.
  bars->collectionResourcePath = "healthbars/nothing";
  // A cell placed in the scene before the build.
  engine::GameObject* placed = engine::Instantiate(*bars->characterResourcePrefab->gameObject(), bars->tParentIcon.get());
  // Made active because Cells skips inactive objects; a cell left hidden would be missed and the
  // emptiness check would prove nothing.
  placed->SetActive(true);
  // Has to exist before the list opens, or the message would be logged unseen.
  engine::testing::LogCapture log;
  view->OpenListHealthBars();
  app.RunFrames(3);
  EXPECT_TRUE(log.Contains("Custom object collection not found: healthbars/nothing"));
  EXPECT_TRUE(Cells(bars).empty());
  EXPECT_EQ(bars->currentCell.get(), nullptr);
  // With no cells there is no first item to put in use, so nothing may be stored.
  EXPECT_FALSE(Prefs().HasKey("healthbar-InUseCharacter"));
}

}  // namespace
