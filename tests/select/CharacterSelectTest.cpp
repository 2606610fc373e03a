// The selection list base: the one-time Init, Reset, coin and ad unlocks,
// event items, the selection routine and the preview dressing.
#include <gtest/gtest.h>

#include "SelectionListFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/BPMTick.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "hud/HealthBar.h"
#include "cosmetics/NoteThemeData.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"

using namespace select_test;
using play_state_test::Store;

namespace {

// Shared steps for the list tests. After OpenList, Init has run and cell 0 ("a") is current and in
// use; tests that need other prices, events or scales set them on the cells or the list before
// calling Select.
class CharacterSelectTest : public SelectionListWorld {
 protected:
  void OpenList() {
    Load();
    list->Open();
    app.RunFrames(2);
  }
  // Clicks cell `i` and lets its selection step run.
  void Select(int i) {
    list->OnCellClick(cells[i]);
    // The click starts a routine that goes on over later frames, so texts, buttons and marks are
    // read after these have run.
    app.RunFrames(3);
  }
};

TEST_F(CharacterSelectTest, InitMakesTheFirstCellCurrentAndInUseOncePerList) {
  OpenList();
  EXPECT_EQ(list->currentCell.get(), cells[0]);
  EXPECT_EQ(Marks(*cells[0]), "-SU");
  EXPECT_EQ(Marks(*cells[1]), "L--");
  EXPECT_EQ(Store().GetString("TEST-InUseCharacter"), "a");
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("TEST-", "a"));

  // Removing the unlock that Init wrote makes a second Init visible: it would write the key again.
  Store().DeleteKey("TEST-UnlockCharactera");
  list->Close();
  list->Open();
  app.RunFrames(2);
  EXPECT_FALSE(PlayerDataPrefs::IsCharacterUnlocked("TEST-", "a")) << "a second Open runs no Init";
}

TEST_F(CharacterSelectTest, ResetDeletesTheKeyAndTheFirstCellShowsInUseAgain) {
  OpenList();
  // "b" is unlocked in the store before it is selected, so OnPreviewUse meets an item the player
  // owns.
  PlayerDataPrefs::SetCharacterUnlocked("TEST-", "b", 1);
  Select(1);
  list->OnPreviewUse();
  EXPECT_EQ(Store().GetString("TEST-InUseCharacter"), "b");
  EXPECT_TRUE(cells[1]->isInUse);
  EXPECT_FALSE(cells[0]->isInUse);
  list->Reset();
  // Reset removes the key and does not write "a" into it. With no stored name the first cell
  // counts as the one in use.
  EXPECT_FALSE(Store().HasKey("TEST-InUseCharacter"));
  EXPECT_TRUE(cells[0]->isInUse);
  EXPECT_FALSE(cells[1]->isInUse);
  // Selecting, using and resetting together log the event for "b" once.
  EXPECT_EQ(Count(DesignEvents(), "Game:TEST-CharacterSelect:b"), 1);
}

