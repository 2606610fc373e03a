// Reward application: which items each reward picks, the keys it stores,
// the popup entries it queues, the routing of background and music rewards,
// and the popup that shows the entries one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/GameConstants.h"
#include "rewards/RewardFixture.h"

using namespace reward_test;

namespace {

// Two of the five fixture heroes are left out: "default-bf" and "hero-star", which is marked as
// not unlockable by ads. Neither may come from a random pick.
const std::set<std::string> kEligibleHeroes{"UnlockCharacterhero-azure", "UnlockCharacterhero-lime",
                                            "UnlockCharacterhero-crimson"};

// Drops order and repeats, for grants whose order is random. Where order or a double grant
// matters, the tests compare the vectors instead.
std::set<std::string> AsSet(const std::vector<std::string>& keys) { return {keys.begin(), keys.end()}; }

}  // namespace

TEST(RewardSystem, RandomHeroesAreDistinctEligibleAndQueuedWithTheFirstShown) {
  RewardWorld w;
  w.Grant({Reward(RewardType::UNLOCK_CHARACTER_BF, 2, "")});
  const auto keys = w.Unlocked();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_NE(keys[0], keys[1]);
  for (const auto& key : keys) EXPECT_TRUE(kEligibleHeroes.count(key)) << key;
  // "UnlockCharacter" has 15 letters, so `substr(15)` turns "UnlockCharacterhero-azure" into
  // "hero-azure". This works for heroes only, whose keys have no role prefix such as "GF-".
  for (const auto& key : keys) EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("", key.substr(15)));
  // Two entries: the first on screen, one waiting.
  ASSERT_EQ(w.system->pendingPopups.size(), 1u);
  EXPECT_TRUE(w.popup->gameObject()->activeSelf());
  // Popups follow the order of the stored keys: the first key is on screen, the second waits.
  EXPECT_EQ(w.popup->rewardIcon->sprite, w.icons[keys[0].substr(15)]);
  EXPECT_EQ(w.system->pendingPopups[0].icon, w.icons[keys[1].substr(15)]);

  RewardWorld all;
  // Asks for 5 where 3 are eligible: all three are granted, one is shown and two wait.
  all.Grant({Reward(RewardType::UNLOCK_CHARACTER_BF, 5, "")});
  EXPECT_EQ(AsSet(all.Unlocked()), kEligibleHeroes);
  EXPECT_EQ(all.system->pendingPopups.size(), 2u);
}

TEST(RewardSystem, NamedAndCountedGrants) {
  struct Row {
    RewardType type;
    int num;
    std::optional<std::string> special;
    std::vector<std::string> keys;
  };
  // With an empty name the count decides: 0 gives nothing, and a count above the supply gives what
  // there is, so 9 notes yield two. With a name that is found the count is ignored: 0 and 3 both
  // grant that one item. Free play and random mode rewards store no key here, even when a song is
  // named.
  const Row rows[] = {
      {RewardType::UNLOCK_CHARACTER_BF, 0, "", {}},
      {RewardType::UNLOCK_CHARACTER_BF, 0, "hero-lime", {"UnlockCharacterhero-lime"}},
      {RewardType::UNLOCK_CHARACTER_BF, 0, "nobody", {}},
      // Never random, yet granted when named.
      {RewardType::UNLOCK_CHARACTER_BF, 3, "default-bf", {"UnlockCharacterdefault-bf"}},
      {RewardType::UNLOCK_CHARACTER_BF, 1, "hero-star", {"UnlockCharacterhero-star"}},
      {RewardType::UNLOCK_CHARACTER_GF, 5, "", {"GF-UnlockCharactercompanion-azure"}},
      {RewardType::UNLOCK_CHARACTER_OP, 5, "", {"OP-UnlockCharacteropponent-azure"}},
      {RewardType::UNLOCK_NOTE, 9, "", {"NOTE-UnlockCharacterneon", "NOTE-UnlockCharacterember"}},
      {RewardType::UNLOCK_NOTE, 1, "event-star", {"NOTE-UnlockCharacterevent-star"}},
      {RewardType::UNLOCK_SONG_FREE_PLAY, 3, "", {}},
      {RewardType::UNLOCK_SONG_RANDOM_MODE, 3, "song1", {}},
  };
  for (const Row& row : rows) {
    RewardWorld w;
    w.Grant({Reward(row.type, row.num, row.special)});
    EXPECT_EQ(AsSet(w.Unlocked()), AsSet(row.keys)) << static_cast<int>(row.type) << " " << row.special.value_or("-");
    // The popup opens only if something was granted.
    EXPECT_EQ(w.popup->gameObject()->activeSelf(), !row.keys.empty());
  }
}

