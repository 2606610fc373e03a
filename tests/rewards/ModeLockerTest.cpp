// Mode lockers: the required week, the lock decision at start, the locked
// button's look and click, the week names and the lock texts.
#include <gtest/gtest.h>

#include "ads/BannerAds.h"
#include "app/WeekInfo.h"
#include "ui/SomethingWentWrong.h"
#include "app/GameConstants.h"
#include "app/GameMode.h"
#include "rewards/RewardFixture.h"
#include "rewards/lockers/ChallengeModeLocker.h"
#include "rewards/lockers/CharacterTestModeLocker.h"
#include "rewards/lockers/NodeUpModeLocker.h"
#include "rewards/lockers/ShottingGameModeLocker.h"
#include "rewards/lockers/SkipstoneModeLocker.h"
#include "rewards/lockers/TwoJiverModeLocker.h"

using namespace reward_test;

using engine::GameObject;

namespace {

// Weeks 1..maxWeek; week w's songs are sung by "Singer w", except the
// weeks in `empty`, which have none (the last week always has one).
struct LockerWorld {
  // The first `storyWeekUnlocked` weeks are marked as unlocked in the saved story progress. With 0
  // nothing is saved, so the lockers read story week 0.
  explicit LockerWorld(int maxWeek, int storyWeekUnlocked, std::vector<int> empty = {}) {
    level = engine::World::Current()->BuildWithHooksHeld(
        [] { return engine::GameObject::New("Play state")->AddComponent<LevelController>(); });
    for (int week = 1; week <= maxWeek; ++week) {
      WeekInfo info;
      info.week = week;
      info.weekId = "w" + std::to_string(week);
      level->weeksInfo.push_back(info);
      // A week listed in `empty` keeps its WeekInfo but gets no song, so no singer can name it.
      // LockerWorld(7, 0, {5}) has seven weeks and six songs. The last week ignores the list and
      // keeps its song.
      if (week != maxWeek && std::find(empty.begin(), empty.end(), week) != empty.end()) continue;
      auto song = std::make_shared<Song>();
      song->id = "s" + std::to_string(week);
      song->singer = "Singer " + std::to_string(week);
      song->week = week;
      level->listSong.push_back(song);
    }
    for (int week = 1; week <= storyWeekUnlocked; ++week)
      PlayerDataPrefs::SetWeekUnlocked(GameMode::StoryMode, "w" + std::to_string(week), 1);
    auto* canvas = engine::NewCanvas("Canvas");
    GameObject* panel = engine::NewUIObject("ModeWarning", canvas->transform(), {400, 300});
    warning = panel->AddComponent<SomethingWentWrong>();
    warning->txtContent = engine::NewLabel("Text", panel->transform(), {400, 200}, {}, "", 20);
    // The panel starts closed, so finding it active later proves that a locker opened it.
    panel->SetActive(false);
    parent = canvas->transform();
  }

  // Builds a button the way a mode menu would and puts the locker on it. The icon and the warning
  // are set right after AddComponent, so a frame must run before the lock state is checked.
  // `modeButton` is not set here: the locker finds it itself.
  template <class Locker>
  Locker* Button(const std::string& name) {
    // The normal colour has three different channels, none of them 0.5, so the grey of a locked
    // button cannot be mistaken for it.
    engine::Button* button = engine::NewButton(name, parent, {200, 60}, {}, engine::Color{0.2f, 0.3f, 0.4f, 1}, name, 20);
    button->colors.highlightedColor = engine::Color{0.9f, 0.1f, 0.1f, 1};
    // One persistent and one runtime listener, each adding 1 to `actions`. An unlocked click
    // therefore counts 2, and a locked one counts 0 only if both kinds are silenced.
    button->onClick.AddPersistentListener("Probe.Run", button, [this](engine::Object*) { ++actions; });
    button->onClick.AddListener([this] { ++actions; });
    GameObject* icon = engine::NewUIObject("Lock", button->transform(), {30, 30});
    auto* locker = button->gameObject()->AddComponent<Locker>();
    locker->lockIcon = icon;
    locker->modeWarning = warning;
    return locker;
  }

  void Click(ModeLocker* locker) { locker->modeButton->onClick.Invoke(); }

  // Declared first because members are built in this order and destroyed in reverse: the engine
  // must exist before the constructor body uses the current world, and it outlives the other
  // members.
  engine::testing::HeadlessEngine app;
  LevelController* level = nullptr;
  SomethingWentWrong* warning = nullptr;
  engine::Transform* parent = nullptr;
  int actions = 0;
};

}  // namespace

