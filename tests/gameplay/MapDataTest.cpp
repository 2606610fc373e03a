// The stage description: tag lookups by role, character replacement and
// side swaps, the looks taken from another character, the format check and
// the camera width.
#include <gtest/gtest.h>

#include <vector>

#include "GameplayTestSupport.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"

namespace {

using gameplay_test::NewCharacter;
using gameplay_test::NewStage;

// Exercises one stage directly: the tests set its public fields, call its lookups, replacements
// and swaps, and look at the slots without running a frame. The engine member is declared first,
// so it exists before the stage's objects are created. Hero and Rival read the slot anew at each
// call, so a test that needs the former occupant must keep the pointer before it changes the
// slots. Comparing pointers tells which object fills a slot, not merely that one like it does.
class MapDataTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app_;
  MapData* stage_ = NewStage();
  Character* Hero() { return stage_->myPlayer.get(); }
  Character* Rival() { return stage_->opPlayer.get(); }
};

TEST_F(MapDataTest, TheEmptyTagGivesExactlyTheMainCharacter) {
  Character* extra = NewCharacter("Extra", true, stage_->transform());
  extra->tag = "";
  // The extra character carries the empty tag and stands first, so a lookup that walked the list
  // for "" would return it. The expected answer comes from the main slot alone.
  stage_->myPlayers = {engine::Ref<Character>(extra), stage_->myPlayer};
  EXPECT_EQ(stage_->GetMyPlayer(""), (std::vector<Character*>{Hero()}));
}

TEST_F(MapDataTest, ATagLookupKeepsListOrderAndSkipsInactiveMembers) {
  Character* hidden = NewCharacter("Hidden", false, stage_->transform());
  hidden->tag = "duet";
  hidden->gameObject()->SetActive(false);
  // The hidden character is the one list member with the tag. Skipping it leaves no match, and the
  // lookup then falls back to the main character instead of giving an empty list.
  stage_->opPlayers = {engine::Ref<Character>(hidden)};
  EXPECT_EQ(stage_->GetOpPlayer("duet"), (std::vector<Character*>{Rival()})) << "only an inactive member carries it";

  Character* first = NewCharacter("First", true, stage_->transform());
  first->tag = "other";
  // This one matches through its tags list although its single tag differs, the next one through
  // its single tag. Both ways count equally and the list order decides the result.
  first->tags = {"duet"};
  Character* second = NewCharacter("Second", true, stage_->transform());
  second->tag = "duet";
  stage_->myPlayers = {engine::Ref<Character>(first), engine::Ref<Character>(second)};
  EXPECT_EQ(stage_->GetMyPlayer("duet"), (std::vector<Character*>{first, second}));
  // The result here is one null element, so a caller must check the element and not the size.
  EXPECT_EQ(stage_->GetCompanionPlayer("duet"), (std::vector<Character*>{nullptr})) << "never empty";
}

TEST_F(MapDataTest, CharacterReplacementFollowsTheSideSwapExceptForTheCompanion) {
  engine::GameObject* holder = engine::GameObject::New("Game");
  auto* game = holder->AddComponent<GameController>();
  holder->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
  // Just the flag is set, SwapCharacter is not called: the replacement chooses its slot from the
  // play state, not from what the slots hold.
  gameplay_test::MakePlayState()->isSwapCharacter = true;
  Character* newcomer = NewCharacter("Newcomer", true);
  Character* formerHero = Hero();

  stage_->ChangeMyPlayerInMap(newcomer->gameObject());
  EXPECT_EQ(Rival(), newcomer) << "with the swap on the opponent slot holds the player's character";
  EXPECT_EQ(Hero(), formerHero);

  Character* companion = NewCharacter("Companion", false);
  stage_->ChangeCompanionInMap(companion->gameObject());
  EXPECT_EQ(stage_->companionPlayer.get(), companion);
  EXPECT_EQ(Hero(), formerHero);

  engine::GameObject* plain = engine::GameObject::New("Plain");
  // With the swap on, an opponent replacement is aimed at the myPlayer slot, so that is the slot
  // checked. An object without a Character leaves it as it was and logs the warning.
  stage_->ChangeOpPlayerInMap(plain);
  EXPECT_TRUE(app_.logs().Contains(MapData::kNoCharacterWarning));
  EXPECT_EQ(Hero(), formerHero);
}

