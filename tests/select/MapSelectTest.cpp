// The map list of the customisation view, built by the view's own builder:
// the fill from the catalogue, the default map previewed at once, the
// preview panel and the one stage load per selection, the ad button of
// event-only maps and the coin unlock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SongCellFixture.h"
#include "engine/core/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "save/PlayerDataPrefs.h"
#include "select/CustomisationView.h"
#include "select/MapSelect.h"
#include "select/MapSelectCell.h"
#include "select/SelectCharacterViewUI.h"

using namespace select_test;
using play_state_test::MakeSong;
using play_state_test::Store;

namespace {

// Counts the world's fixed steps.
class FixedStepProbe : public engine::Component {
  ENGINE_COMPONENT(FixedStepProbe)

 public:
  // Runs on from the load of the scene, so a test takes the difference between two readings.
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

// Runs the map list inside a registered scene instead of wiring it by hand. A test first makes the
// catalogue, which sets level, and then loads the scene, usually through OpenFilled(). The scene
// builder sets view and probe, so both are null before the first load and point into the newest
// scene after a later one. Cells are looked up by id in the icon strip, and the loaded stage is
// looked up under the preview holder.
class MapList : public scene_flow_test::SceneFlowWorld {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    ads->set_deliverFromWorkerThread(false);
    RegisterGameTemplates();
    CatalogueContent::RegisterForWorld();
    // The builder is stored here and runs when the scene loads, so a test can still change the
    // catalogue after SetUp().
    engine::SceneRegistry::Register("Maps", [this] {
      engine::GameObject::New("Controller")->AddComponent<FlowController>();
      engine::GameObject::New("GameStatic")->AddComponent<GameStatic>();
      probe = engine::GameObject::New("Probe")->AddComponent<FixedStepProbe>();
      engine::Canvas* canvas = engine::NewCanvas("Canvas");
      view = CustomisationView::Build(canvas->transform());
      view->gameObject()->SetActive(true);
      engine::NewUIObject("Toasts", canvas->transform(), {540, 200})->AddComponent<ToastHolder>();
    });
  }
  void Catalogue(std::vector<std::shared_ptr<Song>> songs) {
    level = play_state_test::MakePlayState(play_state_test::MakeCatalogue(std::move(songs)));
  }
  // One stage that can be chosen and one that cannot. The hidden one comes first, so the fill has
  // to pass over an entry and carry on to reach song1.
  void StandardCatalogue() {
    auto song1 = MakeSong("song1", 1);
    song1->songName = "Song One";
    song1->singer = "First Singer";
    song1->opCharacterIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 16));
    auto hidden = MakeSong("tutorial", 0);
    hidden->isSelectBackground = false;
    Catalogue({hidden, song1});
  }
  // Opens the list and runs until the fill has selected the in-use cell.
  void OpenFilled() {
    ASSERT_TRUE(app.LoadScene("Maps"));
    Maps().Open();
    // The fill is spread over fixed steps, so Open() returns before the cells exist. A selected
    // cell is taken as the sign that the fill has ended.
    ASSERT_TRUE(app.RunUntil([&] { return static_cast<bool>(Maps().lastCellSelected); }, 200));
    app.RunFrames(4);
  }
  MapSelect& Maps() { return *view->listMaps; }
  // Collects the cells in strip order and passes over children without a cell component. The test
  // of the fill compares this order, not just the set of ids.
  std::vector<CharacterSelectCell*> Cells() {
    std::vector<CharacterSelectCell*> cells;
    engine::Transform* strip = Maps().tParentIcon.get();
    for (int i = 0; i < strip->childCount(); ++i)
      if (auto* cell = strip->GetChild(i)->gameObject()->GetComponent<CharacterSelectCell>()) cells.push_back(cell);
    return cells;
  }
  // Gives nullptr for an id that is not in the strip. Click() uses the result unchecked, so its id
  // must belong to a filled cell.
  CharacterSelectCell* Cell(const std::string& id) {
    for (CharacterSelectCell* cell : Cells())
      if (cell->characterModel == id) return cell;
    return nullptr;
  }
  std::string CellText(CharacterSelectCell* cell) {
    return cell->gameObject()->GetComponentInChildren<engine::Text>(true)->text;
  }
  engine::Transform& Holder() { return *Maps().tCharacterShow; }
  // An empty holder gives nullptr, which the tests read as no stage being previewed.
  engine::GameObject* Stage() { return Holder().childCount() > 0 ? Holder().GetChild(0)->gameObject() : nullptr; }
  // The frames after the click belong to it: the tests read the holder and the panel straight
  // afterwards.
  void Click(const std::string& id) {
    Cell(id)->OnClick();
    app.RunFrames(3);
  }

  LevelController* level = nullptr;
  SelectCharacterViewUI* view = nullptr;
  FixedStepProbe* probe = nullptr;
};