TEST(ModeLocker, LocksUntilTheStoryPassesTheRequiredWeek) {
  struct Row {
    const char* locker;
    // `tunable` is written to the mode's GameConstants entry, `maxWeek` and `storyWeek` shape the
    // world.
    int tunable, maxWeek, storyWeek;
    int required;
    bool locked;
  };
  // A mode opens only when the story week is greater than the required week. Skipstone needs 3:
  // story week 3 is still locked, 4 is open. A tunable above the last week is cut down to it, so
  // 999 with 7 weeks requires 7. With -1 even story week 0 passes, while 0 still asks for story
  // week 1.
  const Row rows[] = {
      {"CharacterTest", -1, 2, 0, -1, false}, {"Challenge", 0, 2, 0, 0, true},  {"Challenge", 0, 2, 1, 0, false},
      {"TwoJiver", 999, 7, 7, 7, true},       {"Skipstone", 3, 5, 3, 3, true},  {"Skipstone", 3, 5, 4, 3, false},
  };
  for (const Row& row : rows) {
    LockerWorld w(row.maxWeek, row.storyWeek);
    ModeLocker* locker = nullptr;
    const std::string name = row.locker;
    // The comma keeps both assignments under the one `if`, and sets the tunable before the locker
    // is made.
    if (name == "CharacterTest") GameConstants::CTMUW = row.tunable, locker = w.Button<CharacterTestModeLocker>(name);
    if (name == "Challenge") GameConstants::CHMUW = row.tunable, locker = w.Button<ChallengeModeLocker>(name);
    if (name == "TwoJiver") GameConstants::TFMUW = row.tunable, locker = w.Button<TwoJiverModeLocker>(name);
    if (name == "Skipstone") GameConstants::THMUW = row.tunable, locker = w.Button<SkipstoneModeLocker>(name);
    // The lock decision is taken when the locker starts, which needs a frame.
    w.app.RunFrames(1);
    const std::string tag = name + " story week " + std::to_string(row.storyWeek);
    EXPECT_EQ(locker->GetRequiredWeek(), row.required) << tag;
    EXPECT_EQ(locker->IsLocked(), row.locked) << tag;
    EXPECT_EQ(locker->lockIcon->activeSelf(), row.locked) << tag;
    const engine::Color normal = locker->modeButton->colors.normalColor;
    // Grey on all three channels must match the expected lock state, so this also fails if an
    // unlocked button is greyed.
    EXPECT_EQ(normal.r == 0.5f && normal.g == 0.5f && normal.b == 0.5f, row.locked) << tag;
    // Locking changes the normal colour only; the highlight keeps its 0.9 red in both states.
    EXPECT_FLOAT_EQ(locker->modeButton->colors.highlightedColor.r, 0.9f);
    w.Click(locker);
    EXPECT_EQ(w.actions, row.locked ? 0 : 2) << tag;
    EXPECT_EQ(w.warning->gameObject()->activeSelf(), row.locked) << tag;
    EXPECT_TRUE(w.app.logs().Contains(std::string("Mode locker ") + row.locker + "ModeLocker: " +
                                      (row.locked ? "locked" : "unlocked") + " (required week " +
                                      std::to_string(row.required) + ", story week " + std::to_string(row.storyWeek) + ")"))
        << tag;
  }
}

// Covers both ways to name a week: week 2 has a song and goes by its singer, week 5 has none and
// becomes "Week 5th".
TEST(ModeLocker, TheWarningNamesTheWeekAndDescribesTheMode) {
  LockerWorld w(7, 0, {5});
  GameConstants::CHMUW = 2;
  GameConstants::NUMUW = 5;
  auto* challenge = w.Button<ChallengeModeLocker>("Challenge");
  auto* noteUp = w.Button<NodeUpModeLocker>("NoteUp");
  w.app.RunFrames(1);
  w.Click(challenge);
  const std::string challengeText =
      "Clear Singer 2 in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hard mode with multi target, dare you "
      "to play.</color>";
  EXPECT_EQ(w.warning->txtContent->text, challengeText);
  w.Click(noteUp);  // the shared panel takes each locker's own text
  EXPECT_EQ(w.warning->txtContent->text,
            "Clear Week 5th in STORY MODE to unlock.\n----------------\n<color=#1AA200>Music note will move from "
            "bottom to top.</color>");
  w.warning->Hide();
  w.Click(challenge);  // a second tap: the same text again
  EXPECT_TRUE(w.warning->gameObject()->activeSelf());
  EXPECT_EQ(w.warning->txtContent->text, challengeText);
  // Three clicks on two locked buttons, and none of the four listeners ran.
  EXPECT_EQ(w.actions, 0);
}

TEST(ModeLocker, AWeekBelowOneWithoutSongsIsNamedByItsNumber) {
  // A week banner past a catalogue whose songs stand before week 0 makes
  // week 0 the highest: it has no songs and no ordinal.
  LockerWorld w(0, 0);
  w.level->listSong.clear();
  auto song = std::make_shared<Song>();
  // With its only song in week -1, the catalogue has nothing to offer for week 0, neither a singer
  // nor a higher week.
  song->week = -1;
  w.level->listSong.push_back(song);
  BannerAds::listWeekBanner.resize(1);  // GetMaxWeek counts the banner: week 0 has no songs
  GameConstants::SGMUW = 0;
  auto* shooting = w.Button<ShottingGameModeLocker>("Shotting");
  w.app.RunFrames(1);
  // Story week 0 does not exceed the required 0, so the button is locked and the click below shows
  // the warning.
  EXPECT_EQ(shooting->GetRequiredWeek(), 0);
  EXPECT_EQ(shooting->GetRequiredWeekName(), "Week 0");
  w.Click(shooting);
  EXPECT_EQ(w.warning->txtContent->text,
            "Clear Week 0 in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hold and drag the Gun follow "
            "the rhythm (music)</color>");
  // The banner list is static and does not belong to this world, so it is emptied by hand for the
  // tests that follow. The checks above are EXPECTs, which do not return early, so this line is
  // reached even when one fails.
  BannerAds::listWeekBanner.clear();
}

TEST(ModeLocker, TheBaseTextIsOneLine) {
  LockerWorld w(3, 0);
  GameConstants::TFMUW = 1;
  auto* locker = w.Button<TwoJiverModeLocker>("TwoJiver");
  w.app.RunFrames(1);
  // The qualified call skips the override of the derived locker and runs the base version, which
  // has neither the separator nor the coloured description.
  locker->ModeLocker::ShowLockedWarning();
  EXPECT_EQ(w.warning->txtContent->text, "Clear Singer 1 in STORY MODE to unlock this mode");
}
