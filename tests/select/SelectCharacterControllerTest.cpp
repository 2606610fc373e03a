// The character-test selection scene: the mode it sets, the default
// characters owned on entry, the items built once, the ad unlock of a locked
// character (and of one without songs), the detail button and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SongCellFixture.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/scene/SceneManager.h"
#include "modes/charactertest/CharacterConfig.h"
#include "modes/charactertest/CharacterDetailUI.h"
#include "modes/charactertest/ListCharacterController.h"
#include "save/PlayerDataPrefs.h"
#include "select/CharacterItemUI.h"
#include "select/CharacterSelectScene.h"
#include "select/SelectCharacterController.h"

using namespace select_test;
using play_state_test::Store;

namespace {

// The song-cell world with the character selection scene in it. "ModeSelect2" is registered as
// well, as the place the back button leads to.
class CharacterTestScene : public SongCellWorld {
 protected:
  void SetUp() override {
    SongCellWorld::SetUp();
    CharacterSelectScene::Register();
    scene_flow_test::RegisterFlowScene("ModeSelect2");
  }
  // Can be called more than once in a test; each call loads the scene anew, so item pointers from
  // before it must not be used afterwards.
  void EnterScene() {
    ASSERT_TRUE(app.LoadScene("CharacterSelect"));
    app.RunFrames(2);
  }
  // Items that are inactive, or sit under an inactive parent, are left out. The counts and id
  // lists in the tests are therefore about what the player can see.
  std::vector<CharacterItemUI*> Items() {
    std::vector<CharacterItemUI*> shown;
    for (CharacterItemUI* item : engine::FindObjectsOfType<CharacterItemUI>())
      if (item->gameObject()->activeInHierarchy()) shown.push_back(item);
    return shown;
  }
  // Returns null when no visible item has the id.
  CharacterItemUI* Item(const std::string& id) {
    for (CharacterItemUI* item : Items())
      if (item->data.characterID == id) return item;
    return nullptr;
  }
  // Owned and Locked each check both the lock and the detail button, so they are not opposites. An
  // item that shows both, or neither, fails the two of them, which is why tests ask for Locked and
  // not for the negation of Owned.
  static bool Owned(const CharacterItemUI& item) { return !Active(item.iconLock) && Active(item.btnDetail); }
  static bool Locked(const CharacterItemUI& item) { return Active(item.iconLock) && !Active(item.btnDetail); }
};

TEST_F(CharacterTestScene, EnteringOwnsTheDefaultCharactersAndSetsTheMode) {
  // Another mode is set first so that the change made by entering can be seen.
  level->SetGameMode(GameMode::FreePlay);
  // The unknown id stands between two known ones, which shows that it is passed over and does not
  // end the walk: default-op after it is still granted.
  GameConstants::UNLOCKCID = "default-bf,nobody,default-op";
  EnterScene();
  EXPECT_EQ(level->gameMode, GameMode::CharacterTest);
  EXPECT_EQ(ListCharacterController::ins.get(), engine::FindObjectOfType<ListCharacterController>());

  std::vector<std::string> ids;
  for (CharacterItemUI* item : Items()) ids.push_back(item->data.characterID);
  // The order is compared as well. Indexes elsewhere depend on it, such as 3 for "rival-singer".
  EXPECT_EQ(ids, (std::vector<std::string>{"default-bf", "default-gf", "default-op", "rival-singer"}));
  for (const char* id : {"default-bf", "default-op"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Store().GetInt(std::string("unlock_char_") + id), 1);
    // Owning a character writes two keys, one for the character and one for its song in the
    // character-test mode.
    EXPECT_EQ(Store().GetInt(std::string("unlock_song_CharacterTest_") + id + "_song1"), 1);
    EXPECT_TRUE(Owned(*Item(id)));
  }
  EXPECT_FALSE(Store().HasKey("unlock_char_nobody")) << "an id without an entry is skipped";
  EXPECT_FALSE(PlayerDataPrefs::IsCharacterOwned("default-gf"));
  EXPECT_TRUE(Locked(*Item("default-gf")));
  EXPECT_TRUE(Item("rival-singer")->icon->sprite) << "every configured character has an icon";
}

// A repeated load of the same list must add nothing, while a new visit must fill its new list.
// Four items are expected each time; a second build would make eight.
TEST_F(CharacterTestScene, ItemsAreBuiltOncePerList) {
  EnterScene();
  ASSERT_EQ(Items().size(), 4u);
  ListCharacterController::ins->LoadListCharacter();
  EXPECT_EQ(Items().size(), 4u);
  EnterScene();
  EXPECT_EQ(Items().size(), 4u) << "a second entry builds its own list once";
}

TEST_F(CharacterTestScene, AWatchedAdOwnsALockedCharacter) {
  StartAds();
  EnterScene();
  CharacterItemUI* rival = Item("rival-singer");
  // The pointer is tested before Locked dereferences it, so a missing item fails the test instead
  // of crashing it.
  ASSERT_TRUE(rival && Locked(*rival));
  rival->UnlockCharacter();
  // The reward arrives some frames after the request, so the test waits for the item itself to
  // change. Only then are the stored keys read.
  ASSERT_TRUE(app.RunUntil([&] { return Owned(*rival); }, 120));
  EXPECT_EQ(Store().GetInt("unlock_char_rival-singer"), 1);
  EXPECT_EQ(Store().GetInt("unlock_song_CharacterTest_rival-singer_song1"), 1);

  // Set to a different character first, so the 3 below can only come from ShowCharacterDetail.
  level->currentCharacterIndex = 0;
  rival->ShowCharacterDetail();
  EXPECT_EQ(level->currentCharacterIndex, 3);
  auto* detail = engine::FindObjectOfType<CharacterDetailUI>();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(Active(detail->panel));
  EXPECT_EQ(detail->index, 3);
  EXPECT_EQ(detail->data.characterID, "rival-singer");
}

// The two ways an ad can end without a reward: noAds means that none can be shown, and otherwise
// one is shown and closed early.
struct RefusedAd {
  const char* name;
  bool noAds;
};

class RefusedCharacterAd : public CharacterTestScene, public ::testing::WithParamInterface<RefusedAd> {};

// Both kinds of refusal must end in the same error toast, with the character still locked.
TEST_P(RefusedCharacterAd, LeavesTheCharacterLockedWithTheErrorToast) {
  if (GetParam().noAds) {
    NoAds();
  } else {
    engine::LocalAdBehaviour closedEarly;
    closedEarly.closeEarly = true;
    ads->Configure(engine::AdKind::Rewarded, closedEarly);
  }
  StartAds();
  EnterScene();
  CharacterItemUI* rival = Item("rival-singer");
  rival->UnlockCharacter();
  ASSERT_TRUE(app.RunUntil([&] { return TextShown(std::string(CharacterItemUI::kErrorToast)); }, 120));
  // A few more frames after the toast would bring out an unlock that came late.
  app.RunFrames(5);
  EXPECT_TRUE(Locked(*rival));
  EXPECT_FALSE(PlayerDataPrefs::IsCharacterOwned("rival-singer"));
}

INSTANTIATE_TEST_SUITE_P(Ads, RefusedCharacterAd,
                         ::testing::Values(RefusedAd{"Failed", true}, RefusedAd{"Skipped", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTestScene, ACharacterWithoutSongsStaysLockedAndAsksForNoAd) {
  // The two characters lack songs in different ways: "default-bf" has an empty list and "silent"
  // has no songIds entry. The first goes through the grant on entry and the second through the ad
  // request.
  auto config = CharacterConfig::FromJson(nlohmann::json::parse(R"({"characters": [
      {"characterID": "default-bf", "songIds": []}, {"characterID": "silent"}]})"));
  ASSERT_TRUE(config);
  GameConstants::UNLOCKCID = "default-bf";
  StartAds();
  // Registers "CharacterSelect" again over the one from SetUp. The configuration is replaced right
  // after Build, so the items come from this JSON. The lambda holds its own copy because it runs
  // later, when the scene loads.
  engine::SceneRegistry::Register("CharacterSelect", [config] {
    CharacterSelectScene::Build();
    engine::FindObjectOfType<ListCharacterController>()->config = config;
  });
  EnterScene();
  EXPECT_TRUE(app.logs().Contains("Character default-bf has no song"));
  EXPECT_FALSE(Store().HasKey("unlock_char_default-bf"));
  CharacterItemUI* silent = Item("silent");
  ASSERT_NE(silent, nullptr);
  silent->UnlockCharacter();
  // Checked before any frame has run, so the refusal must come from the call itself and not from
  // an ad callback.
  EXPECT_TRUE(TextShown(std::string(CharacterItemUI::kErrorToast)));
  app.RunFrames(10);
  EXPECT_TRUE(Locked(*silent));
  EXPECT_FALSE(app.logs().Contains("No RewardedVideo available")) << "no ad was asked for";
}

// Records the play state's character index when the object it sits on is
// shown.
class IndexOnShow : public engine::Component {
  ENGINE_COMPONENT(IndexOnShow)

 public:
  // -1 means that the object was never shown. 0 would not do, as it is a real character index and
  // the value the test expects.
  int seen = -1;
  // Runs at the moment the object becomes active, so it catches the index as it is then and not as
  // it ends up later. Without a play state the old value stays.
  void OnEnable() override {
    if (LevelController* level = LevelController::ins.get()) seen = level->currentCharacterIndex;
  }
};

// Follows one character with two songs through the ad and on to its detail panel. The ad must
// store the key for song1 alone, and the click must store the index before the panel becomes
// active.
TEST_F(CharacterTestScene, AnAdOwnsOnlyTheFirstSongAndTheDetailSeesTheIndexFirst) {
  auto config = CharacterConfig::FromJson(nlohmann::json::parse(R"({"characters": [
      {"characterID": "duo", "songIds": ["song1", "song2"]}]})"));
  ASSERT_TRUE(config);
  GameConstants::UNLOCKCID = "";
  StartAds();
  engine::SceneRegistry::Register("CharacterSelect", [config] {
    CharacterSelectScene::Build();
    engine::FindObjectOfType<ListCharacterController>()->config = config;
  });
  EnterScene();
  CharacterItemUI* duo = Item("duo");
  ASSERT_TRUE(duo && Locked(*duo));
  EXPECT_EQ(duo->id, 0);

  // The icon keeps its width and takes the sprite's proportions.
  duo->data.characterIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(40, 20));
  // Applies the new sprite through the same call that fills an item. The texture is 40 by 20, so
  // the height must come out as half the width.
  duo->SetInfo(0, duo->data);
  EXPECT_FLOAT_EQ(duo->icon->gameObject()->rectTransform()->sizeDelta().y, duo->icon->gameObject()->rectTransform()->sizeDelta().x / 2);

