// The built-in stages' characters: their parameters, clips, faces and
// frames, and how their state machines answer hits, holds, misses and beats.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "gameplay/StageContent.h"

namespace {

// Fills a stage and runs one frame, so the characters' animators have been through an update
// before a test reads their state. The pointers do not own the characters and are good only while
// the engine passed in lives.
struct BuiltStage {
  explicit BuiltStage(engine::testing::HeadlessEngine& app) {
    MapData* stage = StageContent::Fill(*engine::GameObject::New("Stage"));
    hero = stage->myPlayer.get();
    rival = stage->opPlayer.get();
    app.RunFrame();
  }
  Character* hero = nullptr;
  Character* rival = nullptr;
};

std::set<std::string> Parameters(const Character& c, engine::AnimatorParameterType type) {
  std::set<std::string> names;
  for (const engine::AnimatorParameter& p : c.animator->parameters())
    if (p.type == type) names.insert(p.name);
  return names;
}

// Joins each base name with each lane number: {"Sing"} with 4 lanes gives Sing0 to Sing3.
std::set<std::string> Lanes(std::initializer_list<const char*> bases, int lanes) {
  std::set<std::string> names;
  for (const char* base : bases)
    for (int lane = 0; lane < lanes; ++lane) names.insert(base + std::to_string(lane));
  return names;
}

std::string State(const Character& c) { return c.animator->GetCurrentAnimatorStateInfo(0).name; }

TEST(StageCharacterContent, TheHeroAndTheOpponentCarryTheirParametersClipsAndFaces) {
  engine::testing::HeadlessEngine app;
  BuiltStage stage(app);
  for (const Character* c : {stage.hero, stage.rival}) {
    const bool hero = c == stage.hero;
    // The sets are compared as a whole, so an extra parameter fails just like a missing one. The
    // hero has 12 + 6 + 1 = 19 triggers and the opponent, with four sing lanes, 17. Both have five
    // floats.
    std::set<std::string> triggers = Lanes({"SingLongStart", "SingLongEnd", "MissNote"}, 4);
    triggers.merge(Lanes({"Sing"}, hero ? 6 : 4));
    triggers.insert("Idle");
    std::set<std::string> floats = Lanes({"SingLongSpeed"}, 4);
    floats.insert("IdleSpeed");
    EXPECT_EQ(Parameters(*c, engine::AnimatorParameterType::Trigger), triggers) << hero;
    EXPECT_EQ(Parameters(*c, engine::AnimatorParameterType::Float), floats) << hero;
    EXPECT_EQ(c->isHeroTemplate, hero);
    ASSERT_TRUE(c->idleClip);
    EXPECT_FLOAT_EQ(c->idleClip->length(), 1);
    EXPECT_EQ(c->singLongClip.size(), 4u);
    ASSERT_TRUE(c->icon && c->iconDie && c->iconFull);
    EXPECT_TRUE(c->icon != c->iconDie && c->icon != c->iconFull && c->iconDie != c->iconFull);
  }
}

TEST(StageCharacterContent, EachDirectionHasItsOwnFramesForSingingHoldingAndMissing) {
  engine::testing::HeadlessEngine app;
  BuiltStage stage(app);
  Character* hero = stage.hero;
  // Frames are told apart by the address of their sprite, and a set keeps each address once. Two
  // poses sharing a sprite would therefore bring the total below 1 + 4 * 3 = 13.
  std::set<const engine::Sprite*> frames{hero->spriteRenderer()->sprite.get()};
  for (int lane = 0; lane < 4; ++lane) {
    hero->Sing(lane);
    // A call such as Sing only asks for the change. The animator carries it out in its next
    // update, so a frame must run before the state or the sprite is read.
    app.RunFrame();
    EXPECT_EQ(State(*hero), "Sing" + std::to_string(lane));
    frames.insert(hero->spriteRenderer()->sprite.get());
    hero->MissNote(lane);
    app.RunFrame();
    EXPECT_EQ(State(*hero), "MissNote" + std::to_string(lane));
    frames.insert(hero->spriteRenderer()->sprite.get());
    hero->SingLongStart(lane);
    app.RunFrame();
    EXPECT_EQ(State(*hero), "SingLongStart" + std::to_string(lane));
    frames.insert(hero->spriteRenderer()->sprite.get());
  }
  EXPECT_EQ(frames.size(), 13u) << "idle, and a sing, a miss and a hold frame per direction";
}

TEST(StageCharacterContent, HoldsLastThroughBeatsAndMissesUntilTheNextBeat) {
  engine::testing::HeadlessEngine app;
  BuiltStage stage(app);
  Character* hero = stage.hero;
  hero->SingLongStart(2);
  // At 120 beats a minute a beat lasts 0.5 s, so the idle clip of 1 s has to play at speed 2. The
  // hold's own speed stays at 1.
  hero->Tick(120);
  app.RunFor(1);
  EXPECT_EQ(State(*hero), "SingLongStart2") << "a beat does not break a hold";
  EXPECT_FLOAT_EQ(hero->animator->GetFloat("IdleSpeed"), 2) << "the idle clip lasts one beat";
  EXPECT_FLOAT_EQ(hero->animator->GetFloat("SingLongSpeed2"), 1);
  hero->SingLongEnd(2);
  app.RunFrame();
  EXPECT_EQ(State(*hero), "SingLongEnd2");
  // No Tick is sent here: a finished hold goes back to idle by itself, whereas the miss below
  // keeps its pose for a full second until a beat releases it.
  app.RunFor(0.5);
  EXPECT_EQ(State(*hero), "Idle");

  hero->MissNote(1);
  app.RunFor(1);
  EXPECT_EQ(State(*hero), "MissNote1") << "the miss pose waits for the beat";
  EXPECT_EQ(hero->spriteRenderer()->color, (engine::Color{0.33333334f, 0.15686275f, 0.75686276f, 1}));
  hero->Tick(120);
  app.RunFrame();
  EXPECT_EQ(State(*hero), "Idle");
  // The miss pose tints the renderer, so going back to idle has to restore white or the character
  // would stay coloured.
  EXPECT_EQ(hero->spriteRenderer()->color, engine::Color::White());
}

// The hero has triggers Sing0 to Sing5 and the opponent only Sing0 to Sing3. For lane 5 the
// opponent therefore plays the lane four below it, 5 - 4 = 1.
TEST(StageCharacterContent, TheHeroSingsLanesFourAndFiveItselfAndTheOpponentFallsBack) {
  engine::testing::HeadlessEngine app;
  BuiltStage stage(app);
  stage.hero->Sing(5);
  stage.rival->Sing(5);
  app.RunFrame();
  EXPECT_EQ(State(*stage.hero), "Sing5");
  EXPECT_EQ(State(*stage.rival), "Sing1");
}

}  // namespace
