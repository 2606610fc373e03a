// The note-theme list: its cells, the colour picker per theme, the stored
// colour and the tinted preview.
#include <gtest/gtest.h>

#include "LooksFixture.h"
#include "cosmetics/ColorPicker.h"
#include "cosmetics/NoteSpriteList.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/TapAreaController.h"
#include "save/PlayerDataPrefs.h"

using namespace looks_test;

namespace {

// Checks the note-theme list: selecting a theme makes its preview and shows or hides the colour
// picker, and moving a slider stores the colour and tints that preview. The helpers read the
// list's current preview and picker, so their results change with each selection. Colours are
// stored per theme, one key per channel, and several tests look at the keys directly to prove that
// nothing was written.
class NoteThemeListTest : public LooksWorld {
 protected:
  NoteThemeData* Preview() const { return notes->previewTheme.get(); }
  ColorPicker* Picker() const { return notes->colorPicker.get(); }
  bool PickerShown() const { return Picker()->gameObject()->activeSelf(); }
  engine::Color Sliders() const { return Picker()->CurrentColor(); }
  void Unlock(const std::string& id) { PlayerDataPrefs::SetCharacterUnlocked("NOTE-", id, 1); }
};

TEST_F(NoteThemeListTest, OneCellPerThemeAndReopeningBuildsNoSecondSet) {
  OpenNotes();
  std::vector<std::string> ids;
  for (auto* cell : Cells(notes)) ids.push_back(cell->characterModel);
  EXPECT_EQ(ids, (std::vector<std::string>{"default-note", "neon", "ember", "event-star"}));
  EXPECT_EQ(Prefs().GetString("NOTE-InUseCharacter"), "default-note");
  // Closing and opening again must reuse or replace the cells; a second set would make 8.
  notes->Close();
  view->OpenListNotes();
  app.RunFrames(4);
  EXPECT_EQ(Cells(notes).size(), 4u);
}

TEST_F(NoteThemeListTest, DefaultHidesThePickerAndStoresNothing) {
  OpenNotes();
  // neon goes first so that the picker is known to be shown, which makes its hiding on the default
  // theme a real change.
  Select(notes, "neon");
  EXPECT_TRUE(PickerShown());
  Select(notes, "default-note");
  ASSERT_NE(Preview(), nullptr);
  EXPECT_FALSE(PickerShown());
  for (const char* channel : {"R", "G", "B"})
    EXPECT_FALSE(Prefs().HasKey(std::string("NOTE-Color-") + channel + "-default-note")) << channel;
}

TEST_F(NoteThemeListTest, ANeverColouredThemeOpensWhiteAndAStoredOneAtItsColour) {
  // Saved with alpha 0.3, yet read back below as 1: only red, green and blue are kept.
  PlayerDataPrefs::SetNoteColor("ember", {0.25f, 0.5f, 0.75f, 0.3f});
  OpenNotes();
  Select(notes, "neon");
  EXPECT_TRUE(PickerShown());
  const engine::Color white = Sliders();
  EXPECT_FLOAT_EQ(white.r, 1);
  EXPECT_FLOAT_EQ(white.g, 1);
  EXPECT_FLOAT_EQ(white.b, 1);
  EXPECT_FALSE(Prefs().HasKey("NOTE-Color-R-neon")) << "white already shown: nothing new stored";
  Select(notes, "ember");
  const engine::Color stored = PlayerDataPrefs::GetNoteColor("ember");
  EXPECT_FLOAT_EQ(stored.a, 1) << "alpha is never stored";
  EXPECT_FLOAT_EQ(Sliders().r, 0.25f);
  EXPECT_FLOAT_EQ(Sliders().g, 0.5f);
  EXPECT_FLOAT_EQ(Sliders().b, 0.75f);
}

// The theme opens white, so setting green to 0 gives 1, 0, 1. Each first-layer lane takes that
// colour but keeps its own alpha, and the second layer is left alone.
TEST_F(NoteThemeListTest, ASliderMoveStoresTheColourAndTintsThePreviewKeepingEachAlpha) {
  OpenNotes();
  Select(notes, "neon");
  ASSERT_NE(Preview(), nullptr);
  auto* area = Preview()->tapArea->GetComponent<TapAreaController>();
  ASSERT_NE(area, nullptr);
  // Gives one lane a different alpha before the tint, so that overwriting it with 1 would be
  // noticed.
  area->sNotesLayer1[1]->color.a = 0.5f;
  Picker()->gSlider->set_value(0);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("NOTE-Color-G-neon", -1), 0);
  // One slider move stores all three channels, not just the one moved. The fallback of -1 lies
  // outside the colour range, so a missing key cannot pass for a value.
  EXPECT_FLOAT_EQ(Prefs().GetFloat("NOTE-Color-R-neon", -1), 1);
  EXPECT_FALSE(Prefs().HasKey("NOTE-Color-A-neon"));
  for (int lane = 0; lane < 4; ++lane) {
    const engine::Color c = area->sNotesLayer1[lane]->color;
    EXPECT_FLOAT_EQ(c.r, 1) << lane;
    EXPECT_FLOAT_EQ(c.g, 0) << lane;
    EXPECT_FLOAT_EQ(c.b, 1) << lane;
    EXPECT_FLOAT_EQ(c.a, lane == 1 ? 0.5f : 1) << lane;
  }
  EXPECT_FLOAT_EQ(area->sNotesLayer2[0]->color.g, 1) << "the second layer keeps its look";
}