// A balance held against a price of 50, and whether that is enough.
struct CoinCase {
  int balance;
  bool unlocks;
};
class CoinUnlock : public CharacterSelectTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinUnlock, AnEqualBalanceUnlocksAndUsesTheItemALowerOneChangesNothing) {
  {
    const CoinCase c = GetParam();
    OpenList();
    // The price is set before Select, because the selection copies it to the label and picks the
    // button by it.
    cells[1]->coin = 50;
    int changes = 0;
    const engine::Subscription listening = list->onCharacterChange.Add([&] { ++changes; });
    PlayerDataPrefs::SetCoin(c.balance);
    Select(1);
    EXPECT_TRUE(Active(list->gButtonUnlockCoin));
    EXPECT_EQ(list->tCoinNumber->text, "50");
    EXPECT_EQ(list->tName->text, "Name b");
    list->OnUnlockWithCoin();
    app.RunFrames(2);
    // 50 - 50 leaves 0, while the refused case keeps its 49 untouched.
    EXPECT_EQ(PlayerDataPrefs::GetCoin(), c.unlocks ? 0 : 49);
    EXPECT_EQ(PlayerDataPrefs::IsCharacterUnlocked("TEST-", "b"), c.unlocks);
    // A bought item is put in use at once; after a refusal "a" from Init stays.
    EXPECT_EQ(Store().GetString("TEST-InUseCharacter"), c.unlocks ? "b" : "a");
    EXPECT_EQ(changes, c.unlocks ? 1 : 0);
    EXPECT_EQ(TextShown("Not enough coin to unlock!"), !c.unlocks);
    EXPECT_EQ(Count(DesignEvents(), "Game:TEST-CharacterUnlock:b"), c.unlocks ? 1 : 0);
    auto flows = AnalyticsLines("resource");
    // The size is asserted first because flows[0] is read below. A refused purchase must report no
    // coin flow at all.
    ASSERT_EQ(flows.size(), c.unlocks ? 1u : 0u);
    if (c.unlocks) {
      EXPECT_EQ(flows[0]["flowType"], "sink");
      EXPECT_EQ(flows[0]["currency"], "Coin");
      EXPECT_EQ(flows[0]["amount"], 50);
      EXPECT_EQ(flows[0]["itemType"], "BonusCoin");
      EXPECT_EQ(flows[0]["itemId"], "UnlockCharacterb");
      EXPECT_EQ(Marks(*cells[1]), "-SU");
    }
  }
}
// The two balances sit on either side of the comparison with 50, so a check for "more than" in
// place of "at least" fails the first.
INSTANTIATE_TEST_SUITE_P(Balances, CoinUnlock, ::testing::Values(CoinCase{50, true}, CoinCase{49, false}));

