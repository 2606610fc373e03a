// The weapon panel as the customisation view builds it: the first opening,
// the buttons each weapon shows, ad and coin unlocks, the use button, the
// weapon shown on the character, and a stored weapon no cell has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneFlowFixture.h"
#include "cosmetics/PlayerProperty.h"
#include "cosmetics/WeaponProperty.h"
#include "cosmetics/WeaponSelect.h"
#include "cosmetics/WeaponSelectCell.h"
#include "cosmetics/WeaponSelectPanel.h"
#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "save/PlayerDataPrefs.h"
#include "select/CustomisationView.h"
#include "select/SelectCharacterViewUI.h"
#include "ui/ToastHolder.h"

namespace {

using scene_flow_test::DesignEvents;

engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

// An empty Ref counts as not shown. Only the object's own flag is read, so a button can count as
// shown while a parent is hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// Needs the whole message to match, character for character, on a Text whose parents are active
// too. A text left on a hidden object does not count.
bool TextShown(const std::string& message) {
  for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
    if (text->text == message && text->gameObject()->activeInHierarchy()) return true;
  return false;
}

int Count(const std::vector<std::string>& events, const std::string& event) {
  int n = 0;
  for (const auto& e : events) n += e == event;
  return n;
}

// Registers the "Weapons" scene without loading it, so that a test can change the store, the ads
// or the panel's lists before the first opening reads them.
class WeaponSelectTest : public scene_flow_test::SceneFlowWorld {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    // The tests run a fixed number of frames and then read the store at once, so ad results must
    // not depend on the timing of another thread.
    ads->set_deliverFromWorkerThread(false);
    // The builder runs at each load and sets panel again. A test that loads the scene twice must
    // therefore read panel afresh and keep no cell from the earlier load.
    engine::SceneRegistry::Register("Weapons", [this] {
      engine::GameObject::New("Controller")->AddComponent<scene_flow_test::FlowController>();
      engine::Transform* root = engine::NewCanvas("Canvas")->transform();
      panel = WeaponSelectPanel::Build(root);
      engine::NewUIObject("Toasts", root, {540, 200})->AddComponent<ToastHolder>();
    });
  }
  // ASSERT_TRUE can only return from a void function, which is why this helper gives nothing back.
  void Load() {
    ASSERT_TRUE(app.LoadScene("Weapons"));
    app.RunFrame();
  }
  // Loads and opens in one step. A test that must change the panel before its first Init calls
  // Load and then opens the panel itself.
  void Open() {
    Load();
    panel->Open();
    app.RunFrames(2);
  }
  // The behaviour goes to all three ad kinds, so a test need not know which kind the unlock shows.
  // It is configured before the ads manager is made, and the tests call this before Open.
  void StartAds(bool fail = false, bool skip = false) {
    engine::LocalAdBehaviour behaviour;
    behaviour.failToLoad = fail;
    behaviour.closeEarly = skip;
    for (engine::AdKind kind :
         {engine::AdKind::Rewarded, engine::AdKind::RewardedInterstitial, engine::AdKind::Interstitial})
      ads->Configure(kind, behaviour);
    MakeAdsManager();
    app.RunFor(6);
  }
  std::vector<WeaponSelectCell*> Cells() const {
    return panel->tParentIcon->gameObject()->GetComponentsInChildren<WeaponSelectCell>(true);
  }
  // Gives null for an unknown id, and the tests mostly use the result unchecked: pass gun-a,
  // long-sword or axe.
  WeaponSelectCell* Cell(const std::string& id) const {
    for (WeaponSelectCell* cell : Cells())
      if (cell->GetId() == id) return cell;
    return nullptr;
  }
  // "L", "S", "U" for the lock, selection and in-use flags, in cell order.
  std::vector<std::string> Marks() const {
    // Each cell gives three characters at fixed places, a dash for a flag that is off. "-SU" is an
    // unlocked cell, selected and in use; "L--" is a locked one with nothing else set. The order
    // is gun-a, long-sword, axe.
    std::vector<std::string> marks;
    for (WeaponSelectCell* c : Cells())
      marks.push_back(std::string(c->isLock ? "L" : "-") + (c->isSelect ? "S" : "-") + (c->isInUse ? "U" : "-"));
    return marks;
  }
  // Which of use, ad, coin buttons show.
  std::string Buttons() const {
    // The words for use and ads end in a space and coin does not, so expected strings must be
    // written "use " and "ads " but "coin". Comparing the whole string also proves that the other
    // buttons are hidden.
    return std::string(Shown(panel->gButtonUse) ? "use " : "") + (Shown(panel->gButtonUnlockAds) ? "ads " : "") +
           (Shown(panel->gButtonUnlockCoin) ? "coin" : "");
  }

