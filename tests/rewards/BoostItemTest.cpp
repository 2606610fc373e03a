// The song lists' boost buttons: their factor texts, which hide by mode and
// remote setting, the in-use mark at start, a watched, repeated, failed or
// skipped ad, and a boost type outside the five.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "ads/AdsFixture.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/GameplayModifiers.h"
#include "engine/services/Analytics.h"
#include "engine/services/LocalAnalytics.h"
#include "rewards/boosts/BoostItem.h"
#include "rewards/boosts/BoostItemRow.h"

namespace {

using ads_test::AdsWorld;
using ads_test::DesignCount;
using engine::AdKind;

// Builds the row of boost buttons, presses them and lets a local ad provider play the ads out. Row
// sets the game mode and replaces the row, because the buttons settle their visibility and mark
// when they start; Click then invokes a button and runs long enough for the ad to end. The results
// are read from the flags in GameplayModifiers, the InUse mark and the count of design events.
// Those flags are static, so the destructor clears them for the next test. Derived fixtures pass
// in ad behaviour that fails or closes early.
class BoostItemTest : public ::testing::Test {
 protected:
  // The function goes to the world's constructor, so a derived fixture can set the ad behaviour
  // before the level or a row exists.
  explicit BoostItemTest(std::function<void(engine::LocalAdsProvider&)> configure = [](engine::LocalAdsProvider&) {})
      : world_(configure) {
    level_ = engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("Play state")->AddComponent<LevelController>(); });
    auto song = std::make_shared<Song>();
    song->id = "12";
    level_->listSong.push_back(song);
    // This is the place in listSong, not the song's id; the id \"12\" is what the event names end
    // in, as in BoostItem:SpeedUp:12.
    level_->currentSongId = 0;
  }
  ~BoostItemTest() override { GameplayModifiers::ClearAll(); }

  // A fresh row in `mode`, started.
  engine::Transform* Row(GameMode mode = GameMode::FreePlay) {
    // Must be set before the row is built, because the buttons read the mode when they start.
    level_->gameMode = mode;
    // Destroyed at once and not at the end of the frame, so the old row's buttons are gone before
    // the new ones start.
    if (row_) engine::DestroyImmediate(row_);
    row_ = BoostItemRow::Build(engine::NewCanvas("Canvas")->transform(), {0, 0});
    world_.app.RunFrame();
    return row_->transform();
  }
  // Gives null when the row has no such child. InUse and Click use the result unchecked, so the
  // name they get must be one of the row's buttons.
  static engine::GameObject* Button(engine::Transform* row, const char* name) {
    engine::Transform* child = row->Find(name);
    return child ? child->gameObject() : nullptr;
  }
  static bool InUse(engine::Transform* row, const char* name) {
    return Button(row, name)->transform()->Find("InUse")->gameObject()->activeSelf();
  }
  void Click(engine::Transform* row, const char* name) {
    Button(row, name)->GetComponent<engine::Button>()->onClick.Invoke();
    world_.app.RunFor(8);  // the local ad plays out
  }

  AdsWorld world_;
  LevelController* level_ = nullptr;
  engine::GameObject* row_ = nullptr;
};

TEST_F(BoostItemTest, TheFactorsReadInTheirShortestForm) {
  engine::Transform* row = Row();
  EXPECT_EQ(Button(row, "Health")->transform()->Find("Info")->GetComponent<engine::Text>()->text, "x2");
  EXPECT_EQ(Button(row, "SpeedDown")->transform()->Find("Info")->GetComponent<engine::Text>()->text, "x0.8");
  EXPECT_EQ(Button(row, "SpeedUp")->transform()->Find("Info")->GetComponent<engine::Text>()->text, "x2");
  // Ghost tap has no factor, so its button has no Info label at all.
  EXPECT_EQ(Button(row, "GhostTap")->transform()->Find("Info"), nullptr);
}

TEST_F(BoostItemTest, ButtonsHideInTheModesAndSettingsThatLackTheirBoost) {
  struct Case {
    const char* name;
    GameMode mode;
    // Counts in Challenge mode: challenging a shooting game hides the same button as playing one,
    // although the mode itself is Challenge.
    GameMode challenged;
    const char* olsbt;  // nullptr: absent
    bool ghostTap, luckyStar;
  };
  // Ghost tap depends on the mode alone, while the lucky star also depends on OLSBT. The value 0
  // hides the star, but abc, which is no number, leaves it shown just as an absent setting does.
  const Case cases[] = {
      {"free play", GameMode::FreePlay, GameMode::FreePlay, nullptr, true, true},
      {"skipstone", GameMode::SkipstoneFreePlay, GameMode::FreePlay, nullptr, false, false},
      {"shooting", GameMode::FreePlayShottingGame, GameMode::FreePlay, nullptr, false, true},
      {"shooting challenge", GameMode::Challenge, GameMode::FreePlayShottingGame, nullptr, false, true},
      {"OLSBT 0", GameMode::FreePlay, GameMode::FreePlay, "0", true, false},
      {"OLSBT abc", GameMode::FreePlay, GameMode::FreePlay, "abc", true, true},
  };
  for (const Case& c : cases) {
    // The switch comes from the analytics service's values, which replace
    // whatever the cache held once they are ready.
    std::ofstream(world_.app.dataFolder() / "remote_config.json")
        << (c.olsbt ? "{\"OLSBT\": \"" + std::string(c.olsbt) + "\"}" : std::string("{}"));
    // The stream above is a temporary, so the file is flushed and closed before this reads it. The
    // cast is to a reference and throws if another analytics service is installed.
    dynamic_cast<engine::LocalAnalytics&>(engine::Analytics::Get()).RefreshRemoteConfigs();
    // Gives the refreshed values a frame to become ready before the new row reads the setting.
    world_.app.RunFrame();
    level_->gameModeChallenge = c.challenged;
    engine::Transform* row = Row(c.mode);
    EXPECT_EQ(Button(row, "GhostTap")->activeSelf(), c.ghostTap) << c.name;
    EXPECT_EQ(Button(row, "LuckyStar")->activeSelf(), c.luckyStar) << c.name;
    EXPECT_TRUE(Button(row, "Health")->activeSelf()) << c.name;
  }
}

