// Frame stage hooks that add and remove hooks while their stage runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

using engine::FrameStage;
using engine::World;

TEST(StageHooks, ChangesMadeWhileAStageRunsTakeEffectAsTheStageRuns) {
  World world;
  std::vector<std::string> ran;
  engine::Subscription later, added;
  engine::Subscription self;
  self = world.AddStageHook(FrameStage::Draw, [&] {
    ran.push_back("self");
    self.reset();   // removes itself while it runs
    later.reset();  // and a hook of this stage that has not run yet
    added = world.AddStageHook(FrameStage::Draw, [&] { ran.push_back("added"); }, 5);
  }, 0);
  later = world.AddStageHook(FrameStage::Draw, [&] { ran.push_back("later"); }, 10);
  const engine::Subscription kept = world.AddStageHook(FrameStage::Draw, [&] { ran.push_back("kept"); }, 20);

  world.RunFrame(1.0 / 60);
  // The added hook waits for the next frame; the removed one never runs.
  EXPECT_EQ(ran, (std::vector<std::string>{"self", "kept"}));
  ran.clear();
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<std::string>{"added", "kept"}));
  ran.clear();
  added.reset();
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

}  // namespace
