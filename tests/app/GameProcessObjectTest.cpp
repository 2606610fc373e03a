// The process object brings the built-in content only through the program's
// registrations: with them its stages are there, and a world whose program
// registered nothing makes the object without them.
#include <gtest/gtest.h>

#include "app/GameProcessObject.h"
#include "main/GameScenes.h"
#include "engine/core/Template.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

TEST(GameProcessObject, TheBuiltInStagesComeWithTheProgramsRegistrations) {
  const char* const stages[] = {"maps/tutorial", "maps/song1", "maps/song1-hard", "maps/encore"};
  {
    engine::testing::HeadlessEngine app;
    RegisterGameScenes();
    ASSERT_NE(GameProcessObject::Create(false), nullptr);
    for (const char* stage : stages) EXPECT_NE(engine::Template::Find(stage), nullptr) << stage;
  }
  engine::testing::HeadlessEngine app;
  EXPECT_FALSE(GameProcessObject::registerContent) << "the registrations belong to the world that made them";
  ASSERT_NE(GameProcessObject::Create(false), nullptr);
  for (const char* stage : stages) EXPECT_EQ(engine::Template::Find(stage), nullptr) << stage;
}

}  // namespace