  // Null until the "Weapons" scene is loaded. The scene owns the object.
  WeaponSelect* panel = nullptr;
};

TEST_F(WeaponSelectTest, TheFirstOpeningUnlocksTheDefaultsAndUsesTheFirstCell) {
  Open();
  ASSERT_EQ(Cells().size(), 3u);
  EXPECT_EQ(Store().GetInt("UnlockWeapongun-a"), 1);
  // HasKey, not GetInt: a stored 0 and a missing key would both read as 0.
  EXPECT_FALSE(Store().HasKey("UnlockWeaponlong-sword"));
  EXPECT_EQ(Store().GetString("InUseWeapon"), "gun-a");
  EXPECT_EQ(panel->currentCell.get(), Cell("gun-a"));
  EXPECT_EQ(Marks(), (std::vector<std::string>{"-SU", "L--", "L--"}));
  EXPECT_EQ(Buttons(), "") << "the weapon in use is unlocked: nothing to offer";
  EXPECT_EQ(panel->GetWeapon(), Cell("gun-a")->weaponModel.get());
  ASSERT_TRUE(panel->shownWeapon);
  EXPECT_EQ(panel->shownWeapon->name(), "gun-a");

  // The deleted key is a probe. gun-a is a default weapon, so a second Init would write the key
  // again.
  Store().DeleteKey("UnlockWeapongun-a");
  panel->Close();
  panel->Open();
  app.RunFrames(2);
  EXPECT_FALSE(Store().HasKey("UnlockWeapongun-a")) << "reopening runs no second Init";
}

TEST_F(WeaponSelectTest, TheFirstCellIsInUseEvenWhenNotADefault) {
  Load();
  // Must come between loading and opening, because the first opening unlocks whatever this list
  // holds.
  panel->listDefault.clear();
  panel->Open();
  app.RunFrames(2);
  EXPECT_EQ(Store().GetString("InUseWeapon"), "gun-a");
  // Being in use does not depend on being unlocked: the first cell is put in use while its lock
  // flag stays set.
  EXPECT_EQ(Marks()[0], "LSU");
  EXPECT_EQ(Buttons(), "ads ") << "a locked weapon in use still offers its unlock";
}

TEST_F(WeaponSelectTest, EachWeaponOffersOneUnlockButtonOrTheUseButton) {
  Open();
  struct Case {
    const char* id;
    const char* buttons;
  } cases[] = {{"long-sword", "ads "}, {"axe", "coin"}, {"gun-a", ""}};
  // gun-a comes last on purpose of the check: the ads and coin buttons shown for the two locked
  // weapons must be gone again when the weapon in use is clicked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    panel->OnCellClick(Cell(c.id));
    EXPECT_EQ(Buttons(), c.buttons);
    EXPECT_EQ(panel->currentCell.get(), Cell(c.id));
    EXPECT_TRUE(Cell(c.id)->isSelect);
  }
  EXPECT_EQ(Store().GetString("InUseWeapon"), "gun-a") << "a click puts nothing in use";
  panel->OnCellClick(Cell("axe"));
  EXPECT_EQ(panel->tCoinNumber->text, "200");

  // Writes the unlock straight to the store, behind the panel's back. The next click must show the
  // use button, so a click may not rely on the lock state from the opening.
  Store().SetInt("UnlockWeaponlong-sword", 1);
  panel->OnCellClick(Cell("long-sword"));
  EXPECT_EQ(Buttons(), "use ");
  panel->OnPreviewUse();
  EXPECT_EQ(Store().GetString("InUseWeapon"), "long-sword");
  EXPECT_EQ(Buttons(), "");
  // gun-a loses both its selection and its in-use flag but stays unlocked, so one weapon at most
  // is in use here.
  EXPECT_EQ(Marks(), (std::vector<std::string>{"---", "-SU", "L--"}));
  EXPECT_EQ(Count(DesignEvents(), "Game:WeaponSelect:long-sword"), 1);
}

