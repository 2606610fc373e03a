// The result scene's boost offer after a lost replay: its accept button is
// the boost's own, so a watched ad switches the boost on before the held
// game scene goes on; a decline lets it go on with no boost.
#include <gtest/gtest.h>

#include <string>

#include "ResultSceneFixture.h"
#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/services/Ads.h"
#include "gameplay/GameplayModifiers.h"

namespace {

using result_test::ResultSceneFixture;

struct OfferCase {
  const char* name;
  const char* answer;
  bool healthBoost;
};

TEST(ResultBoostOffer, TheHealthOfferSwitchesTheBoostOnOnlyWhenAccepted) {
  for (const OfferCase c : {OfferCase{"accepted", "Accept", true}, OfferCase{"declined", "Decline", false}}) {
    ResultSceneFixture f;
    engine::Ads::Get();
    engine::GameObject::New("AdsManager")->AddComponent<AdsManager>();
    f.app.RunFrames(6);  // the local provider loads its ads
    f.Play(GameMode::FreePlay, 0, ChallengeResult::LOSE);
    f.Load();
    GameplayModifiers::ClearAll();
    // With the other two boosts on, the health offer is the one drawn.
    GameplayModifiers::isGhostTap = GameplayModifiers::isLuckyStarBoost = true;
    f.Press("ResultPanel/Replay");
    ASSERT_TRUE(f.app.RunUntil([&] { return f.Shown("HealthBoostPopup"); }, 600)) << c.name;
    f.app.RunFrame();  // the popup's buttons start
    f.Press(std::string("HealthBoostPopup/") + c.answer);
    EXPECT_TRUE(f.app.RunUntil([&] { return f.Scene() == SceneController::SCENE_GAME; }, 1200)) << c.name;
    EXPECT_EQ(GameplayModifiers::isHealthBoost, c.healthBoost) << c.name;
    GameplayModifiers::ClearAll();
  }
}

}  // namespace