TEST_F(BoostItemTest, TheMarkFollowsTheFlagAtStart) {
  // Set before the row exists, since the mark is taken from the flag when the button starts.
  GameplayModifiers::isSpeedDown = true;
  engine::Transform* row = Row();
  EXPECT_TRUE(InUse(row, "SpeedDown"));
  EXPECT_FALSE(InUse(row, "Health"));
}

TEST_F(BoostItemTest, AWatchedAdSwitchesTheBoostOnEachTime) {
  engine::Transform* row = Row();
  Click(row, "SpeedUp");
  EXPECT_TRUE(GameplayModifiers::isSpeedUp);
  EXPECT_TRUE(InUse(row, "SpeedUp"));
  EXPECT_EQ(DesignCount("BoostItem:SpeedUp:12"), 1);
  // A second press is no toggle: the flag stays on, and the watched ad counts as another event.
  Click(row, "SpeedUp");
  EXPECT_TRUE(GameplayModifiers::isSpeedUp);
  EXPECT_EQ(DesignCount("BoostItem:SpeedUp:12"), 2);
  EXPECT_FALSE(GameplayModifiers::isHealthBoost);
}

TEST_F(BoostItemTest, ATypeOutsideTheFiveOnlyListensToClicks) {
  engine::GameObject* button = engine::NewButton("Odd", engine::NewCanvas("Canvas")->transform(), {90, 50}, {0, 0},
                                                 {1, 1, 1, 1}, "?", 20)->gameObject();
  auto* item = button->AddComponent<BoostItem>();
  // No enumerator has the value 9. It is set before the first frame, so the item already has it
  // when it starts.
  item->boostType = static_cast<BoostType>(9);
  auto* info = engine::NewLabel("Info", button->transform(), {60, 20}, {0, 0}, "as built", 16);
  item->txtInfo = info;
  world_.app.RunFrame();
  // The start leaves the label alone, because there is no factor to write for this type.
  EXPECT_EQ(info->text, "as built");
  button->GetComponent<engine::Button>()->onClick.Invoke();
  world_.app.RunFor(8);
  EXPECT_FALSE(GameplayModifiers::isHealthBoost || GameplayModifiers::isSpeedDown || GameplayModifiers::isSpeedUp ||
               GameplayModifiers::isGhostTap || GameplayModifiers::isLuckyStarBoost);
}

class FailedBoostAdTest : public BoostItemTest {
 protected:
  FailedBoostAdTest()
      : BoostItemTest([](engine::LocalAdsProvider& ads) {
          // All three kinds fail, so whichever of them the boost asks for, no reward can come from
          // it.
          for (const AdKind kind : {AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::Interstitial})
            ads.Configure(kind, AdsWorld::Failing());
        }) {}
};

// The rewarded ad is closed before its reward.
class SkippedBoostAdTest : public BoostItemTest {
 protected:
  SkippedBoostAdTest()
      : BoostItemTest([](engine::LocalAdsProvider& ads) {
          engine::LocalAdBehaviour early;
          early.closeEarly = true;
          ads.Configure(AdKind::Rewarded, early);
        }) {}
};

TEST_F(SkippedBoostAdTest, ASkippedAdChangesNoFlagAndHidesTheMark) {
  for (const bool on : {false, true}) {
    GameplayModifiers::isGhostTap = on;
    engine::Transform* row = Row();
    EXPECT_EQ(InUse(row, "GhostTap"), on);
    Click(row, "GhostTap");
    EXPECT_EQ(GameplayModifiers::isGhostTap, on);
    // The mark and the flag part here: a boost that was on stays on while its mark is hidden. A
    // new row takes the mark from the flag again.
    EXPECT_FALSE(InUse(row, "GhostTap")) << "also on a boost that is on";
    EXPECT_EQ(DesignCount("BoostItem:GhostTap:12"), 0);
  }
}

TEST_F(FailedBoostAdTest, AFailedAdChangesNoFlagAndHidesTheMark) {
  for (const bool on : {false, true}) {
    GameplayModifiers::isHealthBoost = on;
    engine::Transform* row = Row();
    EXPECT_EQ(InUse(row, "Health"), on);
    Click(row, "Health");
    EXPECT_EQ(GameplayModifiers::isHealthBoost, on);
    EXPECT_FALSE(InUse(row, "Health")) << "also on a boost that is on";
    // The event belongs to a granted boost, so a failed ad leaves the count at 0.
    EXPECT_EQ(DesignCount("BoostItem:Health:12"), 0);
  }
}

}  // namespace