  duo->UnlockCharacter();
  ASSERT_TRUE(app.RunUntil([&] { return Owned(*duo); }, 120));
  EXPECT_EQ(Store().GetInt("unlock_char_duo"), 1);
  EXPECT_EQ(Store().GetInt("unlock_song_CharacterTest_duo_song1"), 1);
  EXPECT_FALSE(Store().HasKey("unlock_song_CharacterTest_duo_song2")) << "only the first song";

  auto* detail = engine::FindObjectOfType<CharacterDetailUI>(true);
  ASSERT_NE(detail, nullptr);
  // Placed on the panel, because it is the panel's activation that has to find the index already
  // stored.
  auto* recorder = detail->panel->AddComponent<IndexOnShow>();
  // No character has index 7. If the panel were shown before the index was stored, the recorder
  // would see 7 instead of 0.
  level->currentCharacterIndex = 7;
  // Goes through the button's click event and not the method, so the wiring of the button is
  // covered too.
  duo->btnDetail->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(recorder->seen, 0) << "the index is stored before the panel shows";
}

// ids is the configured text and owned lists the characters that must come out of it. Characters
// missing from owned must have no key at all.
struct DefaultGrant {
  const char* name;
  const char* ids;
  std::vector<std::string> owned;
  bool withGameStatic = true;
};

