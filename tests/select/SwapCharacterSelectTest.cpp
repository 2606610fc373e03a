// The play-as-opponent toggle: free songs, the one-ad unlock kept for every
// mode, failed and skipped ads, and the reset on every fill.
#include <gtest/gtest.h>

#include "SongCellFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "select/SwapCharacterSelect.h"

using namespace select_test;
using play_state_test::Store;

namespace {

// Drives the character toggle of a song cell and checks its flag, selection marks, lock, stored
// unlock and logged event together. A test sets the ad behaviour first, then starts the ads, opens
// the screen and fills the cell with Show; only after that does it call the toggle. The two
// refusal tests share one helper, so they differ just in the ad setup and the toast they expect.
// The unlock is stored under a key that holds the song id, so it outlasts a refill, while the
// selected character does not.
class SwapSelector : public SongCellWorld {
 protected:
  SwapCharacterSelect& Swap() { return *cell->swapCharacterSelect; }
  bool Char2Selected() { return Swap().isSwapCharacter && Active(Swap().gSelect2) && !Active(Swap().gSelect1); }
  bool Char1Selected() { return !Swap().isSwapCharacter && Active(Swap().gSelect1) && !Active(Swap().gSelect2); }
  // Ad behaviour must be set before this call, since the helper starts the ads itself. If the
  // toast never comes, the ASSERT ends only this helper and its state checks are skipped.
  void ExpectRefusedSwap(const std::string& toast) {
    StartAds();
    Open();
    Show(built, true);
    Swap().SelectChar2();
    ASSERT_TRUE(app.RunUntil([&] { return TextShown(toast); }, 60));
    // Further frames after the toast give a late reward time to show, so the checks do not pass
    // just by being early.
    app.RunFrames(5);
    EXPECT_TRUE(Char1Selected());
    EXPECT_TRUE(Active(Swap().gLockChar2));
    EXPECT_EQ(Store().GetInt("IsUnlockChar2song1"), 0);
    EXPECT_EQ(Count(DesignEvents(), "SwapCharacter:Unlock:song1"), 0);
  }
};

TEST_F(SwapSelector, FreeSongsSwapAtOnceWithoutAnAd) {
  NoAds();
  StartAds();
  Open();
  EXPECT_EQ(SwapCharacterSelect::defaultUnlockSongIds, (std::vector<std::string>{"tutorial", "warmup"}));
  for (const char* id : {"tutorial", "warmup"}) {
    SCOPED_TRACE(id);
    auto song = play_state_test::MakeSong(id, 0);
    Show(song, true);
    EXPECT_FALSE(Active(Swap().gLockChar2));
    Swap().SwapCharacter();
    EXPECT_TRUE(Char2Selected());
  }
  Show(built, true);
  EXPECT_TRUE(Active(Swap().gLockChar2)) << "song1 needs its ad";
  // At 0 the same song loses its lock on the next fill, with no unlock stored for it.
  GameConstants::ISLKSWCH = 0;
  Show(built, true);
  EXPECT_FALSE(Active(Swap().gLockChar2));
  Swap().SelectChar2();
  EXPECT_TRUE(Char2Selected());
  EXPECT_FALSE(app.logs().Contains("No RewardedVideo available")) << "no ad was asked for";
}

TEST_F(SwapSelector, OneRewardedAdUnlocksTheSongForEveryMode) {
  StartAds();
  Open();
  Show(built, true);
  Swap().SelectChar2();
  EXPECT_TRUE(Char1Selected()) << "nothing changes before the reward";
  ASSERT_TRUE(app.RunUntil([&] { return Swap().isSwapCharacter; }, 60));
  EXPECT_TRUE(Char2Selected());
  EXPECT_FALSE(Active(Swap().gLockChar2));
  EXPECT_EQ(Store().GetInt("IsUnlockChar2song1"), 1);
  EXPECT_EQ(Count(DesignEvents(), "SwapCharacter:Unlock:song1"), 1);

  // The mode changes but the store does not, so the value 1 saved above must still open character
  // 2.
  cell->gameMode = GameMode::SkipstoneFreePlay;
  Show(built, true);
  EXPECT_TRUE(Char1Selected()) << "a fill always starts on character 1";
  Swap().SwapCharacter();
  EXPECT_TRUE(Char2Selected()) << "the unlock has no mode";
  Swap().SwapCharacter();
  EXPECT_TRUE(Char1Selected());
}

// Each case in a world of its own: the ads manager keeps what it loaded.
TEST_F(SwapSelector, WithNoAdCharacterOneAndTheLockStay) {
  NoAds();
  ExpectRefusedSwap("No ads! Please try again later!");
}

TEST_F(SwapSelector, ASkippedAdKeepsCharacterOneAndTheLock) {
  engine::LocalAdBehaviour closedEarly;
  closedEarly.closeEarly = true;
  ads->Configure(engine::AdKind::Rewarded, closedEarly);
  ExpectRefusedSwap("You skip ads! Finish ads to unlock character!");
}

TEST_F(SwapSelector, InitTakesTheSongsIconsAndKeepsAPictureTheSongLacks) {
  GameConstants::ISLKSWCH = 0;
  StartAds();
  Open();
  // A 10 x 20 picture must give a height of twice the width, which a fixed square size would fail.
  auto mine = engine::Sprite::Create(std::make_shared<engine::Texture2D>(10, 20));
  auto theirs = engine::Sprite::Create(std::make_shared<engine::Texture2D>(10, 10));
  built->myCharacterIcon = mine;
  built->opCharacterIcon = theirs;
  Show(built, true);
  Swap().SelectChar2();
  EXPECT_EQ(Swap().char1Image->sprite, mine);
  EXPECT_EQ(Swap().char2Image->sprite, theirs);
  const float width = Swap().char1Image->rectTransform()->sizeDelta().x;
  EXPECT_FLOAT_EQ(Swap().char1Image->rectTransform()->sizeDelta().y, width * 2) << "height follows the picture";

  // The sprites of the previous fill stay, yet the selection still returns to character 1.
  Show(plain, true);  // no icons
  EXPECT_EQ(Swap().char1Image->sprite, mine);
  EXPECT_EQ(Swap().char2Image->sprite, theirs);
  EXPECT_TRUE(Char1Selected());
}

}  // namespace
