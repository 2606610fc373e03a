// The game controller's states and frame loop: the one state setter and its
// log line, what each state lets the loop do, and the editor keys, which act
// in a developer run and in no other.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "EndingFixture.h"
#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "save/IProfileStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/StoreRegistry.h"

namespace {

using gameplay_test::EndingGame;
using State = GameController::GameState;

// Counts the touch polls of the loop.
class TouchCountingController : public GameController {
  ENGINE_COMPONENT(TouchCountingController)

 public:
  int touchPolls = 0;
  // The override does not call the base method, so a poll is counted and no touch is handled.
  void HandleTouch() override { ++touchPolls; }
};

class GameLoopTest : public ::testing::Test {
 protected:
  // Declared before `game_`, since members are built in declaration order and the controller's
  // GameObject needs a running engine.
  engine::testing::HeadlessEngine app_;
  TouchCountingController* game_ = engine::GameObject::New("Game")->AddComponent<TouchCountingController>();
};

TEST_F(GameLoopTest, EveryStateChangeWritesOneLineWithBothNames) {
  EXPECT_EQ(game_->gameState(), State::PREPARING);
  game_->SetGameState(State::PLAYING);
  // Setting the same state again leaves the PREPARING -> PLAYING line at a count of one.
  game_->SetGameState(State::PLAYING);
  game_->SetGameState(State::PRE_GAME_OVER);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "GameController: state PREPARING -> PLAYING"), 1);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "GameController: state PLAYING -> PRE_GAME_OVER"), 1);
  EXPECT_TRUE(GameController::THIS.get() == game_) << "the running controller";
}

TEST_F(GameLoopTest, OnlyPlayingAdvancesTimeAndOnlyPlayingAndTheTutorialPauseTakeTouches) {
  struct Case {
    State state;
    bool timeRuns;
    bool touches;
  };
  // The two flags part in one state: PAUSE_TUTORIAL holds the music time still but goes on taking
  // touches, so a tutorial can wait for the player's tap.
  const Case cases[] = {{State::PREPARING, false, false}, {State::PLAYING, true, true},
                        {State::PAUSE, false, false},     {State::GAME_OVER, false, false},
                        {State::PRE_GAME_OVER, false, false}, {State::PAUSE_TUTORIAL, false, true}};
  for (const Case& c : cases) {
    game_->SetGameState(c.state);
    // Time and polls are reset for each state, so what the three frames add belongs to this state
    // and not to the one before.
    game_->currentTimeMusic = 1;
    game_->touchPolls = 0;
    app_.RunFrames(3);
    EXPECT_EQ(game_->currentTimeMusic > 1, c.timeRuns) << GameController::GameStateName(c.state);
    // One poll is expected per frame, hence exactly 3 after three frames.
    EXPECT_EQ(game_->touchPolls == 3, c.touches) << GameController::GameStateName(c.state);
  }
}

TEST_F(GameLoopTest, NotesMoveOnlyAfterTheWaitBeforeTheStart) {
  game_->SetGameState(State::PLAYING);
  // At 1/60 s a frame the time reaches 3.9867, 4.0033 and 4.02. The wait ends at 4, and each frame
  // that ends past it moves the notes by its full length. The result is 2/60, about 0.033, and not
  // the 0.02 by which the time has passed 4.
  game_->currentTimeMusic = 3.97f;
  app_.RunFrames(3);
  EXPECT_NEAR(game_->timeMoved, 2.0f / 60, 1e-5) << "the first frame reaches 3.9867 only";
}

// The editor keys of a developer run, each in the real "Game" scene: what
// the key does and what the player then sees.
struct EditorKeyCase {
  const char* name;
  engine::KeyCode key;
  // May be null. It runs once the game has started and before the key is pressed, so a case can
  // set up what the key is to change.
  std::function<void(EndingGame&)> before;
  // `pressed` refers to the controller that was running when the key went down. It turns null when
  // that controller is destroyed, which is how a reload is noticed.
  std::function<void(EndingGame&, engine::Ref<GameController> pressed)> after;
};

