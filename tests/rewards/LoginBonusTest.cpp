// The login-bonus calendar (current calendars, the day count, the automatic
// opening) and its popup (cells, claims, rebuilds), on a faked wall clock.
#include <gtest/gtest.h>

#include "app/GameConstants.h"
#include "engine/core/Objects.h"
#include "rewards/RewardFixture.h"
#include "rewards/login_bonus/LoginBonusView.h"
#include "engine/store/PreferenceStore.h"
#include "util/Locale.h"

#include <nlohmann/json.hpp>

using namespace reward_test;

namespace {

// Starts the login-bonus screen on a faked clock and checks which days it counts, when the popup
// opens, and what a claim stores and draws. Calendar makes test calendars, and LoginWorld holds
// the collection that StartScreen hands to a newly built controller. Day counts, claims and the
// last login date are stored and outlive each StartScreen, while Restart clears only the flag that
// the popup was shown. Stored values must be set before StartScreen, because the controller counts
// the day during the frame run there. The last two tests only read data: the shipped calendar and
// single rewards.
const engine::DateTime kMarch7{2026, 3, 7, 9, 0, 0};

// Days are numbered from 1, as in the stored claims. With `days` at 0 the calendar has no cells,
// and without a start or end it has no bound on that side.
std::shared_ptr<LoginBonusMaster> Calendar(const std::string& id, int days, std::string start = "",
                                           std::string end = "") {
  auto master = std::make_shared<LoginBonusMaster>();
  master->id = id;
  master->startTime = std::move(start);
  master->endTime = std::move(end);
  for (int d = 1; d <= days; ++d) {
    LoginBonusDayMaster day;
    day.day = d;
    day.rewards = {Reward(RewardType::UNLOCK_SONG_FREE_PLAY, 1, "")};
    master->days.push_back(day);
  }
  return master;
}

struct LoginWorld : RewardWorld {
  LoginWorld() {
    engine::WallClock::Fake(kMarch7, 0);
    collection->listLoginBonusMasters = {Calendar("default", 7)};
  }

  // The screen starting: a new controller with its button and popup.
  LoginBonusController* StartScreen() {
    // The button and popup are reached through the controller's own pointers, so the controller
    // has to be destroyed last.
    if (controller) {
      engine::DestroyImmediate(controller->btnLoginBonus.get());
      engine::DestroyImmediate(controller->loginBonusPopup->gameObject());
      engine::DestroyImmediate(controller->gameObject());
    }
    auto* canvas = engine::NewCanvas("LoginCanvas");
    controller = LoginBonusView::Build(canvas->transform(), {0, 0});
    // Handed over before the frame runs, since the controller needs its calendars when it starts.
    controller->loginBonusCollection = collection;
    app.RunFrames(1);
    return controller;
  }
  // Stands for a new run of the game: the stored days, claims and date stay, and the popup may
  // open by itself again.
  void Restart() { PlayerDataPrefs::loginBonusShown = false; }
  // Counts from 7 March and not from the present fake time, so MoveClock(0) goes back to the first
  // date.
  void MoveClock(int days) { engine::WallClock::Fake(kMarch7.AddDays(days), 0); }

  LoginBonusPopup* popup() const { return controller->loginBonusPopup.get(); }
  bool PopupOpen() const { return popup()->gameObject()->activeSelf(); }
  bool ButtonShown() const { return controller->btnLoginBonus->activeSelf(); }
  // Reads the container's children in order, so index 0 is day 1. Call it again after a Show of
  // another calendar, because that makes new cells.
  std::vector<LoginBonusItem*> Cells() const {
    std::vector<LoginBonusItem*> cells;
    for (int i = 0; i < popup()->container->childCount(); ++i)
      cells.push_back(popup()->container->GetChild(i)->gameObject()->GetComponent<LoginBonusItem>());
    return cells;
  }