TEST(RewardSystem, ANamedItemAlreadyUnlockedIsStoredAndQueuedAgain) {
  RewardWorld w;
  // The hero is already unlocked before the grant. A random pick would skip it, a named one does
  // not.
  PlayerDataPrefs::SetCharacterUnlocked("", "hero-lime", 5);
  w.Grant({Reward(RewardType::UNLOCK_CHARACTER_BF, 1, "hero-lime"), Reward(RewardType::UNLOCK_CHARACTER_BF, 1, "hero-lime")});
  // Compared as vectors, because a set would hide the repeated key.
  EXPECT_EQ(w.Unlocked(), (std::vector<std::string>{"UnlockCharacterhero-lime", "UnlockCharacterhero-lime"}));
  EXPECT_EQ(w.system->pendingPopups.size(), 1u);  // one shown, one waiting
}

TEST(RewardSystem, LaterRandomGrantsOfOneListNeverPickWhatEarlierOnesUnlocked) {
  RewardWorld w;
  // Two rewards of one each, not one reward of two: the second pick has to see what the first has
  // just stored.
  w.Grant({Reward(RewardType::UNLOCK_NOTE, 1, ""), Reward(RewardType::UNLOCK_NOTE, 1, "")});
  EXPECT_EQ(AsSet(w.Unlocked()), (std::set<std::string>{"NOTE-UnlockCharacterneon", "NOTE-UnlockCharacterember"}));

  RewardWorld one;
  PlayerDataPrefs::SetCharacterUnlocked("NOTE-", "neon", 1);
  // With "neon" already saved, the first reward takes "ember" and the second finds nothing left,
  // which gives one key and no waiting entry.
  one.Grant({Reward(RewardType::UNLOCK_NOTE, 1, ""), Reward(RewardType::UNLOCK_NOTE, 1, "")});
  EXPECT_EQ(one.Unlocked(), (std::vector<std::string>{"NOTE-UnlockCharacterember"}));
  EXPECT_TRUE(one.system->pendingPopups.empty());
}

TEST(RewardSystem, SongGrantsFollowTheirFilters) {
  // Random music may take a song without a background; a name that finds
  // nothing, or a reward made in code (no name at all), only marked songs.
  RewardWorld random;
  // Set after the world is built and before the grant, which is when the switch is read.
  GameConstants::CUSTOM_MAP_OR_SONG_ENABLE = GameConstants::CUSTOM_MAP_AND_SONG_ENABLE;
  random.Grant({Reward(RewardType::UNLOCK_MUSIC_SONG, 9, "")});
  // Asking for 9 returns every eligible song: "song3" is missing because it is not in the build,
  // while "song2" and the default song may be taken.
  EXPECT_EQ(AsSet(random.Unlocked()), (std::set<std::string>{"SONG-UnlockCharactersong1", "SONG-UnlockCharactersong2",
                                                             "SONG-UnlockCharacterdefault-song"}));
  // The second reward comes from the constructor, which leaves the special id without a value.
  // Both cases lose "song2", the one without a background.
  for (std::shared_ptr<RewardData> reward :
       {Reward(RewardType::UNLOCK_MUSIC_SONG, 9, "nothing"), std::make_shared<RewardData>("r", RewardType::UNLOCK_MUSIC_SONG, 9)}) {
    RewardWorld w;
    GameConstants::CUSTOM_MAP_OR_SONG_ENABLE = GameConstants::CUSTOM_MAP_AND_SONG_ENABLE;
    w.Grant({reward});
    EXPECT_EQ(AsSet(w.Unlocked()),
              (std::set<std::string>{"SONG-UnlockCharactersong1", "SONG-UnlockCharacterdefault-song"}));
  }
  // Backgrounds: only marked songs, never a "default-" one, on the random
  // and the fallback path alike; the song outside the build never.
  for (std::optional<std::string> special : std::vector<std::optional<std::string>>{"", "nothing", std::nullopt}) {
    RewardWorld w;
    w.Grant({Reward(RewardType::UNLOCK_BACKGROUND, 9, special)});
    // Of four songs one remains: "song2" is not marked, "song3" is not in the build and
    // "default-song" is ruled out by its id.
    EXPECT_EQ(w.Unlocked(), (std::vector<std::string>{"MAP-UnlockCharactersong1"}));
  }
  RewardWorld named;
  named.Grant({Reward(RewardType::UNLOCK_BACKGROUND, 1, "song1")});
  EXPECT_EQ(named.popup->rewardText->text, "You are unlocked the background of song: Song One");
  // A background is announced by text, so the icon's container is hidden.
  EXPECT_FALSE(named.popup->container->activeSelf());
  RewardWorld outside;
  outside.Grant({Reward(RewardType::UNLOCK_BACKGROUND, 1, "song3"), Reward(RewardType::UNLOCK_MUSIC_SONG, 1, "song3")});
  // Only "song3" is barred. Other keys are left open, since a name that finds nothing falls back
  // to a pick among the marked songs.
  for (const auto& key : outside.Unlocked()) EXPECT_EQ(key.find("song3"), std::string::npos);
}

