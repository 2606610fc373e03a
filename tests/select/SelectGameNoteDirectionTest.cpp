// The note-direction chooser: hidden without a note-up chart, the per-mode
// unlock keys, the remote switch, and the ads that fail or are skipped.
#include <gtest/gtest.h>

#include "SongCellFixture.h"
#include "select/SelectGameNoteDirection.h"
#include "ui/TabHeader.h"

using namespace select_test;
using play_state_test::Store;

namespace {

// Fills one song cell with different songs and presses its note-direction chooser under different
// ad behaviours. The order matters: switches and the ad provider are set first, then StartAds
// preloads, Open finds the cell and Show fills it. OnNoteUp and OnNoteDown compare the direction
// and both tabs, so a half-made change matches neither.
class NoteDirectionChooser : public SongCellWorld {
 protected:
  SelectGameNoteDirection& Chooser() { return *cell->selectGameNoteDirection; }
  bool OnNoteUp() {
    return Chooser().noteDirection == NoteDirection::DOWN_TO_UP && Chooser().tabNoteUp->active &&
           !Chooser().tabNoteDown->active;
  }
  bool OnNoteDown() {
    return Chooser().noteDirection == NoteDirection::UP_TO_DOWN && Chooser().tabNoteDown->active &&
           !Chooser().tabNoteUp->active;
  }
  // The caller configures the ads beforehand. Waiting for the toast comes first, because until the
  // ad has ended the direction is unchanged anyway and the checks below would prove nothing.
  void ExpectRefusedNoteUp(const std::string& toast) {
    StartAds();
    Open();
    Show(built, true);
    Chooser().SelectGameNoteUp();
    ASSERT_TRUE(app.RunUntil([&] { return TextShown(toast); }, 60));
    EXPECT_TRUE(OnNoteDown());
    EXPECT_TRUE(Active(Chooser().iconNoteUpLock));
    EXPECT_EQ(Store().GetInt("unlock-note_up-song1"), 0);
  }
};

TEST_F(NoteDirectionChooser, ASongWithoutANoteUpChartHidesTheChooserUntilOneWithComes) {
  StartAds();
  Open();
  Show(plain, true);
  EXPECT_FALSE(Chooser().gameObject()->activeSelf());
  Show(built, true);
  EXPECT_TRUE(Chooser().gameObject()->activeSelf()) << "a recycled cell gets its chooser back";
  EXPECT_TRUE(OnNoteDown());
  EXPECT_TRUE(Active(Chooser().iconNoteUpLock));
}

TEST_F(NoteDirectionChooser, ARewardedAdUnlocksTheNoteUpForTheCellsModeOnly) {
  struct Case {
    GameMode mode;
    const char* key;
  };
  for (const Case c : {Case{GameMode::FreePlay, "unlock-note_up-song1"},
                       Case{GameMode::FreePlayShottingGame, "FreePlayShottingGame-unlock-note_up-song1"}}) {
    SCOPED_TRACE(c.key);
    // Clears the unlock of the case before, which would otherwise add to the key count below.
    Store().DeleteAll();
    StartAds();
    Open();
    // Set before Show, so that the fill already runs with this case's mode.
    cell->gameMode = c.mode;
    Show(built, true);
    Chooser().SelectGameNoteUp();
    EXPECT_TRUE(OnNoteDown()) << "nothing changes before the reward";
    ASSERT_TRUE(app.RunUntil([&] { return OnNoteUp(); }, 60));
    EXPECT_FALSE(Active(Chooser().iconNoteUpLock));
    EXPECT_EQ(Store().GetInt(c.key), 1);
    // Sums both prefixes to show that no second mode was unlocked: free play gives 1 + 0, the
    // other mode 0 + 1.
    EXPECT_EQ(play_state_test::KeysStartingWith("unlock-note_up-").size() +
                  play_state_test::KeysStartingWith("FreePlayShottingGame-unlock-note_up-").size(),
              1u);
    EXPECT_GE(Count(DesignEvents(), "SelectGameNoteDirection:Unlock:song1"), 1);

    Chooser().SwapGameNote();
    EXPECT_TRUE(OnNoteDown());
    Chooser().SwapGameNote();
    EXPECT_TRUE(OnNoteUp()) << "an unlocked song swaps without an ad";
  }
}

TEST_F(NoteDirectionChooser, WithTheLockSwitchOffNothingIsLockedAndNoAdIsAsked) {
  GameConstants::ISLOCKNTUP = 0;
  // With no ad to be had, a request would leave the log line that is looked for below, so its
  // absence shows that none was made.
  NoAds();
  StartAds();
  Open();
  Show(built, true);
  EXPECT_FALSE(Active(Chooser().iconNoteUpLock));
  Chooser().SelectGameNoteUp();
  EXPECT_TRUE(OnNoteUp());
  EXPECT_FALSE(app.logs().Contains("No RewardedVideo available"));
  Show(plain, true);
  Show(built, true);
  EXPECT_TRUE(OnNoteUp()) << "the direction stays with the chooser across fills";
}

// Each case in a world of its own: the ads manager keeps what it loaded.
TEST_F(NoteDirectionChooser, WithNoAdTheDirectionStays) {
  NoAds();
  ExpectRefusedNoteUp("No ads! Please try again later!");
}

TEST_F(NoteDirectionChooser, ASkippedAdKeepsTheDirection) {
  engine::LocalAdBehaviour closedEarly;
  closedEarly.closeEarly = true;
  // Has to come before the helper's StartAds, as the ads are preloaded there.
  ads->Configure(engine::AdKind::Rewarded, closedEarly);
  ExpectRefusedNoteUp("You skip ads! Finish ads to unlock mode!");
}

}  // namespace