// How the local ad behaves, and what the player should get: the item, a toast, or neither.
struct AdCase {
  const char* name;
  bool fail, skip, unlocks, toast;
};
class AdUnlock : public CharacterSelectTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AdUnlock, AFailedAdToastsASkippedOneDoesNothingAWatchedOneUnlocks) {
  {
    const AdCase c = GetParam();
    engine::LocalAdBehaviour behaviour;
    behaviour.failToLoad = c.fail;
    behaviour.closeEarly = c.skip;
    // Set before StartAds, since the manager begins loading an ad as soon as it starts and a later
    // setting could miss that one.
    AdsBehave(behaviour);
    StartAds();
    OpenList();
    Select(2);
    EXPECT_TRUE(Active(list->gButtonUnlockAds));
    EXPECT_EQ(AdsButtonText(), "FREE");
    EXPECT_TRUE(AdsButtonInUseShown());
    list->OnPreviewUnlockWithAds();
    // Gives the ad time to load, show and close; the result arrives by callback in later frames.
    app.RunFrames(30);
    EXPECT_EQ(PlayerDataPrefs::IsCharacterUnlocked("TEST-", "c"), c.unlocks);
    // The toast belongs to an ad that could not be shown. Closing one early gives neither the item
    // nor a message.
    EXPECT_EQ(TextShown("No ads or internet avaiable now! Please try later!"), c.toast);
    if (c.unlocks) { EXPECT_EQ(Store().GetString("TEST-InUseCharacter"), "c"); }
  }
}
INSTANTIATE_TEST_SUITE_P(Outcomes, AdUnlock,
                         ::testing::Values(AdCase{"failed", true, false, false, true},
                                           AdCase{"skipped", false, true, false, false},
                                           AdCase{"watched", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterSelectTest, AnEventCellNeverShowsTheCoinButtonAndOpensItsScene) {
  OpenList();
  cells[1]->eventId = "EventScene";
  // An event id together with a price is the awkward mix: the event rules out the coin button and
  // the price rules out the ad button, so neither shows.
  cells[1]->coin = 80;
  Select(1);
  EXPECT_FALSE(Active(list->gButtonUnlockCoin)) << "even with a price";
  EXPECT_FALSE(Active(list->gButtonUnlockAds)) << "a price hides the ad button";
  cells[1]->coin = 0;
  // The buttons are worked out during selection, so the cell is selected again after its price
  // changes.
  Select(1);
  EXPECT_TRUE(Active(list->gButtonUnlockAds));
  EXPECT_EQ(AdsButtonText(), "EVENT");
  EXPECT_FALSE(AdsButtonInUseShown());
  list->OnPreviewUnlockWithAds();
  // The scene becomes active some frames after the press, so the check waits for it.
  EXPECT_TRUE(RunUntilActive("EventScene"));
}

TEST_F(CharacterSelectTest, AnEventCellWithoutASceneControllerLogs) {
  // Must be cleared before OpenList, so that it already holds when Load runs.
  withSceneController = false;
  OpenList();
  cells[1]->eventId = "EventScene";
  Select(1);
  list->OnPreviewUnlockWithAds();
  EXPECT_TRUE(app.logs().Contains("NOT FOUND SceneController in scene"));
}

TEST_F(CharacterSelectTest, QuickClicksLeaveOneRoutineAndOnlyTheLastPreview) {
  for (const char* name : {"a", "b", "c"}) RegisterPreview(name);
  OpenList();
  // Lets the preview of "a" arrive first, so the clicks below have an old preview to replace as
  // well as a pending one to drop.
  app.RunFrames(10);
  // No frame runs between the two clicks, so the second one meets the first one's routine still
  // unfinished. A routine left running would add "b" beside "c".
  list->OnCellClick(cells[1]);
  list->OnCellClick(cells[2]);
  engine::GameObject* shown = PreviewAfterLoad();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name(), "c(Clone)");
  EXPECT_EQ(list->currentCell.get(), cells[2]);
  EXPECT_EQ(list->lastCellSelected.get(), cells[2]);
}

TEST_F(CharacterSelectTest, ClickingTheCurrentCellAgainUnloadsItsBundleAndRebuildsThePreview) {
  RegisterPreview("a");
  OpenList();
  engine::GameObject* first = PreviewAfterLoad();
  ASSERT_NE(first, nullptr);
  // Opening the list may already have unloaded this resource, so the count is compared with its
  // value here and not with zero.
  const int before = resources[0]->unloads;
  // The Ref turns false once the object is destroyed; the raw pointer could not show that and must
  // not be used after the click.
  engine::Ref<engine::GameObject> old(first);
  list->OnCellClick(cells[0]);
  engine::GameObject* again = PreviewAfterLoad();
  EXPECT_EQ(resources[0]->unloads, before + 1);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(old) << "the old preview is gone";
}

TEST_F(CharacterSelectTest, DisablingAndEnablingReselectsTheLastCell) {
  RegisterPreview("b");
  OpenList();
  Select(1);
  ASSERT_NE(PreviewAfterLoad(), nullptr);
  list->gameObject()->SetActive(false);
  // The preview holder follows the list's own active state, hidden and shown with it.
  EXPECT_FALSE(list->tCharacterShow->gameObject()->activeSelf());
  list->gameObject()->SetActive(true);
  EXPECT_TRUE(list->tCharacterShow->gameObject()->activeSelf());
  EXPECT_EQ(list->currentCell.get(), cells[1]);
  // No click was made after enabling: the list selects its last cell by itself and builds the
  // preview anew.
  engine::GameObject* shown = PreviewAfterLoad();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->name(), "b(Clone)");
}

// --- preview dressing -----------------------------------------------------------------------

engine::SpriteRenderer* AddSprite(engine::GameObject& parent, const char* name, int order) {
  auto* renderer = engine::GameObject::New(name, parent.transform())->AddComponent<engine::SpriteRenderer>();
  renderer->sortingOrder = order;
  return renderer;
}

// The child sprite gets order 5 so that the stage case can tell whether a character's sprites were
// raised.
Character* AddCharacter(engine::GameObject& parent, const char* name) {
  engine::GameObject* go = engine::GameObject::New(name, parent.transform());
  AddSprite(*go, "Sprite", 5);
  return go->AddComponent<Character>();
}

// One kind of preview: dress adds components to the template's root before it is shown, and check
// looks at the copy in the holder, with the list at hand for its buttons.
struct DressCase {
  const char* name;
  std::function<void(engine::GameObject&)> dress;
  std::function<void(engine::GameObject&, CharacterSelect&)> check;
};