class DefaultCharacters : public CharacterTestScene, public ::testing::WithParamInterface<DefaultGrant> {};

// The configured text is split at commas and each piece must match an id exactly. In "default-bf,
// default-op" the second piece begins with a space, matches nothing and leaves default-op locked.
TEST_P(DefaultCharacters, AreTheConfiguredIdsExactlyAsWritten) {
  const DefaultGrant& grant = GetParam();
  GameConstants::UNLOCKCID = grant.ids;
  if (!grant.withGameStatic) {
    // The scene is built as usual and then loses its GameStatic object at once, inside the
    // builder, before the loaded scene runs its frames. No character is granted then, though the
    // ids are valid.
    engine::SceneRegistry::Register("CharacterSelect", [] {
      CharacterSelectScene::Build();
      engine::DestroyImmediate(engine::Find("GameStatic"));
    });
  }
  EnterScene();
  for (const char* id : {"default-bf", "default-gf", "default-op", "rival-singer"}) {
    const bool owned = std::find(grant.owned.begin(), grant.owned.end(), id) != grant.owned.end();
    // Compared with the expected ownership in both directions, so a grant that is missing and one
    // too many both fail.
    EXPECT_EQ(Store().HasKey(std::string("unlock_char_") + id), owned) << id;
    EXPECT_EQ(Store().HasKey(std::string("unlock_song_CharacterTest_") + id + "_song1"), owned) << id;
  }
  // The list is built either way, each item named after its character.
  for (const char* id : {"default-bf", "default-gf", "default-op", "rival-singer"}) {
    engine::GameObject* item = engine::Find(std::string("Canvas/Characters/") + id);
    ASSERT_NE(item, nullptr) << id;
    EXPECT_EQ(item->GetComponent<CharacterItemUI>()->data.characterID, id);
  }
  // The lookup by path must find the detail button of an owned item and must come back null for a
  // locked one.
  const bool bfOwned = std::find(grant.owned.begin(), grant.owned.end(), "default-bf") != grant.owned.end();
  EXPECT_EQ(engine::Find("Canvas/Characters/default-bf/Detail") != nullptr, bfOwned)
      << "scripts reach an owned item's detail button";
}