  std::shared_ptr<LoginBonusCollection> collection = std::make_shared<LoginBonusCollection>();
  LoginBonusController* controller = nullptr;
};

// Compares the colours without their alpha, and with a small tolerance for float rounding.
bool Same(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

}  // namespace

TEST(LoginBonusCalendar, CountsOneDayPerNewDateAndOpensOncePerRun) {
  LoginWorld w;
  w.StartScreen();
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("default"), 1);
  EXPECT_EQ(PlayerDataPrefs::GetLastLoginTime(), kMarch7.Date());
  // The month comes first, so 7 March 2026 reads 03/07/2026. Tests that write a stored date use
  // this form.
  EXPECT_EQ(Locale::FormatShortDate(PlayerDataPrefs::GetLastLoginTime()), "03/07/2026");
  EXPECT_TRUE(w.ButtonShown());
  EXPECT_TRUE(w.PopupOpen());
  EXPECT_TRUE(w.app.logs().Contains("Login bonus: calendar default login day 1"));

  w.StartScreen();  // same date, same run
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("default"), 1);
  // Day 1 is still unclaimed, so it is the shown flag that keeps the popup closed here.
  EXPECT_FALSE(w.PopupOpen());

  w.Restart();  // same date, day 1 unclaimed
  w.StartScreen();
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("default"), 1);
  EXPECT_TRUE(w.PopupOpen());

  PlayerDataPrefs::SetLoginBonusClaimed("default", 1, 1);
  w.Restart();
  w.StartScreen();
  // Now the shown flag is clear, but nothing is left to claim, so the popup stays closed while the
  // button remains.
  EXPECT_FALSE(w.PopupOpen());
  EXPECT_TRUE(w.ButtonShown());

  w.MoveClock(5);  // five dates later: one more day only
  w.StartScreen();
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("default"), 2);
}

TEST(LoginBonusCalendar, AClockMovedBackCountsNothingAndStoresTheEarlierDate) {
  LoginWorld w;
  w.StartScreen();
  // On 6 March the date differs from the stored 7 March but is not later, so it is stored without
  // counting a day.
  w.MoveClock(-1);
  w.StartScreen();
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("default"), 1);
  EXPECT_EQ(PlayerDataPrefs::GetLastLoginTime(), kMarch7.AddDays(-1).Date());
  // Back on 7 March the date is later than the stored 6 March, so it counts once more and the
  // login day goes from 1 to 2.
  w.MoveClock(0);
  w.StartScreen();
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("default"), 2);
}

TEST(LoginBonusCalendar, AnUnreadableStoredDateCountsAsNoLogin) {
  LoginWorld w;
  // This does not parse as a stored date, so today counts as a new login and the day goes from 3
  // to 4 instead of starting over.
  PlayerDataPrefs::SetLastLoginTime("31.12.2025");
  PlayerDataPrefs::SetLoginDay("default", 3);
  w.StartScreen();
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("default"), 4);
  EXPECT_EQ(PlayerDataPrefs::GetLastLoginTime(), kMarch7.Date());
}

TEST(LoginBonusCalendar, AllDaysClaimedPastTheEndOpensNothingButShowsTheButton) {
  LoginWorld w;
  PlayerDataPrefs::SetLoginDay("default", 9);
  for (int d = 1; d <= 7; ++d) PlayerDataPrefs::SetLoginBonusClaimed("default", d, 1);
  // Today's date, so starting the screen adds no day and the count stays at 9, past the calendar's
  // seven.
  PlayerDataPrefs::SetLastLoginTime("03/07/2026");
  EXPECT_FALSE(w.collection->listLoginBonusMasters[0]->HasRewardToClaim());
  w.StartScreen();
  EXPECT_FALSE(w.PopupOpen());
  EXPECT_TRUE(w.ButtonShown());
}

