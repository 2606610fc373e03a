// Stage characters: role names, swap directions, foot points and the beat.
#include <gtest/gtest.h>

#include "GameplayTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "gameplay/StageContent.h"

namespace {

TEST(Character, RoleNamesReadAsTheirRoles) {
  struct Case {
    const char* text;
    CharacterRole role;
  };
  const Case cases[] = {{" GF ", CharacterRole::Companion}, {"companion", CharacterRole::Companion},
                        {"Opp", CharacterRole::Opponent},   {"opponent\n", CharacterRole::Opponent},
                        {"2", CharacterRole::Companion},    {"1", CharacterRole::Opponent},
                        {"hero", CharacterRole::Hero},      {"", CharacterRole::Hero},
                        {"1x", CharacterRole::Hero}};
  for (const Case& c : cases) EXPECT_EQ(Character::GetCharacterType(c.text), c.role) << "'" << c.text << "'";
  EXPECT_EQ(Character::GetCharacterName("  Big Hero "), "big hero");
}

TEST(Character, ASwapDirectionSaysWhetherItStandsOnTheSideItWasNotMadeFor) {
  engine::testing::HeadlessEngine app;
  struct Case {
    bool hero;
    CharacterRole role;
    bool swapped;
  };
  for (const Case& c : {Case{true, CharacterRole::Hero, false}, Case{false, CharacterRole::Hero, true},
                        Case{true, CharacterRole::Opponent, true}, Case{false, CharacterRole::Opponent, false},
                        Case{true, CharacterRole::Companion, false}}) {
    Character* character = gameplay_test::NewCharacter("C", c.hero);
    character->SetSwapDirection(c.role);
    EXPECT_EQ(character->isSwapCharacter, c.swapped) << "hero " << c.hero << " role " << static_cast<int>(c.role);
  }
}

TEST(Character, PlacingByFootPointAndTakingAnotherFootPoint) {
  engine::testing::HeadlessEngine app;
  Character* a = gameplay_test::NewCharacter("A", true);
  Character* b = gameplay_test::NewCharacter("B", false);
  b->transform()->set_position({3, 1, 0});
  engine::GameObject* foot = engine::GameObject::New("Foot", b->transform());
  foot->transform()->set_localPosition({0, -1, 0});
  b->footTranform = engine::Ref<engine::Transform>(foot->transform());
  a->SetPosition(*b);
  EXPECT_FLOAT_EQ(a->GetFootPosition().x, 3);
  EXPECT_FLOAT_EQ(a->GetFootPosition().y, 0);
  a->SetFootTransform(foot->transform());
  ASSERT_TRUE(a->footTranform);
  EXPECT_EQ(a->footTranform->gameObject()->name(), "foot");
  EXPECT_FLOAT_EQ(a->footTranform->localPosition().y, -1);
}

TEST(Character, TheBeatReturnsToIdleUnlessALongSingIsHeld) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* stageObject = engine::GameObject::New("Stage");
  Character* hero = StageContent::Fill(*stageObject)->myPlayer.get();
  app.RunFrame();
  auto state = [&] { return hero->animator->GetCurrentAnimatorStateInfo(0).name; };
  hero->SingLongStart(2);
  hero->Tick(120);
  app.RunFrame();
  EXPECT_EQ(state(), "sing2");
  hero->SingLongEnd(2);
  hero->MissNote(1);
  app.RunFrame();
  EXPECT_EQ(state(), "miss1");
  hero->Tick(120);
  app.RunFrame();
  EXPECT_EQ(state(), "idle");
}

}  // namespace