TEST_F(WeaponSelectTest, TheClickedWeaponSitsOnTheCharacterByBothProperties) {
  Open();
  WeaponSelectCell* axe = Cell("axe");
  panel->OnCellClick(axe);
  app.RunFrame();
  auto* hero = panel->tWeaponShow->gameObject()->GetComponentInChildren<PlayerProperty>(true);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->transform()->localPosition(), hero->offsetPosition);
  ASSERT_TRUE(panel->shownWeapon);
  engine::Transform* shown = panel->shownWeapon->transform();
  // The expected offsets come from the cell's own model and not from the shown object, so a weapon
  // placed wrongly cannot agree with itself.
  const auto* property = axe->weaponModel->GetComponent<WeaponProperty>();
  EXPECT_EQ(shown->parent(), hero->transform());
  EXPECT_EQ(panel->shownWeapon->name(), "axe");
  EXPECT_EQ(shown->localPosition(), property->offsetPosition);
  EXPECT_EQ(shown->localEulerAngles(), property->offsetRotation);
  // The two scales multiply; neither replaces the other.
  EXPECT_EQ(shown->localScale(), property->offsetScale * property->scale);
  // Four children less body, head and arm leave one weapon. If gun-a from the opening were still
  // attached, the result would be 2.
  EXPECT_EQ(hero->transform()->childCount() - 3, 1) << "the earlier weapon is gone: body, head, arm and one weapon";
}

// The first two flags set how the ad behaves, the last two what must follow. A skipped ad has
// neither an unlock nor a toast, so the toast is not simply the opposite of the unlock.
struct AdCase {
  const char* name;
  bool fail, skip, unlocks, toast;
};
class WeaponAdUnlock : public WeaponSelectTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(WeaponAdUnlock, AWatchedAdUnlocksAndUsesAFailedOneToastsASkippedOneDoesNothing) {
  const AdCase c = GetParam();
  StartAds(c.fail, c.skip);
  Open();
  panel->OnCellClick(Cell("long-sword"));
  panel->OnPreviewUnlockWithAds();
  app.RunFrames(30);
  EXPECT_EQ(Store().GetInt("UnlockWeaponlong-sword"), c.unlocks ? 1 : 0);
  EXPECT_EQ(Store().GetString("InUseWeapon"), c.unlocks ? "long-sword" : "gun-a");
  EXPECT_EQ(Count(DesignEvents(), "Game:WeaponUnlock:long-sword"), c.unlocks ? 1 : 0);
  EXPECT_EQ(TextShown("No ads or internet avaiable now! Please try later!"), c.toast);
  if (c.unlocks) {
    // The weapon is in use without a call to OnPreviewUse: the reward both unlocks it and puts it
    // on.
    EXPECT_EQ(Marks(), (std::vector<std::string>{"---", "-SU", "L--"}));
    EXPECT_EQ(Buttons(), "") << "the use button hides once the weapon is in use";
  } else {
    EXPECT_EQ(Buttons(), "ads ");
  }
}
// The last argument names each case after its outcome. gtest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, WeaponAdUnlock,
                         ::testing::Values(AdCase{"watched", false, false, true, false},
                                           AdCase{"failed", true, false, false, true},
                                           AdCase{"skipped", false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponSelectTest, TheAxeUnlocksForItsPriceAndNotForLess) {
  // The axe costs 200, so the two balances sit on either side of the limit: 200 pays and leaves 0,
  // 199 is refused and stays 199.
  struct Case {
    int balance;
    bool unlocks;
  } cases[] = {{200, true}, {199, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    // Clears the unlock and the weapon in use from the round before, so that Open starts from a
    // first opening again.
    Store().DeleteAll();
    // Taken before the round so that the difference leaves out the unlock event of the earlier
    // round.
    const int unlocksBefore = Count(DesignEvents(), "Game:WeaponUnlock:axe");
    Open();
    PlayerDataPrefs::SetCoin(c.balance);
    panel->OnCellClick(Cell("axe"));
    panel->OnUnlockWithCoin();
    app.RunFrames(2);
    EXPECT_EQ(PlayerDataPrefs::GetCoin(), c.unlocks ? 0 : 199);
    EXPECT_EQ(WeaponSelect::IsUnlocked("axe"), c.unlocks);
    EXPECT_EQ(Store().GetString("InUseWeapon"), c.unlocks ? "axe" : "gun-a");
    EXPECT_EQ(TextShown("Not enough coin to unlock!"), !c.unlocks);
    EXPECT_EQ(Count(DesignEvents(), "Game:WeaponUnlock:axe") - unlocksBefore, c.unlocks ? 1 : 0);
  }
  // Goes on from the last round: the axe is selected and still locked, with 199 coins.
  panel->OnUnlockWithCoin();
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), 199) << "still too few coins";
  // Marks the axe unlocked without telling the panel. The press must look at the unlock before it
  // charges; otherwise 500 would drop to 300.
  Store().SetInt("UnlockWeaponaxe", 1);
  PlayerDataPrefs::SetCoin(500);
  panel->OnUnlockWithCoin();
  EXPECT_EQ(PlayerDataPrefs::GetCoin(), 500) << "an unlocked weapon costs nothing more";
}

