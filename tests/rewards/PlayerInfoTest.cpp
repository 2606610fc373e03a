// Coin views: the balance they show, the coin switch, and the registry
// that refreshes every loaded view at once.
#include <gtest/gtest.h>

#include "app/GameConstants.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "rewards/RewardFixture.h"
#include "rewards/coins/CoinView.h"
#include "rewards/coins/PlayerInfoController.h"

using namespace reward_test;

namespace {

// Each view gets its own canvas. The frame lets the view start, which is when it registers with
// the controller and fills in its text.
PlayerInfo* NewView(engine::testing::HeadlessEngine& app) {
  auto* canvas = engine::NewCanvas("Canvas");
  PlayerInfo* view = CoinView::Build(canvas->transform(), {});
  app.RunFrames(1);
  return view;
}

// Changes the saved balance; the tests then refresh the views themselves before reading them.
void SetCoin(int32_t coins) { PlayerDataPrefs::SetCoin(coins); }

}  // namespace

TEST(PlayerInfo, ShowsTheBalanceAndEveryViewRefreshesAtOnce) {
  engine::testing::HeadlessEngine app;
  PlayerInfo* first = NewView(app);
  PlayerInfo* second = NewView(app);
  // No coins were set, so 100 is the balance of a fresh save.
  EXPECT_EQ(first->coinText->text, "100");
  EXPECT_EQ(second->coinText->text, "100");
  // The coin-spending screens refresh through Refresh (a song or character
  // bought with coins, the result's unlock of the next song).
  for (int32_t coins : {1250, -5}) {
    SetCoin(coins);
    PlayerInfoController::Refresh();
    // The number is shown plainly: 1250 without a separator, -5 with its sign and not raised to 0.
    EXPECT_EQ(first->coinText->text, std::to_string(coins));
    EXPECT_EQ(second->coinText->text, std::to_string(coins));
  }
}

TEST(PlayerInfo, SwitchedOffViewsHideYetStayRegisteredAndRefresh) {
  engine::testing::HeadlessEngine app;
  // Set before the view is built, because the view reads the switch when it starts.
  GameConstants::IS_COIN_SYSTEM_ENABLED = 0;
  PlayerInfo* view = NewView(app);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  ASSERT_EQ(PlayerInfoController::Instance()->listPlayerInfos.size(), 1u);
  SetCoin(40);
  PlayerInfoController::Instance()->UpdatePlayerCoin();
  EXPECT_EQ(view->coinText->text, "40");
}

TEST(PlayerInfoController, RegistersEachViewOnceAndForgetsDestroyedOnes) {
  engine::testing::HeadlessEngine app;
  PlayerInfo* view = NewView(app);
  PlayerInfoController* controller = PlayerInfoController::Instance();
  // The view registered itself when it started, so this second call must leave the list at one
  // entry.
  controller->Register(view);
  EXPECT_EQ(controller->listPlayerInfos.size(), 1u);
  // No frame has run since this view was added, so it is not registered yet and removing it must
  // change nothing.
  auto* stranger = engine::GameObject::NewUI("Stranger")->AddComponent<PlayerInfo>();
  controller->Unregister(stranger);
  EXPECT_EQ(controller->listPlayerInfos.size(), 1u);
  engine::Destroy(view->gameObject());
  app.RunFrames(1);
  EXPECT_EQ(controller->listPlayerInfos.size(), 1u);  // the stranger started meanwhile
  // One view left and one joined in the same frame, so the size alone proves little; the remaining
  // entry must also point to a live view.
  EXPECT_NE(controller->listPlayerInfos[0].get(), nullptr);
}

TEST(PlayerInfoController, AfterASceneChangeOnlyTheLoadedScreensViewsStay) {
  engine::testing::HeadlessEngine app;
  engine::SceneRegistry::Register("CoinsA", [] {
    CoinView::Build(engine::NewCanvas("Canvas")->transform(), {});
    CoinView::Build(engine::NewCanvas("Canvas2")->transform(), {});
  });
  engine::SceneRegistry::Register("CoinsB", [] { CoinView::Build(engine::NewCanvas("Canvas")->transform(), {}); });
  app.LoadScene("CoinsA");
  app.RunFrames(1);
  EXPECT_EQ(PlayerInfoController::Instance()->listPlayerInfos.size(), 2u);
  engine::SceneManager::LoadScene("CoinsB");
  app.RunFrames(2);
  const auto& views = PlayerInfoController::Instance()->listPlayerInfos;
  // CoinsA had two views and CoinsB has one. A size of 3 would mean that the views of the old
  // scene were kept.
  ASSERT_EQ(views.size(), 1u);
  EXPECT_TRUE(views[0]);
}
