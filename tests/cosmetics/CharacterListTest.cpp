// The character lists of the customisation view on the real mode-select
// screen: cells, prices, the event text, previews, unlocks, the role each
// list writes, the voice button, and the boost-panel shortcuts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "select/SongCellFixture.h"
#include "app/GameConstants.h"
#include "app/GameMode.h"
#include "cosmetics/BoostItemUI.h"
#include "cosmetics/CharacterResourceCollectionController.h"
#include "cosmetics/CharacterVoiceButton.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/Character.h"
#include "save/PlayerDataPrefs.h"
#include "select/CharacterSelectCell.h"
#include "select/ModeSelectScene.h"
#include "select/SelectCharacterViewUI.h"

using namespace select_test;

namespace {

// Ten skins that all have a built-in template.
const std::vector<std::string> kTen = {"default-bf", "hero-azure",      "hero-lime",      "hero-crimson", "hero-star",
                                       "default-gf", "companion-azure", "companion-lime", "default-op",   "opponent-azure"};

// Shared state for the suite: EnterModeSelect fills view, OpenHeroes fills list, and selected
// holds the current skin of each role. The three pointers stay null or refer to objects the engine
// owns, so nothing here deletes them. A test calls EnterModeSelect or OpenHeroes before it uses
// List, Cells or Select, because the lists exist only once the scene is loaded.
class CharacterListTest : public SongCellWorld {
 protected:
  void SetUp() override {
    SongCellWorld::SetUp();
    ModeSelectScene::Register();
    selected = SelectedCharacterResource::Instance();
  }
  // Google Test's ASSERT macros need a function that returns void, so the view is handed on
  // through the member and not as a return value. The view is activated explicitly so that tests
  // don't depend on the state in which the scene left it.
  void EnterModeSelect() {
    ASSERT_TRUE(app.LoadScene("ModeSelect2"));
    app.RunFrames(2);
    view = engine::FindObjectOfType<SelectCharacterViewUI>(true);
    ASSERT_NE(view, nullptr);
    view->gameObject()->SetActive(true);
  }
  // Matches the object's current name exactly and returns nullptr when nothing has it. A test that
  // renames a list's object must therefore keep the pointer it already has.
  CharacterResourceCollectionController* List(const std::string& name) {
    for (auto* list : engine::FindObjectsOfType<CharacterResourceCollectionController>(true))
      if (list->gameObject()->name() == name) return list;
    return nullptr;
  }
  // The hero list over a fixture collection, opened.
  void OpenHeroes(const std::vector<std::string>& ids, std::vector<bool> ads = {}) {
    auto collection = std::make_shared<CharacterResourceCollection>();
    collection->name = "heroes";
    // The ads flags may be shorter than the ids: a skin past their end can be unlocked by ads.
    // With the default empty vector that holds for all skins.
    for (size_t i = 0; i < ids.size(); ++i) {
      auto skin = std::make_shared<CharacterResource>(ids[i], std::make_shared<engine::Sprite>());
      skin->canUnlockByAds = i < ads.size() ? bool(ads[i]) : true;
      collection->characterResources.push_back(skin);
    }
    // The collection is put in place before the scene loads and before Open, so the cells are
    // built from these ids and not from the shipped hero collection.
    selected->heroes = collection;
    EnterModeSelect();
    list = List("ListIconCharacter");
    ASSERT_NE(list, nullptr);
    list->Open();
    app.RunFrames(3);
  }
  // The cells come back in collection order, which the tests rely on: index 3 of kTen is
  // hero-crimson both here and in characterResources.
  std::vector<CharacterSelectCell*> Cells() const {
    return list->tParentIcon->gameObject()->GetComponentsInChildren<CharacterSelectCell>(false);
  }
  // Takes the same entry point as a click on the cell, then runs a few frames because the preview
  // loads as a routine and isn't there when OnCellClick returns. An index past the last cell
  // throws from at().
  void Select(size_t i) {
    list->OnCellClick(Cells().at(i));
    app.RunFrames(6);
  }
  // An unset reference counts as inactive, so this can be asked of a button without a null check
  // first. It reads the object's own flag, not whether its parents are active.
  static bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  std::string AdsText() const { return list->gButtonUnlockAds->GetComponentInChildren<engine::Text>(true)->text; }
  // Each loaded model is a child of tCharacterShow, so 0 means nothing was loaded and 1 means
  // exactly one model is present, with no earlier one left beside it.
  int PreviewCount() const { return list->tCharacterShow->childCount(); }

