// SavingHandler keeps one best score under "bestScore".
#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "save/SavingHandler.h"

namespace {

// Follows the score between memory and the store: creation loads it, assignment changes memory
// alone, and SaveData writes it. A second handler placed in the scene loads the newer stored 77
// for itself, while Instance() goes on returning the first handler.
TEST(SavingHandlerTest, LoadsTheStoredScoreWhenCreatedAndStoresItOnSave) {
  engine::testing::HeadlessEngine app;
  SavingHandler* handler = SavingHandler::Instance();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->bestScore, 0) << "nothing stored";

  handler->bestScore = 4200;
  EXPECT_FALSE(engine::PreferenceStore::Default().HasKey("bestScore")) << "only SaveData stores it";
  handler->SaveData();
  EXPECT_EQ(engine::PreferenceStore::Default().GetInt("bestScore", 0), 4200);

  engine::PreferenceStore::Default().SetInt("bestScore", 77);
  auto* placed = engine::GameObject::New("Saver")->AddComponent<SavingHandler>();
  EXPECT_EQ(placed->bestScore, 77);
  EXPECT_EQ(SavingHandler::Instance(), handler) << "a placed handler does not register itself";
}

}  // namespace