// The first part checks which entries arrive, in what order and with what caption; the loop then
// measures how long the fill takes. The tutorial entry is left out, and the default map has
// nothing below its dashed line because it has no song name.
TEST_F(MapList, TheFillOffersTheDefaultMapAndTheSelectableStagesOneEntryPerFixedStep) {
  StandardCatalogue();
  OpenFilled();
  std::vector<std::string> ids;
  for (CharacterSelectCell* cell : Cells()) ids.push_back(cell->characterModel);
  EXPECT_EQ(ids, (std::vector<std::string>{"default-map", "song1"}));
  EXPECT_EQ(CellText(Cell("default-map")), "Default Map\n-----------\n");
  EXPECT_FALSE(Cell("default-map")->image->gameObject()->activeSelf());
  EXPECT_EQ(CellText(Cell("song1")), "First Singer\n-----------\nSong One");
  EXPECT_TRUE(Cell("song1")->image->gameObject()->activeSelf());
  EXPECT_EQ(Cell("song1")->coin, CustomisationView::kMapPrice);

  // N catalogue entries, N fixed steps, whatever is selectable.
  for (bool selectable : {true, false}) {
    SCOPED_TRACE(selectable);
    std::vector<std::shared_ptr<Song>> songs;
    for (int i = 0; i < 8; ++i) {
      songs.push_back(MakeSong("s" + std::to_string(i), 1));
      // In the second round only s0 can be chosen. The strip then holds 1 + 1 = 2 cells instead of
      // 8 + 1 = 9, while the number of entries to go through stays at 8.
      songs.back()->isSelectBackground = selectable || i == 0;
    }
    // Gives the existing play state a new list, so the two rounds differ in the songs and not in
    // the state object.
    level->PrepareListSong(play_state_test::MakeCatalogue(songs));
    ASSERT_TRUE(app.LoadScene("Maps"));
    Maps().Open();
    // Read after Open(), so steps spent on loading the scene do not count.
    const int start = probe->steps;
    ASSERT_TRUE(app.RunUntil([&] { return static_cast<bool>(Maps().lastCellSelected); }, 200));
    EXPECT_GE(probe->steps - start, 8);
    // Eight entries need at least eight steps. The two extra ones leave room for the start of the
    // fill and for the moment the selection is noticed. An entry that is passed over costs its
    // step too.
    EXPECT_LE(probe->steps - start, 10);
    EXPECT_EQ(Cells().size(), selectable ? 9u : 2u);
  }
}

// Nothing is stored, so the fill puts the default map in use and selects it. Its preview needs no
// press of the button, which is why the panel and the button stay hidden.
TEST_F(MapList, AfterTheFillTheDefaultMapIsInUseAndPreviewedWithoutThePanel) {
  StandardCatalogue();
  OpenFilled();
  EXPECT_EQ(Maps().currentCell.get(), Cell("default-map"));
  EXPECT_TRUE(Cell("default-map")->isInUse);
  EXPECT_TRUE(Cell("default-map")->isSelect);
  EXPECT_FALSE(Cell("default-map")->isLock) << "the default map is unlocked from the start";
  EXPECT_EQ(Store().GetString("MAP-InUseCharacter"), "default-map");
  // The stage appears some frames after the selection, so the test waits for it with a limit.
  ASSERT_TRUE(app.RunUntil([&] { return Stage() != nullptr; }, 60));
  EXPECT_NE(Stage()->transform()->Find("Backdrop"), nullptr) << "the default map's own look";
  EXPECT_FALSE(Active(Maps().previewContainer));
  EXPECT_FALSE(Active(Maps().buttonPreview));
}

