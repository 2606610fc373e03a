// The week event screen on its real scene builder: the list, its scroll,
// Next (receiving the week before, starting the current week, starting
// over), Quit, missing event data, and the week unlock a won game stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../../app/SceneFlowFixture.h"
#include "EventFixture.h"
#include "achievements/ChallengeResult.h"
#include "app/SceneLoading.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/GameController.h"
#include "gameplay/GameScene.h"
#include "modes/story/EventController.h"
#include "modes/story/EventScene.h"
#include "save/PlayerDataPrefs.h"

using namespace scene_flow_test;
using namespace event_test;
using engine::LogLevel;

namespace {

int Count(const std::vector<std::string>& items, const std::string& item) {
  return static_cast<int>(std::count(items.begin(), items.end(), item));
}

// One world with the screen's neighbours: the overlay, and flow scenes
// standing in for mode select, the event's game scene and the result scene.
struct EventWorld {
  // Declared first, so the engine exists when the constructor body registers scenes, and is
  // destroyed after the event data has been released.
  engine::testing::HeadlessEngine app{kFrame};
  // Not owned here. It stays null until Open, or a test that bypasses Open, sets it.
  LevelController* level = nullptr;
  std::shared_ptr<SongData> event;

  EventWorld() {
    UiTemplates::Register();
    SceneLoadingCanvas::Register();
    for (const char* name : {"ModeSelect2", "GameEventMode", "GameResult"}) RegisterFlowScene(name);
  }

  // Order matters: the scene must be registered before it is loaded, and the stored week written
  // before the frame in which the screen starts, because the screen takes its current week from
  // there. It also fills event and level, which StoredWeek and the tests read.
  EventController* Open(std::shared_ptr<SongData> data, int stored) {
    event = std::move(data);
    EXPECT_TRUE(EventScene::Register(event));
    level = play_state_test::MakePlayState(play_state_test::MakeWeeks(2, 1));
    // The key is the event id with the suffix joined on directly, without a separator: "Fest"
    // gives "Festcurrent-week-unlock", as the last test spells it out.
    play_state_test::Store().SetInt(event->eventData.eventId + "current-week-unlock", stored);
    EXPECT_TRUE(app.LoadScene(event->eventData.eventId));
    app.RunFrame();  // the screen starts
    return Screen();
  }
  // Looks the screen up anew on each call, since a reload replaces it. The result is null while
  // there is no controller or one of another type.
  EventController* Screen() { return dynamic_cast<EventController*>(SceneController::ins.get()); }
  void Press(const engine::Ref<engine::Button>& button) {
    // A failed assertion leaves just this helper; the calling test goes on with its next line.
    ASSERT_TRUE(button);
    button->onClick.Invoke();
  }
  // The default of -1 tells a missing key from a stored week 0. Needs event, so Open has to come
  // first.
  int StoredWeek() { return play_state_test::Store().GetInt(event->eventData.eventId + "current-week-unlock", -1); }
  // The kinds and weeks of the list's rows, in child order: "w0", "r0", ...
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    engine::Transform* list = Screen()->tListHolder.get();
    for (int i = 0; i < list->childCount(); ++i) {
      // Each child must carry a WeekEventItem. A week row names its week through weekSetting; a
      // reward row has it from its first reward, so its listReward must not be empty.
      auto* row = list->GetChild(i)->GetComponent<WeekEventItem>();
      if (row->type == WeekEventItemType::week)
        rows.push_back("w" + std::to_string(row->weekSetting->index));
      else
        rows.push_back("r" + std::to_string(row->listReward.front().weekIndex));
    }
    return rows;
  }
  bool RunUntilActive(const std::string& scene, int maxFrames = 400) {
    return app.RunUntil([&] { return engine::SceneManager::activeSceneName() == scene; }, maxFrames);
  }
  bool OverlayShown() {
    engine::GameObject* bg = SceneLoading::Instance()->bg.get();
    return bg && bg->activeSelf();
  }
};

}  // namespace

TEST(EventScreen, StartEntersEventModeAndListsEachWeekThenItsRewards) {
  EventWorld w;
  auto data = MakeEvent({1, 2});
  // MakeEvent already gives week 1 a reward. This second one must join the same row, so the list
  // expected below has a single "r1".
  data->eventData.listEventReward.push_back(Reward(1, EventRewardType::ArrowTheme, "notes"));
  // Started before the screen opens, so that the screen's start has an overlay to end.
  SceneLoading::Instance()->StartLoading();
  EventController* screen = w.Open(data, 0);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(w.level->gameMode, GameMode::EventMode);
  EXPECT_EQ(w.level->eventId, kEventId);
  EXPECT_EQ(w.level->eventSongData, data) << "the kept play state took the scene's catalogue over";
  EXPECT_EQ(screen->txtName->text, "SPRING FEST");
  EXPECT_EQ(w.app.logs().Count(LogLevel::Info, "On hide sceneloading"), 1) << "the overlay is ended";
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"w0", "r0", "w1", "r1"}));
  EXPECT_FALSE(screen->gRewardReceive->gameObject()->activeSelf());
}

