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
  int later = 0, added = 0;
  int self = 0;
  self = world.AddStageHook(FrameStage::Draw, [&] {
    ran.push_back("self");
    world.RemoveStageHook(self);   // removes itself while it runs
    world.RemoveStageHook(later);  // and a hook of this stage that has not run yet
    added = world.AddStageHook(FrameStage::Draw, [&] { ran.push_back("added"); }, 5);
  }, 0);
  later = world.AddStageHook(FrameStage::Draw, [&] { ran.push_back("later"); }, 10);
  world.AddStageHook(FrameStage::Draw, [&] { ran.push_back("kept"); }, 20);

  world.RunFrame(1.0 / 60);
  // The added hook waits for the next frame; the removed one never runs.
  EXPECT_EQ(ran, (std::vector<std::string>{"self", "kept"}));
  ran.clear();
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<std::string>{"added", "kept"}));
  ran.clear();
  world.RemoveStageHook(added);
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

}  // namespace