// Only the text before the first comma is granted in the "ASpaceAfterTheComma" row, and
// "OtherLetterCase" grants nothing because the comparison respects case. "Twice" shows that a
// repeated id does no harm.
INSTANTIATE_TEST_SUITE_P(
    Ids, DefaultCharacters,
    ::testing::Values(DefaultGrant{"Twice", "default-bf,default-bf", {"default-bf"}},
                      DefaultGrant{"ASpaceAfterTheComma", "default-bf, default-op", {"default-bf"}},
                      DefaultGrant{"OtherLetterCase", "DEFAULT-GF", {}},
                      DefaultGrant{"ATrailingComma", "default-bf,", {"default-bf"}},
                      DefaultGrant{"NoGameStatic", "default-bf,default-op", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTestScene, BackLeavesEventModeForModeSelectWhateverTheMode) {
  EnterScene();
  // Set after entering, because entering the scene itself sets the mode to CharacterTest.
  level->SetGameMode(GameMode::EventMode);
  level->eventId = "week-event";
  level->currentWeek = 3;
  engine::FindObjectOfType<SelectCharacterController>()->OnBackButtonClick();
  // Leaving event mode resets three things together: the mode goes to StoryMode, the event id is
  // cleared and the week returns from 3 to 0. They are checked at once, before the scene change
  // has finished.
  EXPECT_EQ(level->gameMode, GameMode::StoryMode);
  EXPECT_EQ(level->eventId, "");
  EXPECT_EQ(level->currentWeek, 0);
  EXPECT_TRUE(RunUntilActive("ModeSelect2"));
}

}  // namespace