TEST(EventScreen, TheListScrollsToTheCurrentWeekOverTwoSeconds) {
  struct Case {
    std::vector<int> weeks;
    int current;
    // The target is the current week divided by the highest week index. Three weeks have a highest
    // index of 2, so week 1 gives 0.5 and week 3, beyond the last, gives 1.5.
    float target;
  };
  // With a highest week of 0 the target is the top.
  const Case cases[] = {{{1, 1, 1}, 1, 0.5f}, {{1, 1, 1}, 3, 1.5f}, {{1, 1, 1}, 0, 0.0f}, {{1}, 0, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    EventWorld w;
    EventController* screen = w.Open(MakeEvent(c.weeks), c.current);
    // A view shorter than any list, so every position is one the view can
    // tell; and the content kept where the tween leaves it, past the edges too.
    screen->scrollbar->gameObject()->rectTransform()->set_sizeDelta({520, 100});
    screen->scrollbar->movementType = engine::ScrollRect::MovementType::Unrestricted;
    screen->scrollbar->inertia = false;
    w.app.RunFor(1.0);
    const float halfway = screen->scrollbar->verticalNormalizedPosition();
    // With the second before it this makes 2.2 s, a little more than the two seconds of the
    // scroll.
    w.app.RunFor(1.2);
    EXPECT_EQ(w.level->currentWeek, c.current);
    // Holds for the targets 0.5 and 1.0. For 0 and 1.5 just the end position is checked.
    if (c.target > 0 && c.target < 1.01f) {
      EXPECT_GT(std::abs(halfway - c.target), 0.05f) << "still moving after 1 s";
    }
    EXPECT_NEAR(screen->scrollbar->verticalNormalizedPosition(), c.target, 0.01f);
  }
}

TEST(EventScreen, NextStartsTheCurrentWeekWhenNothingIsLeftToReceive) {
  struct Case {
    const char* why;
    int stored;
    bool receivedBefore;
    bool rewardsBefore;
  };
  const Case cases[] = {
      {"no week before", 0, false, true},
      {"the week before was received", 1, true, true},
      {"the week before has no rewards", 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EventWorld w;
    auto data = MakeEvent({1, 2});
    // Set on the current week alone, so finding hell in the play state later shows that the
    // difficulty came from that week's setting.
    data->eventData.listWeekSetting[c.stored].hardMode = Difficulty::hell;
    // The first entry is the reward of week 0. Without it there is nothing to hand out, so Next
    // may go on although that week was never marked as received.
    if (!c.rewardsBefore) data->eventData.listEventReward.erase(data->eventData.listEventReward.begin());
    if (c.receivedBefore) data->eventData.MarkWeekReceived(0);
    EventController* screen = w.Open(data, c.stored);
    w.Press(screen->btnNext);
    EXPECT_FALSE(screen->gRewardReceive->gameObject()->activeSelf());
    ASSERT_TRUE(w.RunUntilActive("GameEventMode"));
    EXPECT_EQ(w.level->gameMode, GameMode::EventMode);
    EXPECT_EQ(w.level->gameDifficultMode, Difficulty::hell) << "the week's difficulty";
    // Song ids read as week, then place in the week: a stored week 1 must start "e1-0", its first
    // song.
    EXPECT_EQ(play_state_test::IdOf(w.level->GetCurrentSong()), "e" + std::to_string(c.stored) + "-0");
    const auto events = DesignEvents();
    EXPECT_EQ(Count(events, "Event:Fest:play_week_" + std::to_string(c.stored)), 1);
    // Holds for the week received earlier too: an old receipt is not reported again.
    EXPECT_EQ(Count(events, "Event:Fest:receive_reward_week_0"), 0);
  }
}

// Two presses of Next on two screens: the first hands out the rewards of week 0 and reloads the
// scene, and after the reload the second finds nothing left to receive and starts week 1.
TEST(EventScreen, NextFirstReceivesTheWeekBeforeAndReloadsThreeSecondsLater) {
  EventWorld w;
  auto data = MakeEvent({1, 1});
  // Week 0 now has two rewards, the hero from MakeEvent and this companion, and one press must
  // hand out both.
  data->eventData.listEventReward.push_back(Reward(0, EventRewardType::Companion, "friend"));
  EventController* screen = w.Open(data, 1);
  w.Press(screen->btnNext);
  WeekEventItem* panel = screen->gRewardReceive.get();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(panel->gNext));
  EXPECT_EQ(ItemLabels(*panel), (std::vector<std::string>{"HERO", "COMPANION"}));
  // The receipt is stored at the press itself and not after the three seconds, so the reloaded
  // screen can find it.
  EXPECT_EQ(play_state_test::Store().GetInt("Fest_reward_0", 0), 1);
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("", "hero0"));
  // Companions are unlocked under the prefix "GF-", while the hero above uses an empty one.
  EXPECT_TRUE(PlayerDataPrefs::IsCharacterUnlocked("GF-", "friend"));
  EXPECT_EQ(Count(OneShotNames(w.app), "confirmMenu"), 1);
  w.Press(screen->btnNext);  // a second press while the panel shows hands out nothing more
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Event:Fest:receive_reward_week_0"});

  // 2.9 s and then 0.2 s more bracket the three-second wait: nothing may have changed before it,
  // and the panel must be gone after it.
  w.app.RunFor(2.9);
  EXPECT_EQ(w.Screen(), screen) << "no game and no reload yet";
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  w.app.RunFor(0.2);
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden when the reload starts";
  // The old pointer is compared but not followed, since the reload replaces the screen it belonged
  // to.
  ASSERT_TRUE(w.app.RunUntil([&] { return w.Screen() && w.Screen() != screen; }, 200));
  EXPECT_EQ(engine::SceneManager::activeSceneName(), kEventId);
  // One more frame lets the new screen start and build its list before the rows are read.
  w.app.RunFrame();
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{"w0", "r0", "w1", "r1"}));
  // Child 1 is the "r0" row of the list checked above.
  auto* row = w.Screen()->tListHolder->GetChild(1)->GetComponent<WeekEventItem>();
  EXPECT_TRUE(Shown(row->gFinished)) << "the rebuilt list shows the receipt";
  w.Press(w.Screen()->btnNext);
  ASSERT_TRUE(w.RunUntilActive("GameEventMode"));
  EXPECT_EQ(play_state_test::IdOf(w.level->GetCurrentSong()), "e1-0");
}