// The stored in-use id of a role after a pick of `index` in its collection.
std::string SkinAt(const std::shared_ptr<CharacterResourceCollection>& skins, int index) {
  // The index wraps around the collection: in a collection of two, index 2 gives entry 0. The
  // collection must hold at least one entry, or the modulo divides by zero.
  return skins->characterResources[static_cast<size_t>(index) % skins->characterResources.size()]->id;
}

bool Reloaded(EndingGame& g, const engine::Ref<GameController>& pressed) {
  // Three things must hold in turn: the old controller is gone, a new one has registered itself,
  // and that one is playing. The order also keeps THIS from being dereferenced while it is empty.
  // After 1200 frames without success the result is false.
  return g.app.RunUntil([&] { return !pressed && GameController::THIS && GameController::THIS->isPlaying(); }, 1200);
}

TEST(EditorKeys, EachKeyActsInADeveloperRun) {
  const EditorKeyCase cases[] = {
      {"P pauses and resumes", engine::KeyCode::P, nullptr,
       [](EndingGame& g, engine::Ref<GameController> pressed) {
         EXPECT_EQ(pressed->gameState(), State::PAUSE);
         // The second press is read by the frame after it, so the state can be checked once that
         // frame has run.
         g.app.PressKey(engine::KeyCode::P);
         g.app.RunFrame();
         EXPECT_EQ(pressed->gameState(), State::PLAYING);
       }},
      {"E ends the song", engine::KeyCode::E, nullptr,
       [](EndingGame& g, engine::Ref<GameController> pressed) {
         EXPECT_EQ(pressed->gameState(), State::PRE_GAME_OVER);
         // PRE_GAME_OVER is a stop on the way, so the case goes on until the result scene has
         // replaced the game.
         EXPECT_TRUE(g.RunUntilScene("GameResult")) << "the ended song leaves for its result";
       }},
      {"R reloads the level through the interstitial", engine::KeyCode::R, nullptr,
       [](EndingGame& g, engine::Ref<GameController> pressed) {
         ASSERT_TRUE(Reloaded(g, pressed));
         EXPECT_EQ(EndingGame::scene(), "Game");
         // No ads manager is added in this case. The logged line shows that the reload took the
         // way through the interstitial and carried on without one.
         EXPECT_TRUE(g.app.logs().Contains("LeaveWithAds: no AdsManager"));
       }},
      {"B shows the banner", engine::KeyCode::B,
       [](EndingGame& g) {
         AdsManager* ads = g.AddAds(true);
         // The banner has to be loaded and then hidden first. Otherwise it could be showing
         // already, and the key would have nothing to change.
         ASSERT_TRUE(g.app.RunUntil([ads] { return ads->bannerLoaded; }, 120));
         ads->hideBannerView(true);
         ASSERT_FALSE(ads->isShowBanner);
       },
       [](EndingGame&, engine::Ref<GameController>) { EXPECT_TRUE(AdsManager::ins->isShowBanner); }},
      {"C picks the skins of the index it logs", engine::KeyCode::C,
       [](EndingGame&) { GameController::debugCharacterIndex = 2; },
       [](EndingGame& g, engine::Ref<GameController> pressed) {
         SelectedCharacterResource* selected = SelectedCharacterResource::Instance();
         const IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
         EXPECT_TRUE(g.app.logs().Contains("Random character index 2"));
         // The index moves on after the pick. The log line and the skins all use 2, and the next
         // pick would use 3.
         EXPECT_EQ(GameController::debugCharacterIndex, 3);
         EXPECT_TRUE(GameController::debugRandomCharacter);
         // Kept in a local so that the same id can be compared with the stored choice now and with
         // the reloaded game's applied hero afterwards.
         const std::string hero = SkinAt(selected->heroes, 2);
         EXPECT_EQ(profile.GetInUseHero(), hero);
         EXPECT_EQ(profile.GetInUseCompanion(), SkinAt(selected->companions, 2));
         // The opponent's pick is one game's: the reloaded game takes it
         // and lets the stored id go.
         ASSERT_TRUE(Reloaded(g, pressed));
         EXPECT_EQ(GameController::THIS->appliedCosmetics.hero, hero) << "the reloaded game plays the picked hero";
         EXPECT_EQ(GameController::THIS->appliedCosmetics.opponent, SkinAt(selected->opponents, 2));
       }},
      {"C again puts the stage's characters back", engine::KeyCode::C,
       [](EndingGame&) {
         // With this flag already on, the press takes the other branch and undoes a pick. The
         // three stored ids below give it something to clear for each role.
         GameController::debugRandomCharacter = true;
         PlayerDataPrefs::SetInUseHero("hero-lime");
         PlayerDataPrefs::SetInUseCompanion("companion-lime");
         PlayerDataPrefs::SetInUseOpponent("opponent-lime");
       },
       [](EndingGame& g, engine::Ref<GameController> pressed) {
         const IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
         EXPECT_FALSE(profile.IsCustomHero());
         EXPECT_FALSE(profile.IsCustomCompanion());
         EXPECT_FALSE(profile.IsCustomOpponent());
         EXPECT_FALSE(GameController::debugRandomCharacter);
         // No logged index means that the press cleared the skins without first making another
         // pick.
         EXPECT_FALSE(g.app.logs().Contains("Random character index"));
         ASSERT_TRUE(Reloaded(g, pressed));
         EXPECT_EQ(GameController::THIS->appliedCosmetics.hero, "stage");
         EXPECT_EQ(GameController::THIS->appliedCosmetics.opponent, "stage");
       }},
  };
  for (const EditorKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EndingGame g;
    // Set before Start, so the whole run counts as a developer run from its first scene on.
    GameConstants::isDeveloperMode = true;
    ASSERT_TRUE(g.Start());
    if (c.before) c.before(g);
    // A failed ASSERT inside `before` leaves just that lambda, so the test has to look for the
    // failure itself and stop before pressing the key.
    if (::testing::Test::HasFatalFailure()) return;
    // Taken before the key press, since a reload replaces the controller that g.game pointed to.
    engine::Ref<GameController> pressed(g.game);
    g.app.PressKey(c.key);
    g.app.RunFrame();
    c.after(g, pressed);
  }
}

