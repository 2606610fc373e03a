// The song picker and its song cells: the default row, the automatic first
// use, stale stored ids, the ad and coin buttons, repeated clicks, the row
// texts and refreshes.
#include <gtest/gtest.h>

#include "SelectionListFixture.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "select/ListSongSelectController.h"
#include "select/SongSelectCell.h"
#include "select/SongSelectCellView.h"

using namespace select_test;
using play_state_test::Store;

namespace {

// Builds a song picker by hand over a two-song catalogue, clicks its rows and checks the marks,
// buttons, labels and the stored in-use id. SetUp() makes the songs and stops there. A test first
// changes the songs or the store if it needs to and then calls Build(), because building the rows
// already reads both. Build() sets level, view and picker, which are null until then. Clicks go to
// a cell fetched with Row(), and results are read from the picker, the cell or the store.
class SongPicker : public scene_flow_test::SceneFlowWorld {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    one = play_state_test::MakeSong("song1", 1);
    one->songName = "Song One";
    // Song one has an icon and song two has none, so the tests can check both kinds of row.
    one->opCharacterIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(10, 20));
    two = play_state_test::MakeSong("song2", 2);
    two->songName = "Song Two";
    songs = {one, two};
  }

  // Builds the picker over `songs` and runs its first frame.
  void Build() {
    level = play_state_test::MakePlayState(play_state_test::MakeCatalogue(songs));
    level->listSong = songs;
    one->week = 1;  // after the play state's renumbering
    two->week = 2;
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::Transform* root = canvas->transform();
    // AddComponent comes before the field assignments, so the picker is still unwired when it is
    // added. The whole tree is therefore put together inside one held block, and the frames run
    // after it.
    app.world().BuildWithHooksHeld([&] {
      engine::NewUIObject("Toasts", root, {540, 200})->AddComponent<ToastHolder>();
      engine::GameObject* box = engine::NewUIObject("ListSong", root, {540, 900});
      auto* scroll = box->AddComponent<engine::ScrollRect>();
      scroll->inertia = false;
      scroll->content = engine::NewUIObject("Content", box->transform(), {0, 0})->rectTransform();
      view = box->AddComponent<engine::RecyclingListView>();
      picker = box->AddComponent<ListSongSelectController>();
      // The prefix of the picker's store keys: the tests read the in-use id under
      // SONG-InUseCharacter and unlock songs with the same prefix.
      picker->selectId = "SONG-";
      picker->listSpriteDefault = {"default-song"};
      picker->scroller = view;
      picker->cellView = RowTemplate(box->transform());
      auto button = [&](const char* name) {
        return engine::Ref<engine::GameObject>(
            engine::NewButton(name, root, {100, 50}, {}, engine::Color::White(), "", 20)->gameObject());
      };
      picker->gButtonUse = button("Use");
      picker->gButtonUnlockAds = button("Ads");
      // AdsInUseShown() looks this child up by name and uses the result unchecked, so the name
      // must stay InUse.
      engine::NewUIObject("InUse", picker->gButtonUnlockAds->transform(), {20, 20});
      picker->gButtonUnlockCoin = button("Coin");
      picker->tCoinNumber = engine::NewLabel("CoinNumber", root, {100, 40}, {}, "", 20);
      picker->tName = engine::NewLabel("Name", root, {100, 40}, {}, "", 20);
      picker->tDescription = engine::NewLabel("Description", root, {100, 40}, {}, "", 20);
      return picker;
    });
    app.RunFrames(2);
  }
  // Makes the row the list view copies from: an outer row with the SongSelectCellView and an inner
  // object with the cell itself. Row() goes from one to the other through songSelectCell, so that
  // link has to be set here.
  SongSelectCellView* RowTemplate(engine::Transform* parent) {
    engine::GameObject* row = engine::NewUIObject("Row", parent, {540, 280});
    auto* rowView = row->AddComponent<SongSelectCellView>();
    engine::GameObject* go = engine::NewUIObject("Cell", row->transform(), {540, 280});
    auto* cell = go->AddComponent<SongSelectCell>();
    cell->image = engine::NewUIObject("Icon", go->transform(), {100, 100})->AddComponent<engine::Image>();
    cell->text = engine::NewLabel("Caption", go->transform(), {300, 100}, {}, "", 20);
    // The element type of the list is deduced from the first entry, which spells out std::pair;
    // the braced entries after it convert to that type. The three fields must therefore share one
    // type.
    for (auto [mark, field] : {std::pair{"Lock", &cell->gLock}, {"Select", &cell->gSelect}, {"InUseMark", &cell->gInUse}})
      *field = engine::NewUIObject(mark, go->transform(), {10, 10});
    cell->canUnlockByAds = true;
    cell->characterName = "Song";
    rowView->songSelectCell = cell;
    row->SetActive(false);
    return rowView;
  }
  // The cell shown in row `index`, or nullptr.
  SongSelectCell* Row(int index) {
    // A row without an object or without the view component gives nullptr, so a test can assert on
    // the result before reading the cell.
    engine::GameObject* row = view->CellAt(index);
    auto* rowView = row ? row->GetComponent<SongSelectCellView>() : nullptr;
    return rowView ? rowView->songSelectCell.get() : nullptr;
  }
  // Writes the three flags in a fixed order, with a dash for a flag that is off: an unlocked row
  // that is selected and in use gives "-SU", a locked and unselected one "L--".
  static std::string Marks(const CharacterSelectCell& cell) {
    return std::string(cell.isLock ? "L" : "-") + (cell.isSelect ? "S" : "-") + (cell.isInUse ? "U" : "-");
  }
  // The true argument includes inactive objects, so the label can be read while the button is
  // hidden.
  std::string AdsText() const { return picker->gButtonUnlockAds->GetComponentInChildren<engine::Text>(true)->text; }
  bool AdsInUseShown() const { return picker->gButtonUnlockAds->transform()->Find("InUse")->gameObject()->activeSelf(); }

  // The same objects the catalogue holds, so a test can compare a row with them or see that
  // building left them alone.
  std::shared_ptr<Song> one, two;
  std::vector<std::shared_ptr<Song>> songs;
  LevelController* level = nullptr;
  engine::RecyclingListView* view = nullptr;
  ListSongSelectController* picker = nullptr;
};