  SelectCharacterViewUI* view = nullptr;
  SelectedCharacterResource* selected = nullptr;
  CharacterResourceCollectionController* list = nullptr;
};

// With the fixture's settings a price falls on each third index except index 0, and it grows by
// 100 each time: 3 costs 180, 6 costs 280 and 9 costs 380. The two unlock buttons exclude each
// other: a priced skin offers coins, a skin with price 0 offers the other button labelled FREE.
TEST_F(CharacterListTest, EveryThirdSkinIsPricedAndTheOthersAreFree) {
  OpenHeroes(kTen);
  auto cells = Cells();
  ASSERT_EQ(cells.size(), 10u);
  std::vector<int> prices;
  for (auto* cell : cells) prices.push_back(cell->coin);
  EXPECT_EQ(prices, (std::vector<int>{0, 0, 0, 180, 0, 0, 280, 0, 0, 380}));
  Select(3);
  EXPECT_TRUE(Active(list->gButtonUnlockCoin));
  EXPECT_FALSE(Active(list->gButtonUnlockAds));
  Select(4);
  EXPECT_TRUE(Active(list->gButtonUnlockAds));
  EXPECT_EQ(AdsText(), "FREE");
  EXPECT_FALSE(Active(list->gButtonUnlockCoin));
}

// Either setting alone must turn prices off: the switch at 0 with a valid step of 3, or the switch
// at 1 with a step of 0. Indexes 3, 6 and 9 are the ones that would otherwise have a price.
TEST_F(CharacterListTest, NoPricesWithTheCoinSystemOffOrAStepOfZero) {
  struct Case {
    const char* name;
    int enabled, step;
  } cases[] = {{"ICOINSE 0", 0, 3}, {"step 0", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameConstants::IS_COIN_SYSTEM_ENABLED = c.enabled;
    GameConstants::NCBCMUBC = c.step;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(CharacterResourceCollectionController::PriceAt(i, true), 0) << i;
  }
  // The loop leaves its last case in force, so this list is built with the coin system on and a
  // step of 0. It checks that the cells agree with PriceAt.
  OpenHeroes(kTen);
  for (auto* cell : Cells()) EXPECT_EQ(cell->coin, 0);
}

// Index 3 would cost 180 by its position, so its 0 here comes from the cleared ads flag alone.
// Selecting the ordinary skin at index 4 afterwards shows that the event text is cleared again and
// doesn't stick to the next skin.
TEST_F(CharacterListTest, AnEventSkinHasNoPriceNoUnlockButtonAndSaysSo) {
  std::vector<bool> ads(10, true);
  ads[3] = false;
  OpenHeroes(kTen, ads);
  EXPECT_EQ(Cells()[3]->coin, 0);
  Select(3);
  EXPECT_FALSE(Active(list->gButtonUnlockAds));
  EXPECT_FALSE(Active(list->gButtonUnlockCoin));
  EXPECT_EQ(list->guideText->text, "This character is received from event only!");
  Select(4);
  EXPECT_EQ(list->guideText->text, "");
}

TEST_F(CharacterListTest, ALockedSkinShowsItsIconAndAnUnlockedOneItsModelOnItsFoot) {
  OpenHeroes(kTen);
  Select(1);
  EXPECT_TRUE(list->imgCharacterAvatar->gameObject()->activeSelf());
  EXPECT_EQ(list->imgCharacterAvatar->sprite, Cells()[1]->sprite);
  EXPECT_FALSE(list->tCharacterShow->gameObject()->activeSelf());
  EXPECT_EQ(PreviewCount(), 0) << "no load for a locked skin";

  Select(0);  // the default, unlocked
  EXPECT_FALSE(list->imgCharacterAvatar->gameObject()->activeSelf());
  ASSERT_EQ(PreviewCount(), 1);
  // GetChild(0) is valid only because the assertion above has established that there is exactly
  // one preview.
  auto* character = list->tCharacterShow->GetChild(0)->GetComponent<Character>();
  ASSERT_NE(character, nullptr);
  ASSERT_TRUE(character->footTranform);
  // The model is aligned by its foot and not by its own origin, so the foot's world position must
  // coincide with the show point.
  const engine::Vec3 foot = character->footTranform->position();
  const engine::Vec3 place = list->tCharacterShow->position();
  EXPECT_NEAR(foot.x, place.x, 1e-4);
  EXPECT_NEAR(foot.y, place.y, 1e-4);
  // The figure stands whole above the list panel (whose top edge is the
  // screen's middle row, y 480 of 960), clear of the list's header.
  app.RunFrame();
  // Only the first sprite renderer found under the character is measured. Its lower and upper
  // edges are turned into screen rows counted from the bottom, and they must lie between 500 and
  // 860 on a screen 960 high.
  const auto* looks = character->GetComponentInChildren<engine::SpriteRenderer>(true);
  ASSERT_NE(looks, nullptr);
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const float bottom = camera->WorldToScreenPoint({0, looks->bounds().y, 0}).y;
  const float top = camera->WorldToScreenPoint({0, looks->bounds().yMax(), 0}).y;
  EXPECT_GT(bottom, 480 + 20) << "the figure's lowest pixel row, counted from the screen's bottom";
  EXPECT_LT(top, 960 - 100) << "below the screen's title";
  // The icon was already hidden because the default skin is unlocked. Disabling the list must not
  // bring it back.
  list->gameObject()->SetActive(false);
  EXPECT_FALSE(list->imgCharacterAvatar->gameObject()->activeSelf());
}

// Tests both sides of the price of 180: 179 coins change nothing but show a message, while 180 buy
// the skin and leave 0. One purchase must pay, unlock, store the key, replace the hero and load
// the model, with no second click on the cell.
TEST_F(CharacterListTest, ACoinUnlockUsesTheSkinAndShowsItsModel) {
  OpenHeroes(kTen);
  PlayerDataPrefs::SetCoin(179);
  Select(3);
  list->OnUnlockWithCoin();
  app.RunFrame();
  EXPECT_TRUE(TextShown("Not enough coin to unlock!"));
  app.RunFrames(2);
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), 179) << "not enough coins: nothing paid";
  EXPECT_FALSE(PlayerDataPrefs::IsCharacterUnlocked("", "hero-crimson"));