TEST(RewardSystem, TheRemoteSwitchRoutesBackgroundAndMusicRewards) {
  struct Row {
    int route;
    std::vector<std::string> keys;  // background reward, then music reward
  };
  // Route 1 keeps each reward as it is, 2 turns both into backgrounds, 3 turns both into music.
  // Other values, here 0 and 7, grant nothing.
  const Row rows[] = {
      {1, {"MAP-UnlockCharactersong1", "SONG-UnlockCharactersong1"}},
      {2, {"MAP-UnlockCharactersong1", "MAP-UnlockCharactersong1"}},
      {3, {"SONG-UnlockCharactersong1", "SONG-UnlockCharactersong1"}},
      {0, {}},
      {7, {}},
  };
  for (const Row& row : rows) {
    RewardWorld w;
    GameConstants::CUSTOM_MAP_OR_SONG_ENABLE = row.route;
    w.Grant({Reward(RewardType::UNLOCK_BACKGROUND, 1, "song1"), Reward(RewardType::UNLOCK_MUSIC_SONG, 1, "song1")});
    EXPECT_EQ(w.Unlocked(), row.keys) << row.route;
    if (row.route == 3) {
      EXPECT_EQ(w.popup->rewardText->text, "You are unlocked the custom music of song: Song One");
      ASSERT_EQ(w.system->pendingPopups.size(), 1u);
      // The first entry is already on screen, so index 0 of the queue is the second reward, the
      // music one.
      EXPECT_EQ(w.system->pendingPopups[0].rewardType, RewardType::UNLOCK_MUSIC_SONG);
    }
  }
  RewardWorld kept;
  GameConstants::CUSTOM_MAP_OR_SONG_ENABLE = 3;
  // The note goes first and takes the screen, which leaves the rerouted background reward in the
  // queue where its type can be read.
  kept.Grant({Reward(RewardType::UNLOCK_NOTE, 1, "neon"), Reward(RewardType::UNLOCK_BACKGROUND, 1, "song1")});
  ASSERT_EQ(kept.system->pendingPopups.size(), 1u);
  // Rerouting changes the stored key and the text but not the type of the entry: it still says
  // background, although its text speaks of custom music.
  EXPECT_EQ(kept.system->pendingPopups[0].rewardType, RewardType::UNLOCK_BACKGROUND);
  kept.popup->Hide();
  EXPECT_EQ(kept.popup->rewardText->text, "You are unlocked the custom music of song: Song One");
}

TEST(RewardSystem, AListThatGrantsNothingDropsTheWaitingEntriesAndShowsNothingNew) {
  RewardWorld w;
  w.Grant({Reward(RewardType::UNLOCK_CHARACTER_BF, 3, "")});
  ASSERT_EQ(w.system->pendingPopups.size(), 2u);
  // Kept for comparison: the second list must not replace what is on screen.
  const auto shown = w.popup->rewardIcon->sprite;
  w.Grant({Reward(RewardType::UNLOCK_SONG_FREE_PLAY, 1, ""), Reward(RewardType::UNLOCK_SONG_TWO_JIVER, 1, "")});
  EXPECT_TRUE(w.Unlocked().empty());
  // Each list starts with an empty queue, so the two heroes still waiting are never shown. Their
  // unlocks were stored by the first grant.
  EXPECT_TRUE(w.system->pendingPopups.empty());
  EXPECT_TRUE(w.popup->gameObject()->activeSelf());
  EXPECT_EQ(w.popup->rewardIcon->sprite, shown);
  w.popup->Hide();
  // With the queue empty, Hide has no next entry to show and closes the popup.
  EXPECT_FALSE(w.popup->gameObject()->activeSelf());
}