TEST(LoginBonusCalendar, CurrentCalendarsByTheirBounds) {
  struct Row {
    std::string start, end;
    bool current;
  };
  // The clock stands at 09:00:00. A start at that very moment is already current, while an end at
  // that moment is over and one a second later is not. Month-first and year-first dates both read.
  // A bound that cannot be read, such as 29 February 2026 or 24:00, makes the calendar not
  // current.
  const Row rows[] = {
      {"03/07/2026 09:00", "", true},          {"", "2026-03-07 09:00", false},
      {"", "", true},                          {"2026-03-07", "03/08/2026", true},
      {"03/07/2026 09:00:01", "", false},      {"", "03/07/2026 09:00:01", true},
      {"2026-13-40", "", false},               {"", "tomorrow", false},
      {"02/29/2026", "", false},               {"03/07/2026 24:00", "", false},
  };
  for (const Row& row : rows) {
    LoginWorld w;
    auto calendar = Calendar("c", 1, row.start, row.end);
    w.collection->listLoginBonusMasters = {calendar};
    EXPECT_EQ(w.collection->GetCurrentLoginBonusMaster().size(), row.current ? 1u : 0u) << row.start << "|" << row.end;
  }
  LoginWorld w;
  w.collection->listLoginBonusMasters = {Calendar("bad", 1, "2026-13-40"), Calendar("good", 1)};
  // Three reads must give a single warning, so an unreadable time is reported once and not on each
  // look.
  for (int i = 0; i < 3; ++i) {
    const auto current = w.collection->GetCurrentLoginBonusMaster();
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0]->id, "good");
  }
  EXPECT_EQ(w.app.logs().Count(engine::LogLevel::Warning, "Login bonus: calendar bad: unreadable time '2026-13-40'"), 1);
}

TEST(LoginBonusCalendar, OnlyTheFirstCurrentCalendarCountsAndANewOneWaitsForTheNextDate) {
  LoginWorld w;
  w.collection->listLoginBonusMasters = {Calendar("first", 7), Calendar("second", 7)};
  w.StartScreen();
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("first"), 1);
  // Both calendars are current, but only the first in the list gets the day.
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("second"), 0);
  EXPECT_EQ(w.popup()->currentLoginBonusId, "first");

  w.collection->listLoginBonusMasters = {Calendar("new", 7)};
  w.Restart();
  w.StartScreen();
  // The last login date is shared by the calendars, so today is already used up. The new calendar
  // stays at day 0 and has nothing to claim yet.
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("new"), 0);
  EXPECT_FALSE(w.PopupOpen());
}

TEST(LoginBonusCalendar, SwitchedOffWritesNothingAndHidesTheButton) {
  LoginWorld w;
  GameConstants::IS_LOGIN_BONUS_ENABLED = 0;
  w.StartScreen();
  EXPECT_FALSE(w.ButtonShown());
  EXPECT_FALSE(w.PopupOpen());
  EXPECT_EQ(PlayerDataPrefs::GetLoginDay("default"), 0);
  // The smallest date is what reads back when no login has been stored.
  EXPECT_EQ(PlayerDataPrefs::GetLastLoginTime(), PlayerDataPrefs::kMinDateTime);
  // Asking for the popup directly must not get round the switch.
  w.controller->ShowLoginBonusPopup();
  EXPECT_FALSE(w.PopupOpen());
}