TEST_F(NoteThemeListTest, ASliderMovedWithNoPreviewStoresNothing) {
  OpenNotes();
  Select(notes, "neon");
  // Without its template the ember theme can still be selected, but no preview can be made from
  // it.
  engine::Template::Unregister("notes/ember");
  Select(notes, "ember");
  EXPECT_EQ(Preview(), nullptr);
  Picker()->rSlider->set_value(0.3f);
  EXPECT_FALSE(Prefs().HasKey("NOTE-Color-R-ember"));
  // neon was the theme selected before, so a late write to the old choice would show here.
  EXPECT_FALSE(Prefs().HasKey("NOTE-Color-R-neon"));
}

TEST_F(NoteThemeListTest, TheGuideTellsAnEventThemeFromAnAdOne) {
  OpenNotes();
  Select(notes, "event-star");
  EXPECT_EQ(notes->guideText->text, "This note theme is received from event only!");
  EXPECT_FALSE(Active(notes->gButtonUnlockAds));
  Select(notes, "neon");
  EXPECT_EQ(notes->guideText->text, "");
  EXPECT_TRUE(Active(notes->gButtonUnlockAds));
}

// Compares the preview with a fresh instance of the same template, renderer by renderer. Both come
// from one template, so equal indexes are the same sprite: an order of 5 in the template must be
// 155 in the preview.
TEST_F(NoteThemeListTest, ThePreviewSitsOneHundredFiftyAboveItsTemplate) {
  OpenNotes();
  Select(notes, "ember");
  ASSERT_NE(Preview(), nullptr);
  auto made = engine::Template::Find("notes/ember");
  engine::GameObject* original = engine::Instantiate(*made);
  // The shown sprites (the tap area's two layers; the note templates stay
  // hidden in a preview).
  auto templateOrders = original->GetComponentsInChildren<engine::SpriteRenderer>(false);
  auto previewOrders = Preview()->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(false);
  ASSERT_EQ(templateOrders.size(), previewOrders.size());
  // Four lanes in each of two layers make 8; fewer would mean that part of the tap area is hidden.
  ASSERT_GE(previewOrders.size(), 8u);
  for (size_t i = 0; i < previewOrders.size(); ++i)
    EXPECT_EQ(previewOrders[i]->sortingOrder, templateOrders[i]->sortingOrder + 150) << i;
  // Removes the reference instance, which lies outside the list and is not cleared by it.
  engine::DestroyImmediate(original);
}

TEST_F(NoteThemeListTest, TheShippedThemesHaveFourLanesPerLayerAndOwnOpponentFrames) {
  for (const char* id : {"default-note", "neon", "ember", "event-star"}) {
    SCOPED_TRACE(id);
    auto found = engine::Template::Find(std::string("notes/") + id);
    ASSERT_NE(found, nullptr);
    engine::GameObject* made = engine::Instantiate(*found);
    auto* theme = made->GetComponent<NoteThemeData>();
    ASSERT_NE(theme, nullptr);
    auto* area = theme->tapArea->GetComponent<TapAreaController>();
    ASSERT_EQ(area->sNotesLayer2.size(), 4u);
    for (int lane = 0; lane < 4; ++lane) {
      // Each lane is checked for its renderer first, as an empty reference has no sprite to read.
      EXPECT_TRUE(area->sNotesLayer1[lane] && area->sNotesLayer1[lane]->sprite);
      EXPECT_TRUE(area->sNotesLayer2[lane] && area->sNotesLayer2[lane]->sprite);
    }
    for (const auto& note : {theme->shortNote, theme->longNote}) {
      auto* list = note->GetComponent<NoteSpriteList>();
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->iconSpriteList.size(), 4u);
      ASSERT_EQ(list->iconSpriteListOpponent.size(), 4u);
      // The player's and the opponent's first frames must be different sprites, so that the two
      // lists are not copies of one another.
      EXPECT_NE(list->iconSpriteList[0].sprites[0], list->iconSpriteListOpponent[0].sprites[0]);
    }
    engine::DestroyImmediate(made);
  }
}

}  // namespace