TEST(RewardSystem, AMissingCollectionSkipsItsRewardAndTheRestApplies) {
  RewardWorld w;
  // Both sources are taken away after the reward system has started, so the grant itself must cope
  // with a null collection and a missing file.
  w.selected->heroes = nullptr;
  w.RemoveNotes();
  w.Grant({Reward(RewardType::UNLOCK_CHARACTER_BF, 1, "hero-lime"), Reward(RewardType::UNLOCK_NOTE, 1, "neon"),
           Reward(RewardType::UNLOCK_CHARACTER_GF, 1, "companion-azure")});
  EXPECT_EQ(w.Unlocked(), (std::vector<std::string>{"GF-UnlockCharactercompanion-azure"}));
  // The log counts the rewards received, not those granted: 3 came in and one was applied.
  EXPECT_TRUE(w.app.logs().Contains("RewardSystem: received 3 rewards"));
}

TEST(RewardReceivedPopup, ShowsEachEntryInTurnAsIconOrText) {
  RewardWorld w;
  // The order is chosen to cover icon to icon, icon to text and text back to icon.
  w.Grant({Reward(RewardType::UNLOCK_CHARACTER_BF, 1, "hero-lime"), Reward(RewardType::UNLOCK_NOTE, 1, "neon"),
           Reward(RewardType::UNLOCK_BACKGROUND, 1, "song1"), Reward(RewardType::UNLOCK_CHARACTER_OP, 1, "opponent-azure")});
  EXPECT_EQ(w.popup->rewardIcon->sprite, w.icons["hero-lime"]);
  EXPECT_TRUE(w.popup->container->activeSelf());
  EXPECT_EQ(w.popup->rewardText->text, "");
  // Hide moves on to the next entry while one is waiting, so the popup stays active until the
  // fourth call.
  w.popup->Hide();
  EXPECT_TRUE(w.popup->gameObject()->activeSelf());
  EXPECT_NE(w.popup->rewardIcon->sprite, w.icons["hero-lime"]);  // the theme's icon from the fixture list
  w.popup->Hide();
  EXPECT_FALSE(w.popup->container->activeSelf());
  EXPECT_EQ(w.popup->rewardText->text, "You are unlocked the background of song: Song One");
  w.popup->Hide();  // an icon after a text: the text is emptied
  EXPECT_TRUE(w.popup->container->activeSelf());
  EXPECT_EQ(w.popup->rewardText->text, "");
  EXPECT_EQ(w.popup->rewardIcon->sprite, w.icons["opponent-azure"]);
  w.popup->Hide();
  EXPECT_FALSE(w.popup->gameObject()->activeSelf());
}

TEST(RewardReceivedPopup, FitsTheIconHeightToItsProportions) {
  RewardWorld w;
  auto* rect = w.popup->rewardIcon->gameObject()->rectTransform();
  // The height of 40 fits neither picture, so a change or the lack of one is visible.
  rect->set_sizeDelta({300, 40});
  w.popup->ShowRewardPopup(std::shared_ptr<engine::Sprite>());
  // Without a sprite there are no proportions to follow, and the height stays.
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 40);
  w.popup->ShowRewardPopup(Picture(200, 100));
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 300);
  // The width is kept and the height follows the picture: 300 * 100 / 200 = 150.
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 150);
}

TEST(RewardReceivedPopup, HideWithoutARewardSystemOnlyCloses) {
  engine::testing::HeadlessEngine app;
  auto* popup = engine::GameObject::NewUI("Popup")->AddComponent<RewardReceivedPopup>();
  // The test means something only without a live reward system; with one, Hide could bring up a
  // waiting entry instead of closing. It also requires that worlds of earlier tests left no
  // pointer behind.
  ASSERT_FALSE(RewardSystem::ins);
  popup->Hide();
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}