  PlayerDataPrefs::SetCoin(180);
  // Kept to show that the unlock installs a new hero wrapper and doesn't alter the old one. The
  // new wrapper must point to the very skin object held by the collection, not to a copy.
  auto before = selected->Hero();
  list->OnUnlockWithCoin();
  app.RunFrames(8);
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), 0);
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("", "hero-crimson"));
  EXPECT_EQ(engine::PreferenceStore::Default().GetString("InUseCharacter", ""), "hero-crimson");
  EXPECT_NE(selected->Hero(), before);
  EXPECT_EQ(selected->Hero()->character, selected->heroes->characterResources[3]);
  EXPECT_FALSE(list->imgCharacterAvatar->gameObject()->activeSelf());
  EXPECT_EQ(PreviewCount(), 1) << "the model replaced the icon";
}

// A list's selectId is the prefix of its stored keys: "OP-" gives "OP-InUseCharacter", and the
// hero list uses an empty prefix. Which role is written in SelectedCharacterResource depends on
// the name of the list's object instead, as the renamed list shows.
TEST_F(CharacterListTest, EachListSetsItsRoleAndOtherNamesOnlyStoreTheKey) {
  EnterModeSelect();
  auto* companions = List("ListIconGF");
  auto* opponents = List("ListIconOP");
  ASSERT_NE(companions, nullptr);
  ASSERT_NE(opponents, nullptr);
  EXPECT_EQ(companions->selectId, "GF-");
  EXPECT_EQ(opponents->selectId, "OP-");
  // Unlocked before the list opens, so that OnPreviewUse acts on a skin the player already owns.
  // It is the third cell of the opponent list.
  PlayerDataPrefs::SetCharacterUnlocked("OP-", "opponent-lime", 1);
  opponents->Open();
  app.RunFrames(3);
  opponents->OnCellClick(opponents->tParentIcon->gameObject()->GetComponentsInChildren<CharacterSelectCell>()[2]);
  app.RunFrames(4);
  opponents->OnPreviewUse();
  EXPECT_EQ(engine::PreferenceStore::Default().GetString("OP-InUseCharacter", ""), "opponent-lime");
  EXPECT_EQ(selected->Opponent()->id(), "opponent-lime");

  auto hero = selected->Hero();
  // With an unrecognised name the selectId is still "GF-", so the choice is stored under that key,
  // yet neither the companion nor the hero in use may change.
  companions->gameObject()->set_name("ListIconOther");
  PlayerDataPrefs::SetCharacterUnlocked("GF-", "companion-azure", 1);
  auto companionBefore = selected->Companion();
  companions->Open();
  app.RunFrames(3);
  const size_t cellCount = companions->tParentIcon->childCount();
  companions->OnCellClick(companions->tParentIcon->gameObject()->GetComponentsInChildren<CharacterSelectCell>()[1]);
  app.RunFrames(4);
  companions->OnPreviewUse();
  EXPECT_EQ(engine::PreferenceStore::Default().GetString("GF-InUseCharacter", ""), "companion-azure");
  EXPECT_EQ(selected->Companion(), companionBefore);
  EXPECT_EQ(selected->Hero(), hero);
  // Reopening must reuse the cells built by the first Open, so the child count has to stay the
  // same.
  companions->Close();
  companions->Open();
  app.RunFrames(2);
  EXPECT_EQ(companions->tParentIcon->childCount(), cellCount) << "no second set of cells";
}

