// A played frame of the game scene allocates nothing once warm: "song1" on
// hard ("maps/song1-hard": a skeletal opponent, parallax layers, particles,
// fading rating popups and the switches between its sub-stages), played by
// the bot and drawn, over 600 frames from 60 frames into play. This
// executable counts every operator new (engine/testing/CountingAllocator.h);
// the count is read around the counted frames alone.
#include <gtest/gtest.h>

#include <cstdint>

#include "EasyGameScene.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"

namespace {

TEST(PlayedFrames, ABotPlayedSongOnItsBusiestStageAllocatesNothingOnceWarm) {
  engine::testing::HeadlessEngine app;
  gameplay_test::StartSong1(Difficulty::hard, true);
  engine::Ref<GameController> game(gameplay_test::LoadGameScene(app));
  ASSERT_TRUE(game);
  ASSERT_TRUE(app.RunUntil([&] { return game && game->isPlaying(); }, 60 * 60));
  app.RunFrames(60);

  const int perfectBefore = game->perfectCount;
  const uint64_t before = engine::testing::AllocationCount();
  app.RunFrames(600);
  const uint64_t allocations = engine::testing::AllocationCount() - before;

  ASSERT_TRUE(game && game->isPlaying()) << "the counted frames were played";
  EXPECT_GT(game->perfectCount - perfectBefore, 20) << "the bot hit notes in those frames";
  EXPECT_GE(engine::Renderer::Get().lastFrame().size(), 20u) << "the frames were drawn";
  EXPECT_EQ(allocations, 0u);
}

}  // namespace