// PreviewDressing picks the cases by index, so a new entry here also needs its Range widened, or
// it is never run.
std::vector<DressCase> DressCases() {
  return {
      {"character",
       [](engine::GameObject& root) {
         AddSprite(root, "Body", 3);
         AddSprite(root, "Hand", 4);
         root.AddComponent<Character>()->characterSelectionScale = 2;
       },
       [](engine::GameObject& shown, CharacterSelect& t) {
         // The character's own selection scale of 2 is multiplied by the list's customScale of
         // 1.5, giving 3.
         EXPECT_EQ(shown.transform()->localScale().x, 2 * 1.5f);
         auto renderers = shown.GetComponentsInChildren<engine::SpriteRenderer>(true);
         // Body's order of 3 is replaced by the fixed 1000, not added to it; Hand keeps its 4.
         EXPECT_EQ(renderers[0]->sortingOrder, 1000);
         EXPECT_EQ(renderers[1]->sortingOrder, 4) << "only the first one";
         auto* beat = shown.GetComponent<BPMTick>();
         ASSERT_NE(beat, nullptr);
         EXPECT_EQ(beat->bpm, 100);
         // 60 seconds / 100 beats = 0.6 seconds a beat.
         EXPECT_FLOAT_EQ(beat->timePerBeat, 0.6f);
         EXPECT_EQ(beat->listTick.size(), 1u);
         EXPECT_FALSE(Active(t.gButtonVoice)) << "no voice data";
       }},
      {"stage",
       [](engine::GameObject& root) {
         auto* stage = root.AddComponent<MapData>();
         stage->myPlayer = AddCharacter(root, "Me");
         stage->opPlayer = AddCharacter(root, "Op");
         stage->companionPlayer = AddCharacter(root, "Gf");
         AddSprite(root, "Back", 2);
       },
       [](engine::GameObject& shown, CharacterSelect&) {
         auto* stage = shown.GetComponent<MapData>();
         EXPECT_FALSE(stage->myPlayer->gameObject()->activeSelf());
         EXPECT_FALSE(stage->opPlayer->gameObject()->activeSelf());
         EXPECT_FALSE(stage->companionPlayer->gameObject()->activeSelf());
         // Stage sprites are raised by 150 and keep their order among themselves: 2 becomes 152.
         // The note theme below moves by the same step, 7 to 157.
         EXPECT_EQ(shown.transform()->Find("Back")->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder,
                   152);
         EXPECT_EQ(stage->myPlayer->transform()->Find("Sprite")->gameObject()->GetComponent<engine::SpriteRenderer>()
                       ->sortingOrder,
                   5)
             << "hidden characters are not raised";
       }},
      {"note theme",
       [](engine::GameObject& root) {
         root.AddComponent<NoteThemeData>();
         AddSprite(root, "Lane", 7);
       },
       [](engine::GameObject& shown, CharacterSelect&) {
         EXPECT_EQ(shown.transform()->Find("Lane")->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder,
                   157);
       }},
      {"health bar",
       [](engine::GameObject& root) {
         auto* bar = root.AddComponent<HealthBar>();
         // Starts at a value other than half, so the check shows that the dressing sets the
         // health.
         bar->currentHealth = 1;
       },
       [](engine::GameObject& shown, CharacterSelect&) {
         auto* bar = shown.GetComponent<HealthBar>();
         EXPECT_FLOAT_EQ(bar->currentHealth, bar->MAX_HEALTH * 0.5f);
       }},
  };
}

class PreviewDressing : public CharacterSelectTest, public ::testing::WithParamInterface<int> {};