TEST(EventScreen, PastTheLastWeekNextReceivesItThenStartsOverAtWeekZero) {
  EventWorld w;
  auto data = MakeEvent({1, 1});
  // Week 0 counts as received already, which leaves week 1 as the one still to hand out.
  data->eventData.MarkWeekReceived(0);
  // With two weeks the last index is 1, so a stored 2 means that both are finished.
  EventController* first = w.Open(data, 2);
  w.Press(first->btnNext);
  EXPECT_EQ(play_state_test::Store().GetInt("Fest_reward_1", 0), 1);
  // Receiving does not start over by itself: the stored week stays 2 across the reload, and the
  // next press sets it to 0.
  EXPECT_EQ(w.StoredWeek(), 2);
  ASSERT_TRUE(w.app.RunUntil([&] { return w.Screen() && w.Screen() != first; }, 300));
  w.app.RunFrame();
  EXPECT_EQ(w.level->currentWeek, 2);

  // Week 1 is received now and there is no week 2 to play, so this press writes 0 to both the
  // store and the play state and starts the first song of week 0.
  w.Press(w.Screen()->btnNext);
  EXPECT_EQ(w.StoredWeek(), 0);
  EXPECT_EQ(w.level->currentWeek, 0);
  ASSERT_TRUE(w.RunUntilActive("GameEventMode"));
  EXPECT_EQ(play_state_test::IdOf(w.level->GetCurrentSong()), "e0-0");
  // The whole list is compared, so the order counts and no further event may have been sent.
  EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"Event:Fest:receive_reward_week_1", "Event:Fest:play_week_0"}));
}

TEST(EventScreen, QuitLeavesEventModeBeforeItLoadsModeSelect) {
  EventWorld w;
  EventController* screen = w.Open(MakeEvent({1, 1}), 1);
  // The checks that follow run without a frame between: the click itself must reset the mode, the
  // event id and the week, while the event scene is still the active one.
  w.Press(screen->btnQuit);
  EXPECT_EQ(w.level->gameMode, GameMode::StoryMode);
  EXPECT_EQ(w.level->eventId, "");
  EXPECT_EQ(w.level->currentWeek, 0);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), kEventId);
  EXPECT_TRUE(w.RunUntilActive("ModeSelect2"));
}

