// Timed stage switching on test sub-stages: the pool window, the switch
// times, what the base stage names after each switch, and the missing,
// still-loading and doubly-loaded entries.
#include <gtest/gtest.h>

#include "StageSwitchFixture.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/AlphaLoading.h"

using gameplay_test::StageSwitchFixture;
using gameplay_test::SubStageCast;

namespace {

void AddEntries(StageSwitchFixture& stage, int count) {
  for (int i = 0; i < count; ++i) {
    const std::string id = "sub" + std::to_string(i);
    stage.AddSubStage(id);
    stage.Entry(static_cast<float>(i), id);
  }
}

TEST(AllModLoader, SevenEntriesLoadThroughAPoolOfFiveOneNewEntryPerSwitch) {
  StageSwitchFixture stage;
  AddEntries(stage, 7);
  stage.app.RunFrame();
  ASSERT_TRUE(AlphaLoading::instance && AlphaLoading::instance->loadingText);
  EXPECT_EQ(AlphaLoading::instance->loadingText->text, "Loading map sub0 - progress 0");
  stage.LoadAndShow();

  for (int i = 0; i < 7; ++i) EXPECT_EQ(stage.Builds("sub" + std::to_string(i)), i < 5 ? 1 : 0) << i;
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(stage.loader->listMapId[i].map->activeSelf()) << i;
  EXPECT_EQ(stage.ShownId(), "sub0");
  EXPECT_EQ(*stage.unloads, 1);

  stage.PlayAt(1.5f);
  EXPECT_EQ(stage.ShownId(), "sub1");
  EXPECT_EQ(stage.Builds("sub5"), 1);
  stage.PlayAt(2.5f);
  EXPECT_EQ(stage.Builds("sub6"), 1);
  for (float time : {3.5f, 4.5f, 5.5f, 6.5f}) stage.PlayAt(time);
  EXPECT_EQ(stage.ShownId(), "sub6");
  for (int i = 0; i < 7; ++i) EXPECT_EQ(stage.Builds("sub" + std::to_string(i)), 1) << i;
  EXPECT_EQ(*stage.unloads, 7) << "one release after every pool load";
  EXPECT_EQ(stage.LiveSubStages(), 1);
  EXPECT_EQ(stage.app.logs().Count(engine::LogLevel::Info, "All mod load map "), 7);
}

TEST(AllModLoader, TheSwitchStartsOnlyAfterTheEntryTimeAndWaitsTheFade) {
  StageSwitchFixture stage;
  AddEntries(stage, 2);
  stage.LoadAndShow();
  stage.game.clock->time = 1.0f;
  stage.app.RunFrames(30);
  EXPECT_EQ(stage.loader->currentMapIndex, 0) << "a time equal to the entry's does not switch";

  stage.game.clock->time = 1.001f;
  stage.app.RunFrame();
  EXPECT_TRUE(stage.loader->isChangingMap);
  stage.app.RunFrames(4);
  EXPECT_EQ(stage.loader->currentMapIndex, 0) << "the 0.1 s fade has not passed";
  stage.app.RunUntil([&] { return !stage.loader->isChangingMap; }, 30);
  EXPECT_EQ(stage.ShownId(), "sub1");
}

TEST(AllModLoader, ASkipPastSeveralTimesSwitchesOnceForEachOneAfterAnother) {
  StageSwitchFixture stage;
  AddEntries(stage, 4);
  stage.LoadAndShow();
  stage.game.clock->time = 10;
  std::vector<int> switchFrames;
  int lastIndex = 0;
  for (int frame = 0; frame < 120; ++frame) {
    stage.app.RunFrame();
    if (stage.loader->currentMapIndex != lastIndex) {
      EXPECT_EQ(stage.loader->currentMapIndex, lastIndex + 1);
      lastIndex = stage.loader->currentMapIndex;
      switchFrames.push_back(frame);
    }
  }
  ASSERT_EQ(switchFrames.size(), 3u);
  for (std::size_t i = 1; i < switchFrames.size(); ++i) EXPECT_GE(switchFrames[i] - switchFrames[i - 1], 6);
  EXPECT_EQ(stage.ShownId(), "sub3");
}

TEST(AllModLoader, OneEntryIsLoadedAndShownAndNeverSwitches) {
  StageSwitchFixture stage;
  AddEntries(stage, 1);
  stage.LoadAndShow();
  stage.PlayAt(100);
  EXPECT_EQ(stage.ShownId(), "sub0");
  EXPECT_FALSE(stage.loader->isChangingMap);
  EXPECT_EQ(stage.app.logs().Count(engine::LogLevel::Info, "All mod load map sub0"), 1);
}

TEST(AllModLoader, AnEmptyListIsDoneAtOnceWithOneWarning) {
  StageSwitchFixture stage;
  stage.app.RunFrames(3);
  EXPECT_TRUE(stage.loader->isLoadMapDone);
  stage.loader->SetCurrentMap();
  stage.PlayAt(100);
  EXPECT_EQ(stage.app.logs().Count(engine::LogLevel::Warning, "no sub-stages"), 1);
  EXPECT_EQ(stage.app.logs().Count(engine::LogLevel::Info, "All mod load map"), 0);
  EXPECT_FALSE(AlphaLoading::instance);
}

TEST(AllModLoader, TheShownCastTicksAndLendsItsSlotsAndAMissingSlotFallsBackToTheBaseStage) {
  StageSwitchFixture stage;
  const engine::Ref<Character> baseOpponent = stage.base->opPlayer;
  const auto baseAnchor = stage.base->textScoreBonusEffect;
  stage.AddSubStage("full", {.opponent = true, .companion = true});
  stage.AddSubStage("bare", {.opponent = false, .companion = false});
  stage.Entry(0, "full");
  stage.Entry(1, "bare");
  stage.LoadAndShow();
  stage.game.game->AddTick(stage.base);
  MapData* full = stage.loader->CurrentMap();
  ASSERT_TRUE(full);
  EXPECT_EQ(stage.base->opPlayer, full->opPlayer);
  EXPECT_EQ(stage.base->companionPlayer, full->companionPlayer);
  EXPECT_TRUE(stage.Ticks(full->myPlayer));
  const engine::Ref<Character> outgoingHero = full->myPlayer;

  stage.PlayAt(1.5f);
  stage.app.RunFrame();
  MapData* bare = stage.loader->CurrentMap();
  ASSERT_TRUE(bare);
  EXPECT_FALSE(outgoingHero) << "the outgoing sub-stage is destroyed";
  EXPECT_EQ(stage.base->myPlayer, bare->myPlayer);
  EXPECT_EQ(stage.base->opPlayer, baseOpponent) << "the base stage's own opponent, not a destroyed one";
  EXPECT_TRUE(stage.base->opPlayer);
  EXPECT_EQ(stage.base->textScoreBonusEffect, baseAnchor);
  EXPECT_FALSE(stage.base->companionPlayer);
  EXPECT_TRUE(stage.Ticks(bare->myPlayer));
  for (const auto& object : stage.game.clock->listTick) EXPECT_TRUE(object) << "no listener of the outgoing cast";
}

TEST(AllModLoader, AFirstSubStageWithoutACompanionClearsTheBaseStagesCompanion) {
  StageSwitchFixture stage;
  AddEntries(stage, 1);
  ASSERT_TRUE(stage.base->companionPlayer);
  stage.LoadAndShow();
  EXPECT_FALSE(stage.base->companionPlayer);
}

TEST(AllModLoader, AMissingEntryLeavesTheShownSubStageUntilTheNextEntrysTime) {
  StageSwitchFixture stage;
  stage.AddSubStage("first");
  stage.AddSubStage("third");
  stage.Entry(0, "first");
  stage.Entry(1, "ghost");
  stage.Entry(2, "../escape");
  stage.Entry(3, "third");
  stage.LoadAndShow();
  stage.PlayAt(1.5f);
  stage.app.RunFrames(20);
  EXPECT_EQ(stage.ShownId(), "first");
  EXPECT_TRUE(stage.base->myPlayer);
  stage.PlayAt(2.5f);
  stage.app.RunFrames(20);
  EXPECT_EQ(stage.ShownId(), "first");
  stage.PlayAt(3.5f);
  EXPECT_EQ(stage.ShownId(), "third");
  EXPECT_EQ(stage.app.logs().Count(engine::LogLevel::Warning, "../escape"), 1);
  EXPECT_EQ(stage.app.logs().Count(engine::LogLevel::Error), 0);
}

TEST(AllModLoader, ASwitchWaitsForAnEntryStillLoading) {
  StageSwitchFixture stage(1);
  AddEntries(stage, 2);
  stage.LoadAndShow();
  EXPECT_EQ(stage.Builds("sub1"), 0);
  stage.game.clock->time = 1.5f;
  stage.app.RunFrame();
  EXPECT_FALSE(stage.loader->isChangingMap) << "its load has only begun";
  EXPECT_EQ(stage.ShownId(), "sub0");
  stage.app.RunUntil([&] { return stage.loader->currentMapIndex == 1 && !stage.loader->isChangingMap; }, 60);
  EXPECT_EQ(stage.ShownId(), "sub1");
  EXPECT_EQ(stage.Builds("sub1"), 1);
}

TEST(AllModLoader, ASwitchDuringARunningPoolLoadBuildsNoEntryTwiceAndLeavesNothingAfterTheSong) {
  StageSwitchFixture stage;
  AddEntries(stage, 7);
  stage.game.clock->time = 1.5f;  // due while the first pool still loads
  stage.app.RunUntil([&] { return stage.loader->currentMapIndex == 1 && !stage.loader->isChangingMap; }, 60);
  stage.app.RunUntil([&] { return stage.loader->isLoadMapDone; }, 120);
  stage.app.RunFrames(10);
  for (int i = 0; i < 7; ++i) EXPECT_LE(stage.Builds("sub" + std::to_string(i)), 1) << i;
  EXPECT_EQ(stage.Builds("sub5"), 1);

  engine::Destroy(stage.base->gameObject());
  stage.app.RunFrame();
  EXPECT_EQ(stage.LiveSubStages(), 0);
}

// The overlay over the first pool load comes back at every switch as the
// same object, hidden in between, and goes with the loader.
TEST(AllModLoader, EverySwitchShowsTheOneOverlayOfTheLoadAndItGoesWithTheLoader) {
  StageSwitchFixture stage;
  AddEntries(stage, 3);
  stage.app.RunFrame();
  engine::Ref<AlphaLoading> overlay = AlphaLoading::instance;
  ASSERT_TRUE(overlay);
  stage.LoadAndShow();
  stage.app.RunFrames(10);
  EXPECT_FALSE(AlphaLoading::instance) << "closed";
  ASSERT_TRUE(overlay);
  EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "kept hidden";

  for (float time : {1.5f, 2.5f}) {
    SCOPED_TRACE(time);
    stage.game.clock->time = time;
    stage.app.RunFrame();
    EXPECT_EQ(AlphaLoading::instance, overlay) << "shown again for the switch";
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(overlay->progress, 0);
    stage.PlayAt(time);
    stage.app.RunFrames(10);
    EXPECT_FALSE(AlphaLoading::instance);
  }
  EXPECT_EQ(stage.ShownId(), "sub2");

  engine::Destroy(stage.base->gameObject());
  stage.app.RunFrame();
  EXPECT_FALSE(overlay) << "released with the loader";
}

TEST(AllModLoader, WithoutAGameControllerNeitherTheCheckNorSetCurrentMapActs) {
  StageSwitchFixture stage;
  AddEntries(stage, 2);
  stage.app.RunUntil([&] { return stage.loader->isLoadMapDone; }, 60);
  GameStatic::ins->gameController = {};
  stage.loader->SetCurrentMap();
  stage.PlayAt(5);
  EXPECT_EQ(stage.loader->currentMapIndex, 0);
  EXPECT_FALSE(stage.loader->listMapId[0].map->activeSelf());
  EXPECT_EQ(stage.app.logs().Count(engine::LogLevel::Info, "All mod load map"), 0);
}

TEST(AllModLoader, TheOverlayClosesAfterItsOwnMaximumTimeWhileThePoolStillLoads) {
  StageSwitchFixture stage(20, 0.5);  // a pool of 20 over long frames takes seconds
  AddEntries(stage, 20);
  stage.app.RunFrame();
  ASSERT_TRUE(AlphaLoading::instance);
  AlphaLoading::instance->maxTimeDestroy = 1;
  stage.app.RunUntil([&] { return !AlphaLoading::instance; }, 40);
  EXPECT_FALSE(AlphaLoading::instance);
  EXPECT_FALSE(stage.loader->isLoadMapDone);
  stage.LoadAndShow();
  EXPECT_EQ(stage.ShownId(), "sub0");
  EXPECT_EQ(stage.app.logs().Count(engine::LogLevel::Error), 0);
}

TEST(AllModLoader, AHiddenSubStagesCountDrawsWithGlyphsPreparedAtTheSizeItShowsAt) {
  StageSwitchFixture stage;
  engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = 4.8f;
  // The background shrinks what it holds: a sub-stage waiting outside it
  // would draw its text larger than it will show.
  stage.game.game->background->transform()->set_localScale({0.75f, 0.75f, 1});
  engine::Ref<engine::Text> count;
  engine::Template::Register("maps/counted", [&count](engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::New("counted", parent);
    engine::Canvas* canvas = engine::NewCanvas("Board", engine::RenderMode::WorldSpace);
    canvas->transform()->SetParent(root->transform(), false);
    canvas->transform()->set_localScale({0.01f, 0.01f, 1});
    auto* text = engine::NewUIObject("Count", canvas->transform(), {300, 60})->AddComponent<engine::Text>("Spins: ");
    text->fontSize = 40;
    count = engine::Ref<engine::Text>(text);
    return root;
  });
  stage.AddSubStage("plain");
  stage.Entry(0, "plain");
  stage.Entry(1, "counted");
  stage.LoadAndShow();
  stage.app.RunFrame();
  ASSERT_TRUE(count);
  EXPECT_FALSE(stage.loader->listMapId[1].map->transform()->parent()) << "it waits outside the background";

  stage.PlayAt(1.5f);
  ASSERT_EQ(stage.ShownId(), "counted");
  // Its first count after the switch: digits it has never drawn.
  const std::size_t glyphsBefore = engine::TextEngine::Get().GlyphImageCount();
  count->text = "Spins: 42";
  stage.app.RunFrame();
  bool drawn = false;
  for (const engine::DrawRecord& record : engine::Renderer::Get().lastFrame().items)
    drawn = drawn || (record.name == "Count" && record.text == "Spins: 42");
  EXPECT_TRUE(drawn);
  EXPECT_EQ(engine::TextEngine::Get().GlyphImageCount(), glyphsBefore) << "no glyph made while the song plays";
}

}  // namespace