TEST_P(PreviewDressing, APreviewIsDressedByWhatItCarries) {
  {
    const DressCase c = DressCases()[GetParam()];
    // dress is captured by copy, so the registered template does not depend on the local case
    // object.
    RegisterPreview("b", [dress = c.dress](engine::GameObject& root) {
      // The offset and the turn are there to be undone: with isResetPosition left as it is, the
      // shown copy must stand at 0 with no rotation.
      root.transform()->set_localPosition({3, 4, 0});
      root.transform()->set_localEulerAngles({0, 0, 30});
      dress(root);
    });
    OpenList();
    // Set before Select, because the scale is applied when the preview is built.
    list->customScale = 1.5f;
    Select(1);
    engine::GameObject* shown = PreviewAfterLoad();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform()->localPosition().x, 0);
    EXPECT_EQ(shown->transform()->localEulerAngles().z, 0);
    c.check(*shown, *list);
  }
}
// Test names may not hold spaces, so "note theme" becomes "note_theme".
INSTANTIATE_TEST_SUITE_P(Components, PreviewDressing, ::testing::Range(0, 4), [](const auto& info) {
  std::string name = DressCases()[info.param].name;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
});

TEST_F(CharacterSelectTest, TheVoiceButtonShowsForACharacterWithVoiceData) {
  RegisterPreview("b", [](engine::GameObject& root) {
    auto* character = root.AddComponent<Character>();
    // A character counts as having voice data here with both the clip and its text set.
    character->SoundFontClip = engine::AudioClip::Create("voice", 64, 1, 8000);
    character->SoundFontTextAsset = std::make_shared<engine::TextAsset>("voice", std::vector<uint8_t>{'{', '}'});
  });
  OpenList();
  Select(1);
  ASSERT_NE(PreviewAfterLoad(), nullptr);
  EXPECT_TRUE(Active(list->gButtonVoice));
  // The button is handed the resource of the selected cell, so pressing it concerns "b" and not
  // the item in use.
  EXPECT_EQ(list->gButtonVoice->GetComponent<CharacterVoiceButton>()->voiceResource, resources[1]);
  Select(0);
  EXPECT_FALSE(Active(list->gButtonVoice)) << "hidden again by the next selection";
}

// SelectCell shows the ad button for the free in-use cell; UseCell, which
// Init runs after it, hides it again.
TEST_F(CharacterSelectTest, AfterInitALockedFreeInUseCellHidesTheAdButton) {
  Load();
  // With no default names Init unlocks nothing, so the first cell stays locked while still
  // becoming current and in use.
  list->listSpriteDefault.clear();
  list->Open();
  app.RunFrames(2);
  EXPECT_EQ(list->currentCell.get(), cells[0]);
  EXPECT_EQ(Marks(*cells[0]), "LSU");
  EXPECT_FALSE(Active(list->gButtonUnlockAds));
}

TEST_F(CharacterSelectTest, WithoutResetPositionThePreviewKeepsItsOwnPlaceAndScales) {
  RegisterPreview("b", [](engine::GameObject& root) {
    root.transform()->set_localPosition({3, 4, 0});
    root.transform()->set_localScale({2, 2, 2});
  });
  OpenList();
  list->isResetPosition = false;
  list->customScale = 0.5f;
  Select(1);
  engine::GameObject* shown = PreviewAfterLoad();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->transform()->localPosition().x, 3);
  // The template's own scale of 2 times customScale 0.5 gives 1: scaling still applies when the
  // position is left alone.
  EXPECT_EQ(shown->transform()->localScale().x, 1);
}

// The parameter picks the load path; both must treat a missing template alike.
class MissingTemplate : public CharacterSelectTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MissingTemplate, LogsAndLeavesTheHolderEmpty) {
  {
    const bool async = GetParam();
    OpenList();
    // No preview was registered for "b", so the load fails on either path. The switch is set
    // before Select, which starts that load.
    list->isLoadAsync = async;
    Select(1);
    app.RunFrames(10);
    EXPECT_TRUE(Previews().empty());
    // One warning for the selection, with no repeats in the ten frames that follow.
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "Selection list: no template \"b\" in Resources/chars"), 1);
    EXPECT_EQ(list->tName->text, "Name b") << "texts are set before the load";
  }
}
INSTANTIATE_TEST_SUITE_P(LoadPaths, MissingTemplate, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "async" : "sync"; });

}  // namespace