// The collection's name is the last part of its path, here "villains". When it can't be found,
// Open logs that name, builds no cells and leaves isInitialized false.
TEST_F(CharacterListTest, AnUnknownCollectionBuildsNothing) {
  EnterModeSelect();
  auto* companions = List("ListIconGF");
  companions->collectionResourcePath = "characters/collections/villains";
  companions->Open();
  app.RunFrames(2);
  EXPECT_TRUE(app.logs().Contains("could not get collection from name: villains"));
  EXPECT_EQ(companions->tParentIcon->childCount(), 0);
  EXPECT_FALSE(companions->isInitialized);
}

TEST_F(CharacterListTest, TheVoiceButtonShowsForAVoicedSkinAndToggles) {
  PlayerDataPrefs::SetCharacterUnlocked("", "hero-lime", 1);
  OpenHeroes(kTen);
  Select(1);
  EXPECT_FALSE(Active(list->gButtonVoice));
  Select(2);
  ASSERT_TRUE(Active(list->gButtonVoice));
  auto* toggle = list->gButtonVoice->GetComponent<CharacterVoiceButton>();
  EXPECT_TRUE(Active(toggle->gEnable));
  toggle->OnTogged();
  // The fallback of -1 tells a stored 0 from a key that was never written. The first toggle stores
  // 0 although nothing was stored before, since a voice counts as on by default.
  EXPECT_EQ(engine::PreferenceStore::Default().GetInt("CharacterVoicehero-lime", -1), 0);
  EXPECT_FALSE(Active(toggle->gEnable));
  EXPECT_TRUE(Active(toggle->gDisable));
  toggle->OnTogged();
  EXPECT_EQ(engine::PreferenceStore::Default().GetInt("CharacterVoicehero-lime", -1), 1);
}

// --- the boost-panel shortcuts -------------------------------------------------

TEST_F(CharacterListTest, ShortcutsAreHiddenInTheCharacterTestsAndOpenListsInPlace) {
  struct Case {
    GameMode mode;
    bool shown;
  } cases[] = {{GameMode::CharacterTest, false}, {GameMode::CharacterTestV2, false}, {GameMode::FreePlay, true}};
  EnterModeSelect();
  auto* heroes = List("ListIconCharacter");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    level->gameMode = c.mode;
    auto* group = engine::GameObject::New("BoostItemUI");
    // The group stays inactive while it is put together, so buttonCharacter is already set when
    // activation starts the component. Activation is also when the panel looks at the game mode
    // and hides itself in the two character tests.
    group->SetActive(false);
    auto* boost = group->AddComponent<BoostItemUI>();
    auto* button = engine::GameObject::New("Characters", group->transform())->AddComponent<engine::Button>();
    boost->buttonCharacter = engine::Ref<engine::Button>(button);
    group->SetActive(true);
    EXPECT_EQ(group->activeSelf(), c.shown);
    heroes->Close();
    heroes->gameObject()->SetActive(false);
    // The click is invoked in the hidden cases too: the handler is connected even when the panel
    // has hidden itself. Each round first closes and deactivates the hero list, so an earlier
    // round can't make this pass.
    button->onClick.Invoke();
    EXPECT_TRUE(heroes->gameObject()->activeSelf()) << "opened while its object was inactive";
  }
  auto* boost = engine::GameObject::New("Other")->AddComponent<BoostItemUI>();
  auto* opponents = List("ListIconOP");
  // The argument is matched against a list's selectId. An id that no list has, such as "nobody",
  // is ignored.
  boost->OnClickCharacter("OP-");
  EXPECT_TRUE(opponents->gameObject()->activeSelf());
  boost->OnClickCharacter("nobody");
  engine::Destroy(view->gameObject());
  // Destruction needs a frame to take effect, so the calls after it really run without a view.
  app.RunFrame();
  boost->OnClickListHeroes();  // no view any more: nothing happens
  boost->OnClickListMaps();
}

}  // namespace