TEST(LoginBonusPopup, ClaimsReachedDaysInOrderOnePerPress) {
  LoginWorld w;
  PlayerDataPrefs::SetLoginDay("default", 3);
  // With today's date stored the start adds no day, so exactly days 1 to 3 are reached.
  PlayerDataPrefs::SetLastLoginTime("03/07/2026");
  w.StartScreen();
  ASSERT_TRUE(w.PopupOpen());
  auto cells = w.Cells();
  ASSERT_EQ(cells.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(Same(cells[i]->iconDay->color, i < 3 ? LoginBonusItem::kClaimableTint : LoginBonusItem::kToComeTint)) << i;
    EXPECT_EQ(cells[i]->txtDay->text, "Day " + std::to_string(i + 1));
  }
  EXPECT_EQ(w.popup()->loginDayTxt->text, "Login Day: 3");
  // Each press takes the earliest reached day that is unclaimed: the first claims day 1, the
  // second day 2, the third day 3. The cells fetched before the presses are still the ones
  // checked, so a claim redraws them in place.
  for (int press = 0; press < 3; ++press) {
    EXPECT_TRUE(w.popup()->btnClaim->activeSelf());
    w.popup()->Claim();
    EXPECT_TRUE(PlayerDataPrefs::IsLoginBonusClaimed("default", press + 1));
    EXPECT_TRUE(Same(cells[press]->iconDay->color, LoginBonusItem::kClaimedTint));
    EXPECT_TRUE(cells[press]->iconRewardClaimed->activeSelf());
    if (press < 2) {
      EXPECT_FALSE(PlayerDataPrefs::IsLoginBonusClaimed("default", press + 2));
    }
    EXPECT_TRUE(w.app.logs().Contains("Login bonus: claimed day " + std::to_string(press + 1) + " of default"));
  }
  // Days 4 to 7 are unclaimed but not reached, so there is nothing left to press for.
  EXPECT_FALSE(w.popup()->btnClaim->activeSelf());
  EXPECT_TRUE(w.app.logs().Contains("RewardSystem: received 1 rewards"));
}

TEST(LoginBonusPopup, CellsFollowTheStoredStateAndRebuildOnlyForAnotherCalendar) {
  LoginWorld w;
  w.StartScreen();  // login day 1
  LoginBonusPopup* popup = w.popup();
  PlayerDataPrefs::SetLoginBonusClaimed("default", 2, 5);  // any value above 0 is claimed
  auto other = Calendar("other", 2);
  other->days[1].dayText = "Week bonus!";
  // This calendar has another id, so the cells are rebuilt. No login day is stored for it, so it
  // shows day 0 and offers no claim.
  popup->Show(other);
  auto cells = w.Cells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[1]->txtDay->text, "Week bonus!");
  EXPECT_TRUE(Same(cells[0]->iconDay->color, LoginBonusItem::kToComeTint));  // login day 0 there
  EXPECT_FALSE(popup->btnClaim->activeSelf());
  EXPECT_EQ(popup->loginDayTxt->text, "Login Day: 0");

  auto calendar = w.collection->listLoginBonusMasters[0];
  popup->Show(calendar);
  cells = w.Cells();
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_TRUE(Same(cells[1]->iconDay->color, LoginBonusItem::kClaimedTint));
  EXPECT_TRUE(cells[1]->iconRewardClaimed->activeSelf());
  // Raises the stored day behind the open popup. The label keeps the day it was built with, but
  // the claims below go by the stored 4.
  PlayerDataPrefs::SetLoginDay("default", 4);
  popup->Show(calendar);  // the same id: nothing made or destroyed, the text stays
  EXPECT_EQ(w.Cells(), cells);
  EXPECT_EQ(popup->loginDayTxt->text, "Login Day: 1");

  // The first press claims day 1. Day 2 already holds 5 and counts as claimed, so the second press
  // goes on to day 3, which stands within the stored login day of 4.
  popup->Claim();
  popup->Claim();
  EXPECT_EQ(engine::PreferenceStore::Default().GetInt("login-bonus-claimed-reward-default-2", 0), 5);  // kept, never claimed again
  EXPECT_EQ(engine::PreferenceStore::Default().GetInt("login-bonus-claimed-reward-default-3", 0), 1);

  auto empty = Calendar("empty", 0);
  // Six days are reached but the calendar has none, so the popup must cope with no cells and keep
  // the claim button hidden.
  PlayerDataPrefs::SetLoginDay("empty", 6);
  popup->Show(empty);
  EXPECT_TRUE(w.Cells().empty());
  EXPECT_EQ(popup->loginDayTxt->text, "Login Day: 6");
  EXPECT_FALSE(popup->btnClaim->activeSelf());
}