// Two songs give three rows, 1 + 2. The default entry borrows the week and the icon of song one
// but is an object of its own, as the unchanged id of song one shows.
TEST_F(SongPicker, RowZeroIsTheDefaultEntryMadeFromTheFirstSong) {
  Build();
  ASSERT_EQ(picker->songList.size(), 3u);
  const Song& entry = *picker->songList[0];
  EXPECT_EQ(entry.id, "default-song");
  EXPECT_EQ(entry.songName, "Default Song");
  EXPECT_EQ(entry.week, 1);
  EXPECT_EQ(entry.opCharacterIcon, one->opCharacterIcon);
  EXPECT_EQ(one->id, "song1") << "the first song itself is untouched";
  EXPECT_EQ(picker->GetCellViewSize(view, 1), 280);
}

TEST_F(SongPicker, AnEmptyCatalogueGivesTheBlankDefaultRowAlone) {
  songs.clear();
  Build();
  ASSERT_EQ(picker->songList.size(), 1u);
  EXPECT_EQ(picker->songList[0]->id, "default-song");
  EXPECT_EQ(picker->songList[0]->songName, "Default Song");
  ASSERT_NE(Row(0), nullptr);
  EXPECT_EQ(Store().GetString("SONG-InUseCharacter"), "default-song");
}

// On a first run row zero puts itself in use while it is being built, and isFirstSelect drops to
// false.
TEST_F(SongPicker, WithNothingStoredBuildingRowZeroUsesTheDefaultSongOnce) {
  Build();
  SongSelectCell* first = Row(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Store().GetString("SONG-InUseCharacter"), "default-song");
  EXPECT_EQ(picker->currentCell.get(), first);
  EXPECT_EQ(Marks(*first), "-SU");
  EXPECT_FALSE(picker->isFirstSelect);
  // The current cell and the stored id are both cleared, so the list looks unused again. The key
  // staying absent after the reload shows that neither of them is what holds back a second use.
  picker->currentCell = {};
  Store().DeleteKey("SONG-InUseCharacter");
  view->ReloadData();
  EXPECT_FALSE(Store().HasKey("SONG-InUseCharacter")) << "UseCell runs once per list object";
}