TEST(EditorKeys, OutsideADeveloperRunNoKeyActs) {
  EndingGame g;
  ASSERT_TRUE(g.Start());
  AdsManager* ads = g.AddAds(true);
  ASSERT_TRUE(g.app.RunUntil([ads] { return ads->bannerLoaded; }, 120));
  ads->hideBannerView(true);
  engine::Ref<GameController> game(g.game);
  // Both looks are remembered before the keys, because the checks below are about change and not
  // about a fixed value.
  const bool sameLooks = game->opNoteSameWithPlayer;
  const bool swapped = g.level->isSwapCharacter;
  using engine::KeyCode;
  for (KeyCode key : {KeyCode::P, KeyCode::N, KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::R, KeyCode::S,
                      KeyCode::C, KeyCode::E, KeyCode::D, KeyCode::B}) {
    g.app.PressKey(key);
    g.app.RunFrame();
  }
  // A reload or scene change takes some frames to come through, so the run goes on for 1.5 s
  // before the checks.
  g.app.RunFrames(90);
  // An ASSERT, because the lines below dereference the controller.
  ASSERT_TRUE(game) << "no key left or reloaded the game";
  EXPECT_EQ(game->gameState(), State::PLAYING);
  EXPECT_EQ(EndingGame::scene(), "Game");
  EXPECT_EQ(game->opNoteSameWithPlayer, sameLooks);
  EXPECT_EQ(g.level->isSwapCharacter, swapped);
  EXPECT_FALSE(GameController::debugRandomCharacter);
  EXPECT_FALSE(ads->isShowBanner);
  // The final state alone would miss a pause that was undone again. The log shows that the game
  // did not leave PLAYING for PAUSE at any point.
  EXPECT_FALSE(g.app.logs().Contains("GameController: state PLAYING -> PAUSE"));
}

}  // namespace