TEST(LoginBonusPopup, WithoutARewardSystemTheDayStaysClaimable) {
  LoginWorld w;
  // Removed before the screen starts, so Claim finds no system to hand the reward to.
  engine::DestroyImmediate(w.system->gameObject());
  ASSERT_FALSE(RewardSystem::ins);
  w.StartScreen();
  w.popup()->Claim();
  // The day may only be marked once the reward can be given; marking it first would cost the
  // player the reward.
  EXPECT_FALSE(PlayerDataPrefs::IsLoginBonusClaimed("default", 1));
  EXPECT_TRUE(Same(w.Cells()[0]->iconDay->color, LoginBonusItem::kClaimableTint));
  EXPECT_FALSE(w.Cells()[0]->iconRewardClaimed->activeSelf());
  EXPECT_TRUE(w.popup()->btnClaim->activeSelf());
  EXPECT_TRUE(w.app.logs().Contains(
      "Login bonus: no reward system on this screen; day 1 of default stays claimable"));
}

TEST(LoginBonusCollection, TheShippedCalendarReadsWithItsRewards) {
  // A bare engine is enough, as this test loads the shipped resource and needs no controller,
  // clock or stored data.
  engine::testing::HeadlessEngine app;
  const auto collection = engine::Resources::Load<LoginBonusCollection>(LoginBonusCollection::kResourcePath);
  ASSERT_TRUE(collection);
  ASSERT_EQ(collection->listLoginBonusMasters.size(), 1u);
  const LoginBonusMaster& calendar = *collection->listLoginBonusMasters[0];
  EXPECT_EQ(calendar.id, "default");
  ASSERT_EQ(calendar.days.size(), 7u);
  EXPECT_EQ(calendar.days[0].rewards[0]->rewardType, RewardType::UNLOCK_NOTE);
  EXPECT_EQ(calendar.days[0].rewards[0]->specialRewardId, "neon");
  EXPECT_EQ(calendar.days[1].rewards[0]->specialRewardId, "");
  EXPECT_EQ(calendar.days[6].dayText, "Week bonus!");
  EXPECT_EQ(calendar.days[6].rewards.size(), 2u);
  // Every day's cell shows its reward's picture, never the empty square.
  for (const auto& day : calendar.days) EXPECT_NE(day.iconReward, nullptr) << "day " << day.day;
  EXPECT_FALSE(app.logs().Count(engine::LogLevel::Warning));
}

TEST(RewardData, ReadsTypesByNameOrNumberAndKeepsAnAbsentNameUnset) {
  std::string error;
  auto named = RewardData::Read(nlohmann::json::parse(R"({"rewardType": "UNLOCK_NOTE", "num": 2})"), &error);
  ASSERT_TRUE(named);
  EXPECT_EQ(named->rewardType, RewardType::UNLOCK_NOTE);
  EXPECT_FALSE(named->specialRewardId.has_value());
  auto numbered = RewardData::Read(nlohmann::json::parse(R"({"rewardType": 10, "specialRewardId": ""})"), &error);
  ASSERT_TRUE(numbered);
  EXPECT_EQ(numbered->rewardType, RewardType::UNLOCK_BACKGROUND);
  // An optional equals a string only when it holds one, so this also shows that an id given as
  // empty is kept apart from a missing one.
  EXPECT_EQ(numbered->specialRewardId, "");
  // Three ways to be refused: a number that is no reward type, an unknown name, and JSON that is
  // not an object.
  for (const char* bad : {R"({"rewardType": 12})", R"({"rewardType": "UNLOCK_ALL"})", "[1]"}) {
    // Cleared each round, so the message checked below must come from this read and not from the
    // one before.
    error.clear();
    EXPECT_FALSE(RewardData::Read(nlohmann::json::parse(bad), &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}