TEST_F(MapList, AnotherCellShowsThePanelAndItsStageLoadsOnceDressed) {
  StandardCatalogue();
  OpenFilled();
  Click("song1");
  EXPECT_EQ(Stage(), nullptr) << "the click empties the preview holder";
  EXPECT_TRUE(Active(Maps().previewContainer));
  EXPECT_TRUE(Active(Maps().buttonPreview));
  EXPECT_EQ(Maps().iconChar->sprite, Cell("song1")->image->sprite);
  EXPECT_EQ(Maps().textInfo->text, "First Singer\n-----------\nSong One");
  EXPECT_TRUE(Cell("song1")->isSelect);
  EXPECT_FALSE(Cell("default-map")->isSelect);

  Maps().PreviewMap();
  // The second press comes in the same frame, before the first one has produced a stage.
  Maps().PreviewMap();
  app.RunFrames(5);
  ASSERT_EQ(Holder().childCount(), 1) << "two presses load the stage once";
  auto* stage = Stage()->GetComponent<MapData>();
  ASSERT_NE(stage, nullptr);
  for (const engine::Ref<Character>* character : {&stage->myPlayer, &stage->opPlayer, &stage->companionPlayer})
    EXPECT_FALSE((*character)->gameObject()->activeSelf());
  EXPECT_FALSE(Active(Maps().previewContainer));
  EXPECT_FALSE(Active(Maps().buttonPreview));

  // +150 over the template's own values, for every sprite still shown.
  auto tmpl = engine::Resources::Load<engine::Template>("maps/song1");
  engine::GameObject* plain = engine::Instantiate(*tmpl, nullptr);
  // The search below is called with false and so passes over inactive objects. The copy is
  // switched on and its three characters are switched off as in the preview; otherwise the two
  // lists would hold different sprites.
  plain->SetActive(true);
  std::vector<int> before, after;
  auto* plainMap = plain->GetComponent<MapData>();
  for (const engine::Ref<Character>* character : {&plainMap->myPlayer, &plainMap->opPlayer, &plainMap->companionPlayer})
    (*character)->gameObject()->SetActive(false);
  // A sprite with order 5 in the template is expected at 155 in the preview. Both lists come from
  // the same template, so their entries can be compared by position.
  for (auto* r : plain->GetComponentsInChildren<engine::SpriteRenderer>(false)) before.push_back(r->sortingOrder + 150);
  for (auto* r : Stage()->GetComponentsInChildren<engine::SpriteRenderer>(false)) after.push_back(r->sortingOrder);
  // Two empty lists would also be equal, so the comparison needs at least one sprite.
  EXPECT_FALSE(after.empty());
  EXPECT_EQ(after, before);

  // A first click on a cell empties the holder, as seen above. An unchanged count therefore shows
  // that the repeated click did not get that far.
  const size_t stages = Holder().childCount();
  Cell("song1")->OnClick();
  app.RunFrames(3);
  EXPECT_EQ(Holder().childCount(), stages) << "a click on the selected cell does nothing";
}

TEST_F(MapList, AMapTheSongListLacksPreviewsTheDefaultMap) {
  StandardCatalogue();
  OpenFilled();
  // Emptied after the fill: the cell is still in the strip, but its song can no longer be found
  // when the preview asks for it.
  level->PrepareListSong(play_state_test::MakeCatalogue({}));
  Click("song1");
  Maps().PreviewMap();
  ASSERT_TRUE(app.RunUntil([&] { return Stage() != nullptr; }, 60));
  EXPECT_NE(Stage()->transform()->Find("Backdrop"), nullptr);
}

// The scene is loaded but the list is not opened, so no fill has chosen a current cell.
TEST_F(MapList, PreviewWithoutACurrentCellGivesTheToast) {
  Catalogue({});
  ASSERT_TRUE(app.LoadScene("Maps"));
  Maps().PreviewMap();
  EXPECT_TRUE(TextShown(std::string(MapSelect::kNoPreviewToast)));
}

TEST_F(MapList, ALockedEventOnlyMapStillShowsTheAdButton) {
  StandardCatalogue();
  OpenFilled();
  CharacterSelectCell* cell = Cell("song1");
  // With no price and no unlock by ads the cell offers neither way. The ad button still shows, and
  // the guide text tells the player about the event.
  cell->coin = 0;
  cell->canUnlockByAds = false;
  Click("song1");
  EXPECT_TRUE(Active(Maps().gButtonUnlockAds));
  EXPECT_FALSE(Active(Maps().gButtonUnlockCoin));
  EXPECT_EQ(Maps().guideText->text, MapSelect::kEventOnlyGuide);
  EXPECT_EQ(Maps().gButtonUnlockAds->GetComponentInChildren<engine::Text>(true)->text, "FREE");

  cell->eventId = "EventWeek";
  // Clicking song1 again at once would be ignored as a repeated click, so the selection goes
  // through the default map to make the buttons read the new event id.
  Click("default-map");
  Click("song1");
  EXPECT_EQ(Maps().gButtonUnlockAds->GetComponentInChildren<engine::Text>(true)->text, "EVENT");
  EXPECT_FALSE(Active(Maps().gButtonUnlockCoin));
}

// The player holds exactly the price: 50 - 50 leaves 0, so an equal amount is enough. One call
// spends the coins, stores the unlock under the MAP- prefix followed by the id, puts the map in
// use and sends one event.
TEST_F(MapList, CoinsUnlockAMapAndPutItInUse) {
  StandardCatalogue();
  Store().SetInt("PlayerCoin", 50);
  OpenFilled();
  Click("song1");
  EXPECT_TRUE(Active(Maps().gButtonUnlockCoin));
  EXPECT_EQ(Maps().tCoinNumber->text, "50");
  Maps().OnUnlockWithCoin();
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), 0);
  EXPECT_EQ(Store().GetInt("MAP-UnlockCharactersong1"), 1);
  EXPECT_EQ(Store().GetString("MAP-InUseCharacter"), "song1");
  EXPECT_EQ(Count(DesignEvents(), "Game:MAP-CharacterUnlock:song1"), 1);
}

}  // namespace