TEST(EventScreen, MissingEventDataGoesToModeSelectAndChangesNoEventState) {
  EventWorld w;
  // Open is not used here, because it also runs the frame in which the screen starts, and the data
  // has to be taken away between the load and that frame.
  ASSERT_TRUE(EventScene::Register(MakeEvent({1})));
  w.level = play_state_test::MakePlayState(play_state_test::MakeWeeks(2, 1));
  // FreePlay and week 1 differ from what entering or quitting the event would leave behind, so a
  // change made on the way out would show.
  w.level->gameMode = GameMode::FreePlay;
  w.level->currentWeek = 1;
  SceneLoading::Instance()->StartLoading();
  ASSERT_TRUE(w.app.LoadScene(kEventId));
  w.level->eventSongData = nullptr;  // as if the scene brought none
  w.app.RunFrame();
  EXPECT_EQ(w.app.logs().Count(LogLevel::Error, std::string(EventController::kNoDataError)), 1);
  EXPECT_EQ(w.level->gameMode, GameMode::FreePlay);
  EXPECT_EQ(w.level->eventId, "");
  EXPECT_EQ(w.level->currentWeek, 1);
  EXPECT_EQ(w.app.logs().Count(LogLevel::Info, "On hide sceneloading"), 0) << "the overlay is left up";
  EXPECT_TRUE(w.RunUntilActive("ModeSelect2"));
}

TEST(EventScreen, EachEventCatalogueGetsOneSceneUnderItsId) {
  EventWorld w;
  EventScene::Register();
  EXPECT_TRUE(engine::SceneRegistry::Has("EventWeek"));
  // The id becomes the scene's name, so an empty one is refused. This refusal and the next each
  // log one warning, which gives the two counted below.
  EXPECT_FALSE(EventScene::Register(MakeEvent({1}, "")));
  EXPECT_FALSE(EventScene::Register(MakeEvent({1}, "ModeSelect2"))) << "a scene of that name exists";
  EXPECT_EQ(w.app.logs().Count(LogLevel::Warning, "EventScene:"), 2);
  GameScene::Register();
  EXPECT_TRUE(engine::SceneRegistry::Has("GameEventMode")) << "event songs play in the game scene";
}

// A win on the week's last song stores the following week unless a higher one is stored: week 0
// gives 1 over a stored 0, while a stored 2 stays. An earlier song, a loss or another mode leaves
// the number as it was.
TEST(EventScreen, AWonLastSongOfTheWeekStoresTheNextWeek) {
  struct Case {
    const char* why;
    int stored;
    const char* song;
    ChallengeResult result;
    GameMode mode;
    int expected;
  };
  // Week 0 holds e0-0 and e0-1, week 1 holds e1-0.
  const Case cases[] = {
      {"won the last song of week 0", 0, "e0-1", ChallengeResult::WIN, GameMode::EventMode, 1},
      {"won it again", 1, "e0-1", ChallengeResult::WIN, GameMode::EventMode, 1},
      {"a higher week stays", 2, "e0-1", ChallengeResult::WIN, GameMode::EventMode, 2},
      {"a song before the last", 0, "e0-0", ChallengeResult::WIN, GameMode::EventMode, 0},
      {"a lost game", 0, "e0-1", ChallengeResult::LOSE, GameMode::EventMode, 0},
      {"not an event", 0, "e0-1", ChallengeResult::WIN, GameMode::StoryMode, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EventWorld w;
    LevelController* state = EventPlayState(MakeEvent({2, 1}), 0);
    // Written after the play state is made, so the case's own number is the one in place when the
    // game ends.
    play_state_test::Store().SetInt("Festcurrent-week-unlock", c.stored);
    state->StartGame(GameMode::EventMode, c.song, false);
    ASSERT_EQ(play_state_test::IdOf(state->GetCurrentSong()), c.song);
    // Changed after StartGame, so that the song is still the event's last one of week 0 and the
    // mode is what sets this case apart from the first.
    if (c.mode != GameMode::EventMode) state->SetGameMode(c.mode);
    // The controller sits alone on a new object, with no game scene built around it, since the
    // test needs nothing of it but GoToResultScreen.
    auto* game = w.app.world().BuildWithHooksHeld(
        [] { return engine::GameObject::New("Game")->AddComponent<GameController>(); });
    game->GoToResultScreen(c.result);
    EXPECT_EQ(play_state_test::Store().GetInt("Festcurrent-week-unlock", -1), c.expected);
  }
}