TEST_F(MapDataTest, SwappingTwiceRestoresTheSlotsWithTheSecondCallsDirections) {
  Character* hero = Hero();
  Character* rival = Rival();
  stage_->SwapCharacter();
  EXPECT_EQ(Hero(), rival);
  EXPECT_EQ(Rival(), hero);
  EXPECT_TRUE(hero->isSwapCharacter == false && rival->isSwapCharacter == false);
  stage_->SwapCharacter();
  EXPECT_EQ(Hero(), hero);
  EXPECT_EQ(Rival(), rival);
  // The flags do not return with the slots: both are false after the first call and true after the
  // second, so swapping twice is no full undo.
  EXPECT_TRUE(hero->isSwapCharacter) << "the hero template stands as the opponent by the second call";
  EXPECT_TRUE(rival->isSwapCharacter);
}

TEST_F(MapDataTest, TakingAnotherCharactersLooksFlipsTheScaleOnlyBetweenSides) {
  struct Case {
    bool targetHero, sourceHero;
    float expectedX;
  };
  for (const Case& c : {Case{true, true, 2}, Case{true, false, -2}, Case{false, true, -2}, Case{false, false, 2}}) {
    Character* target = NewCharacter("Target", c.targetHero, stage_->transform());
    // Starting from 1 shows that the size comes from the source's selection scale of 2. The sign
    // depends on the sides: equal sides give 2, a hero and an opponent give -2.
    target->transform()->set_localScale({1, 1, 1});
    Character* source = NewCharacter("Source", c.sourceHero);
    source->characterSelectionScale = 2;
    stage_->ChangeCharacterInfo(*target, *source, CharacterRole::Hero);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, c.expectedX)
        << "target hero " << c.targetHero << " source hero " << c.sourceHero;
    // The depth scale is overwritten too, from 1 to 0.
    EXPECT_FLOAT_EQ(target->transform()->localScale().z, 0);
    EXPECT_TRUE(target->isHeroTemplate == c.sourceHero) << "the source's settings are copied";
  }
}

TEST_F(MapDataTest, ASpriteOnTheCharactersOwnObjectFailsTheFormatCheck) {
  EXPECT_TRUE(MapData::IsValidCharacterFormat(*Hero()));
  auto* flat = engine::GameObject::New("Flat")->AddComponent<Character>();
  flat->gameObject()->AddComponent<engine::SpriteRenderer>();
  EXPECT_FALSE(MapData::IsValidCharacterFormat(*flat));
  // A character with no sprite at all fails as well, so passing takes more than keeping sprites
  // off its own object.
  auto* bare = engine::GameObject::New("Bare")->AddComponent<Character>();
  EXPECT_FALSE(MapData::IsValidCharacterFormat(*bare));
}

TEST_F(MapDataTest, CameraWidthAndHellChartsFallBackAsStated) {
  struct Case {
    float width;
    float expected;
  };
  // Zero and negative widths count as unset and give 3.2; a positive width is used as it is.
  for (const Case& c : {Case{0, 3.2f}, Case{-1, 3.2f}, Case{4.5f, 4.5f}}) {
    stage_->cameraWidth = c.width;
    EXPECT_FLOAT_EQ(stage_->CameraWidth(), c.expected) << c.width;
  }
  // The fourth chart entry decides: three entries mean no hell chart, four mean there is one, even
  // while the entries are still default-made.
  stage_->noteDatas.resize(3);
  EXPECT_FALSE(stage_->HasHellDifficulty());
  stage_->noteDatas.resize(4);
  EXPECT_TRUE(stage_->HasHellDifficulty());
}

}  // namespace