TEST_F(WeaponSelectTest, AStoredWeaponNoCellHasMarksNoneInUse) {
  Store().SetString("InUseWeapon", "spear");
  Open();
  // The first cell is put in use only when nothing is stored. An unknown id is kept, which leaves
  // the panel without a current cell.
  EXPECT_FALSE(panel->currentCell);
  for (WeaponSelectCell* cell : Cells()) EXPECT_FALSE(cell->isInUse) << cell->GetId();
  EXPECT_EQ(panel->GetWeapon(), nullptr);
  // Using a cell the panel does have replaces the unknown id, and GetWeapon finds a model again.
  panel->OnWeaponUse(Cell("axe"));
  EXPECT_EQ(Store().GetString("InUseWeapon"), "axe");
  EXPECT_EQ(panel->GetWeapon(), Cell("axe")->weaponModel.get());
}

TEST_F(WeaponSelectTest, DisplayNamesReadHyphensAsSpaces) {
  Open();
  EXPECT_EQ(Cell("long-sword")->GetDisplayName(), "long sword");
  EXPECT_EQ(Cell("axe")->GetDisplayName(), "axe");
  // The cell and its model must give the same name. The id itself keeps its hyphen, as the store
  // keys show.
  EXPECT_EQ(Cell("long-sword")->weaponModel->GetComponent<WeaponProperty>()->weaponName(), "long sword");
  EXPECT_EQ(WeaponProperty::DisplayName("a-b-c"), "a b c");
}

// The real customisation view: its "Weapons" button opens the panel.
TEST_F(WeaponSelectTest, TheCustomisationViewsWeaponsButtonOpensThePanel) {
  engine::SceneRegistry::Register("View", [] {
    engine::GameObject::New("Controller")->AddComponent<scene_flow_test::FlowController>();
    CustomisationView::Build(engine::NewCanvas("Canvas")->transform())->gameObject()->SetActive(true);
  });
  ASSERT_TRUE(app.LoadScene("View"));
  app.RunFrames(2);
  // The panel starts inactive, so the search must take in inactive objects. The fixture's own
  // panel stays null here, since its scene is not loaded.
  auto* weapons = engine::FindObjectOfType<WeaponSelect>(true);
  ASSERT_NE(weapons, nullptr);
  EXPECT_EQ(weapons->gameObject()->name(), "WeaponSelect");
  EXPECT_FALSE(weapons->gameObject()->activeSelf());
  auto* view = engine::FindObjectOfType<SelectCharacterViewUI>(true);
  // The object names along this path, and "Close" below, are part of what the test relies on:
  // renaming one in the view breaks it.
  engine::Transform* open = view->transform()->Find("Buttons/Weapons");
  ASSERT_NE(open, nullptr);
  open->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  app.RunFrames(2);
  EXPECT_TRUE(weapons->gameObject()->activeInHierarchy());
  EXPECT_TRUE(weapons->isInitialized);
  weapons->transform()->Find("Close")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  // No frame runs between the click and this line, so closing must take effect at once.
  EXPECT_FALSE(weapons->gameObject()->activeSelf());
}

}  // namespace