// The id is stored before Build(), because the rows compare themselves with it as they are built.
// A stored id also stops the automatic first use, even though no row matches it.
TEST_F(SongPicker, AStoredIdMissingFromTheCatalogueMarksNoRow) {
  Store().SetString("SONG-InUseCharacter", "gone");
  Build();
  for (int i = 0; i < 3; ++i) {
    SongSelectCell* row = Row(i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_FALSE(row->isInUse) << i;
    EXPECT_FALSE(row->isSelect) << i;
  }
  EXPECT_FALSE(picker->currentCell);
  EXPECT_EQ(Store().GetString("SONG-InUseCharacter"), "gone");
}

TEST_F(SongPicker, ALockedRowShowsFreeOrEventOnTheAdButton) {
  Build();
  SongSelectCell* row = Row(1);
  ASSERT_NE(row, nullptr);
  row->canUnlockByAds = false;  // the picker's ad button does not read the flag
  row->OnClick();
  EXPECT_EQ(picker->selectedSongId, "song1");
  EXPECT_TRUE(Active(picker->gButtonUnlockAds));
  EXPECT_EQ(AdsText(), "FREE");
  EXPECT_TRUE(AdsInUseShown());
  EXPECT_FALSE(Active(picker->gButtonUnlockCoin));
  EXPECT_FALSE(Active(picker->gButtonUse));
  EXPECT_EQ(Marks(*row), "LS-");

  SongSelectCell* other = Row(2);
  other->eventId = "EventScene";
  other->coin = 30;
  other->OnClick();
  EXPECT_EQ(Marks(*row), "L--") << "the last selected row is refreshed";
  EXPECT_FALSE(Active(picker->gButtonUnlockCoin)) << "an event hides the coin button";
  other->coin = 0;
  // A click on the selected row is ignored, so the selection has to move away and come back before
  // the changed coin value reaches the buttons.
  row->OnClick();
  other->OnClick();
  EXPECT_EQ(AdsText(), "EVENT");
  EXPECT_FALSE(AdsInUseShown());
}

TEST_F(SongPicker, ASecondClickOnTheSelectedRowIsIgnored) {
  Build();
  Row(1)->OnClick();
  // Lets the first click finish, so a late write from it cannot replace the marker text set next.
  app.RunFrames(2);
  picker->tName->text = "untouched";
  Row(1)->OnClick();
  app.RunFrames(2);
  EXPECT_EQ(picker->tName->text, "untouched");
}

// The caption is the week, a dashed line and the name. Row zero also reads "Week 1" because its
// entry took the week of song one.
TEST_F(SongPicker, RowsReadTheirWeekNameAndDescription) {
  Build();
  EXPECT_EQ(Row(1)->text->text, "Week 1\n---------\nSong One");
  EXPECT_EQ(Row(1)->characterDescription,
            "The music of song <color=#FF9800>Song One</color> will be used for any other songs!");
  EXPECT_EQ(Row(0)->characterDescription, "Use default song!");
  EXPECT_EQ(Row(0)->text->text, "Week 1\n---------\nDefault Song");
  EXPECT_EQ(Row(1)->BGSelect.get(), picker);
  EXPECT_EQ(Row(1)->image->sprite, one->opCharacterIcon);
}

// The caption is overwritten by hand and must survive UpdateState(), while the marks are read anew
// from the store. Song two ends as "--U": unlocked and in use, but not selected, since nothing
// clicked it.
TEST_F(SongPicker, ARefreshChangesOnlyTheMarksAndAnIconlessSongKeepsItsImage) {
  Build();
  SongSelectCell* row = Row(2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->image->sprite, nullptr);
  EXPECT_TRUE(row->image->gameObject()->activeSelf());
  row->text->text = "kept";
  PlayerDataPrefs::SetCharacterUnlocked("SONG-", "song2", 1);
  Store().SetString("SONG-InUseCharacter", "song2");
  picker->UpdateState();
  EXPECT_EQ(row->text->text, "kept");
  EXPECT_EQ(row->characterModel, "song2");
  EXPECT_EQ(Marks(*row), "--U");
}

TEST_F(SongPicker, UsingAnUnlockedRowStoresItsIdAndRaisesTheChange) {
  Build();
  int changes = 0;
  const engine::Subscription listening = picker->onCharacterChange.Add([&] { ++changes; });
  // The unlock goes in before the click, because the click decides which of the buttons to show.
  PlayerDataPrefs::SetCharacterUnlocked("SONG-", "song1", 1);
  Row(1)->OnClick();
  EXPECT_TRUE(Active(picker->gButtonUse));
  picker->OnPreviewUse();
  EXPECT_EQ(Store().GetString("SONG-InUseCharacter"), "song1");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Marks(*Row(1)), "-SU");
  // Row zero was "-SU" after the build; it loses the selection to the click and the in-use mark to
  // OnPreviewUse().
  EXPECT_EQ(Marks(*Row(0)), "---");
}

}  // namespace
