// Skeletal stage characters: Character's trigger rules with the skeleton's
// colour, alpha, sorting order and bounds, the sing log, the drawing switch,
// the time before the first frame, and a stage that mixes both kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "SkeletalCharacterFixture.h"
#include "app/GameConstants.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

using character_test::AllBut;
using character_test::AllParameters;
using character_test::SetTriggers;
using skeletal_test::FixtureSkeletal;
using skeletal_test::SkeletonColor;
using Names = std::vector<std::string>;

// Half transparent, so an alpha check can tell it from the opaque default miss colour.
constexpr engine::Color kBase{0.9f, 0.8f, 0.7f, 0.5f};
// Painted straight onto the skeleton before a call. It differs from the base colour in every
// channel, so a call that writes no colour can be told from one that writes the base.
constexpr engine::Color kStale{0.1f, 0.2f, 0.3f, 0.4f};

// The colour a table case expects on the skeleton after its call. Untouched means the stale colour
// must still be there.
enum class Colour { Base, MissColour, Untouched };

// The lane calls a stage makes, as a table can hold them.
using LaneCall = void (Character::*)(int);
// The cast fixes the signature that takes one lane, which settles the choice should the name have
// overloads.
constexpr LaneCall kSing = static_cast<LaneCall>(&Character::Sing);
constexpr LaneCall kSingLongStart = &Character::SingLongStart;
constexpr LaneCall kSingLongEnd = &Character::SingLongEnd;
constexpr LaneCall kMissNote = &Character::MissNote;

// Returns the sing lines in the order they were logged. The level check does not stop the
// collection, so a line at the wrong level fails the calling test and is still compared by the
// caller.
std::vector<std::string> SingLines(const engine::testing::LogCapture& logs) {
  std::vector<std::string> lines;
  for (const engine::LogLine& line : logs.lines())
    if (line.text.starts_with("Call Sing :: ")) {
      EXPECT_EQ(line.level, engine::LogLevel::Debug) << line.text;
      lines.push_back(line.text);
    }
  return lines;
}

// Each case builds its own character, so triggers and colours cannot carry over from the case
// before.
TEST(SkeletalCharacter, CallsFollowTheCharacterRulesAndColourTheSkeleton) {
  engine::testing::HeadlessEngine app;
  struct Case {
    const char* name;
    bool swapped;
    Names parameters;
    LaneCall call;
    int lane;
    Names fires;
    Names singLines;
    Colour colour;
  };
  // When the asked trigger is missing, a sing is called again four lanes lower and logs both
  // lanes: 6 gives "6" and then "2". Mirroring swaps 0 and 3 for the trigger alone, so the log
  // still shows the lane that was asked for.
  const Case cases[] = {
      {"Sing 6 without Sing6 retries lane 2", false, AllBut("Sing6"), kSing, 6, {"Sing2"},
       {"Call Sing :: 6", "Call Sing :: 2"}, Colour::Base},
      {"mirrored Sing 0 fires Sing3", true, AllParameters(), kSing, 0, {"Sing3"}, {"Call Sing :: 0"}, Colour::Base},
      {"a sing with no trigger still logs and colours", false, {}, kSing, 1, {}, {"Call Sing :: 1"},
       Colour::Base},
      {"long start 5 falls back to 1", false, AllBut("SingLongStart5"), kSingLongStart, 5, {"SingLongStart1"}, {},
       Colour::Base},
      {"mirrored long end 3 as 0 keeps the colour", true, AllParameters(), kSingLongEnd, 3, {"SingLongEnd0"}, {},
       Colour::Untouched},
      {"a miss never falls back", false, AllBut("MissNote6"), kMissNote, 6, {}, {}, Colour::MissColour},
  };
  for (const Case& c : cases) {
    SkeletalCharacter* character = FixtureSkeletal(c.parameters, kBase);
    character->isSwapCharacter = c.swapped;
    // The skeleton is null until the first frame has run, so this must come before the colour is
    // written through it.
    app.RunFrame();
    // The stale colour and the log clearing come after the frame, which leaves the call itself as
    // the source of whatever is checked below.
    character->skeleton()->color = kStale;
    app.logs().Clear();
    (character->*c.call)(c.lane);
    EXPECT_EQ(SetTriggers(*character), c.fires) << c.name;
    EXPECT_EQ(SingLines(app.logs()), c.singLines) << c.name;
    // A long end must leave the stale colour alone, while a sing or a long start repaints the base
    // even if no trigger fires.
    const engine::Color want = c.colour == Colour::Base         ? kBase
                               : c.colour == Colour::MissColour ? Character::kDefaultMissColor
                                                                : kStale;
    EXPECT_EQ(SkeletonColor(*character), want) << c.name;
    engine::Destroy(character->gameObject());
  }
}

// A named clip blocks sings, misses, long starts and the beat alike, so neither a trigger nor a
// log line may appear.
TEST(SkeletalCharacter, NothingSingsOrTintsWhileANamedClipPlays) {
  engine::testing::HeadlessEngine app;
  SkeletalCharacter* character = FixtureSkeletal(AllParameters(), kBase);
  app.RunFrame();
  character->PlayAnimation(std::make_shared<engine::AnimationClip>("Dance", 1.0f));
  // Drops the triggers set so far, so the empty list below speaks for the four blocked calls
  // alone.
  character_test::ResetAllTriggers(*character);
  app.logs().Clear();
  character->Sing(1);
  character->MissNote(2);
  character->SingLongStart(0);
  character->Tick(100);
  EXPECT_EQ(SetTriggers(*character), Names{});
  EXPECT_EQ(SingLines(app.logs()), Names{});
  // The miss would have painted the miss colour, so the base colour here shows that its tint was
  // skipped as well as its trigger.
  EXPECT_EQ(SkeletonColor(*character), kBase);
}

TEST(SkeletalCharacter, AMissShowsTheMissColoursOwnAlphaUntilTheNextBeat) {
  engine::testing::HeadlessEngine app;
  SkeletalCharacter* character = FixtureSkeletal(AllParameters(), kBase);
  app.RunFrame();
  EXPECT_FLOAT_EQ(character->GetAlpha(), 0.5f);
  character->MissNote(1);
  EXPECT_FLOAT_EQ(character->GetAlpha(), 1.0f) << "the default miss colour is opaque";
  // Frames alone pass time without a beat. The tint has to outlast them and end only with the tick
  // that follows.
  app.RunFrames(30);
  EXPECT_EQ(SkeletonColor(*character), Character::kDefaultMissColor) << "no timer ends the tint";
  character->Tick(100);
  EXPECT_EQ(SkeletonColor(*character), kBase);
  EXPECT_FLOAT_EQ(character->GetAlpha(), 0.5f);

  // This miss colour has an alpha of 0.3, unlike both the base's 0.5 and the default's 1, so the
  // check shows that the alpha is taken from the colour that was set.
  character->ChangeColorWhenMiss({0.2f, 0.4f, 0.6f, 0.3f});
  character->MissNote(1);
  EXPECT_EQ(SkeletonColor(*character), (engine::Color{0.2f, 0.4f, 0.6f, 0.3f}));
  // A sing also ends the tint, with no beat in between.
  character->Sing(2);
  EXPECT_EQ(SkeletonColor(*character), kBase);
}

TEST(SkeletalCharacter, ColourKeysApplyAtOnceAndAlphaKeepsTheChannels) {
  engine::testing::HeadlessEngine app;
  SkeletalCharacter* character = FixtureSkeletal(AllParameters(), kBase);
  app.RunFrame();
  auto key = std::make_shared<KovraColor>(KovraColor{0.1f, 0.6f, 0.3f, 0.8f, 2});
  character->SetColor(key);
  EXPECT_EQ(SkeletonColor(*character), (engine::Color{0.1f, 0.6f, 0.3f, 0.8f})) << "a 2 s key does not fade";
  // Compares pointers: the character keeps the very key it was given, not an equal copy.
  EXPECT_EQ(character->color, key);
  // Only the fourth channel may change; red, green and blue stay as the key set them.
  character->SetAlpha(0.25f);
  EXPECT_EQ(SkeletonColor(*character), (engine::Color{0.1f, 0.6f, 0.3f, 0.25f}));
  EXPECT_FLOAT_EQ(character->GetAlpha(), 0.25f);
  character->SetColor(nullptr);
  EXPECT_EQ(character->color, key) << "an absent key changes nothing";
}

TEST(SkeletalCharacter, BeatsNeedNoSpriteAndWriteIdleItsSpeedAndTheBaseColour) {
  engine::testing::HeadlessEngine app;
  SkeletalCharacter* character = FixtureSkeletal(AllParameters(), kBase);
  character->idleClip = std::make_shared<engine::AnimationClip>("Idle", 1.0f);
  app.RunFrame();
  ASSERT_EQ(character->spriteRenderer(), nullptr);
  // Marks the animator's floats first, so the list read after the tick holds just those that the
  // tick wrote.
  character_test::MarkFloatsUnwritten(*character);
  character->skeleton()->color = kStale;
  // At 120 beats a minute a beat lasts 0.5 s, so the 1 s idle clip has to run at speed 2 to fit
  // into one beat.
  character->Tick(120);
  EXPECT_EQ(SetTriggers(*character), Names{"Idle"});
  EXPECT_EQ(character_test::WrittenFloats(*character), (std::vector<std::pair<std::string, float>>{{"IdleSpeed", 2}}));
  EXPECT_EQ(SkeletonColor(*character), kBase);
}

// Until the first frame there is no skeleton to paint. Colour keys are remembered in that time,
// while alpha writes and miss tints are lost.
TEST(SkeletalCharacter, BeforeItsFirstFrameColourWritesWaitForTheBaseColour) {
  engine::testing::HeadlessEngine app;
  SkeletalCharacter* character = FixtureSkeletal(AllParameters(), kBase);
  EXPECT_EQ(character->skeleton(), nullptr);
  EXPECT_FLOAT_EQ(character->GetAlpha(), 0.5f) << "the base key's alpha";
  character->SetAlpha(0.1f);
  character->MissNote(0);
  character->SetColor(std::make_shared<KovraColor>(KovraColor{0.3f, 0.3f, 0.3f, 0.7f, 0}));
  // The alpha is read from the key while there is no skeleton: 0.7 from the new key, not the 0.1
  // written directly before it.
  EXPECT_FLOAT_EQ(character->GetAlpha(), 0.7f);
  app.RunFrame();
  ASSERT_NE(character->skeleton(), nullptr);
  EXPECT_EQ(SkeletonColor(*character), (engine::Color{0.3f, 0.3f, 0.3f, 0.7f})) << "the last key, nothing else";

  // This object has no skeleton even after its first frame, so its calls must pass without one and
  // its alpha stays that of the white key.
  auto* bare = engine::GameObject::New("Bare")->AddComponent<SkeletalCharacter>();
  ASSERT_TRUE(bare->color) << "a fresh key at creation";
  EXPECT_EQ(bare->color->ToColor(), engine::Color::White());
  app.RunFrame();
  bare->SetAlpha(0.2f);
  bare->Sing(1);
  bare->MissNote(1);
  EXPECT_FLOAT_EQ(bare->GetAlpha(), 1.0f) << "no skeleton: the base key's alpha";
}

TEST(SkeletalCharacter, TheDrawingSwitchHidesTheMeshButEveryTriggerArrives) {
  engine::testing::HeadlessEngine app;
  for (int show : {1, 0}) {
    // The switch is global, so it is set before the character is created and put back to 1 after
    // the loop for the tests that follow.
    GameConstants::ISSHOWCHAR = show;
    SkeletalCharacter* character = FixtureSkeletal(AllParameters(), kBase);
    app.RunFrame();
    EXPECT_EQ(character->meshRenderer()->enabled(), show > 0);
    Names fired;
    // Triggers are read and reset after each call, which records them in call order and keeps one
    // call's trigger from being counted for the next.
    for (LaneCall call : {kSing, kSingLongStart, kSingLongEnd, kMissNote}) {
      (character->*call)(2);
      for (const std::string& t : SetTriggers(*character)) fired.push_back(t);
      character_test::ResetAllTriggers(*character);
    }
    character->Tick(90);
    for (const std::string& t : SetTriggers(*character)) fired.push_back(t);
    EXPECT_EQ(fired, (Names{"Sing2", "SingLongStart2", "SingLongEnd2", "MissNote2", "Idle"})) << "show " << show;
    engine::Destroy(character->gameObject());
  }
  GameConstants::ISSHOWCHAR = 1;
}

TEST(SkeletalCharacter, SortingAndPointsComeFromTheMeshAndTheTopFromTheSpriteRule) {
  engine::testing::HeadlessEngine app;
  SkeletalCharacter* character = FixtureSkeletal({}, kBase);
  character->transform()->set_position({2, 1, 0});
  // The left and right points lie this far from the centre, not at the edges of the box: 2 - 0.75
  // = 1.25 and 2 + 0.75 = 2.75, where the edges are at 1 and 3.
  character->offsetShowCam = 0.75f;
  app.RunFrame();  // poses the box: 2 x 4 about (2, 2)
  EXPECT_EQ(character->GetCenterPosition(), (engine::Vec3{2, 2, 0}));
  // The bottom does follow the box: centre 2 less half the height of 4 gives 0.
  EXPECT_EQ(character->GetBottomPosition(), (engine::Vec3{2, 0, 0}));
  EXPECT_EQ(character->GetLeftPosition(), (engine::Vec3{1.25f, 2, 0}));
  EXPECT_EQ(character->GetRightPosition(), (engine::Vec3{2.75f, 2, 0}));
  EXPECT_EQ(character->GetTopPosition(), (engine::Vec3{2, 1, 0})) << "no sprite: the own position";
  character->SetSortingOrder(7);
  EXPECT_EQ(character->meshRenderer()->sortingOrder, 7);
  EXPECT_EQ(character->GetSortingOrder(), 7);

  // Without a mesh the sorting order is dropped and reads as 0, and each point falls back to the
  // object's own position.
  auto* meshless = engine::GameObject::New("NoMesh")->AddComponent<SkeletalCharacter>();
  meshless->transform()->set_position({-1, 3, 0});
  app.RunFrame();
  ASSERT_EQ(meshless->meshRenderer(), nullptr);
  meshless->SetSortingOrder(4);
  EXPECT_EQ(meshless->GetSortingOrder(), 0);
  for (const engine::Vec3 point : {meshless->GetCenterPosition(), meshless->GetBottomPosition(),
                                   meshless->GetLeftPosition(), meshless->GetRightPosition()})
    EXPECT_EQ(point, (engine::Vec3{-1, 3, 0}));
}

TEST(SkeletalCharacter, AStageMixingBothKindsSingsThemThroughTheSameCalls) {
  engine::testing::HeadlessEngine app;
  Character* sprite = character_test::FixtureCharacter(AllParameters(), {}, kBase);
  SkeletalCharacter* skeletal = FixtureSkeletal(AllParameters(), kBase);
  engine::GameObject* stage = engine::GameObject::New("Stage");
  sprite->transform()->SetParent(stage->transform());
  skeletal->transform()->SetParent(stage->transform());
  app.RunFrame();
  // One search by the base type has to find both kinds, as the stage's calls rely on it.
  const std::vector<Character*> cast = stage->GetComponentsInChildren<Character>();
  ASSERT_EQ(cast.size(), 2u);
  for (Character* member : cast) {
    // The calls go through the two interfaces, so the overrides are reached without the caller
    // knowing which kind it holds.
    ISinger& singer = *member;
    IBeatTickListener& listener = *member;
    singer.Sing(5);
    EXPECT_EQ(SetTriggers(*member), Names{"Sing5"});
    character_test::ResetAllTriggers(*member);
    singer.MissNote(0);
    // The miss trigger is not reset before the beat, so both triggers are still set below, and the
    // beat takes the miss tint away again.
    listener.Tick(100);
    EXPECT_EQ(SetTriggers(*member), (Names{"MissNote0", "Idle"}));
  }
  EXPECT_EQ(character_test::LooksColor(*sprite), kBase);
  EXPECT_EQ(SkeletonColor(*skeletal), kBase);
}

TEST(SkeletalCharacter, ACopyDrawsAndTintsItsOwnSkeleton) {
  engine::testing::HeadlessEngine app;
  SkeletalCharacter* original = FixtureSkeletal(AllParameters(), kBase);
  app.RunFrame();
  auto* copy = engine::Instantiate(*original->gameObject())->GetComponent<SkeletalCharacter>();
  // The copy needs a frame of its own before its skeleton can be read.
  app.RunFrame();
  // A pointer carried over from the original would differ from the component found on the copy's
  // own object.
  EXPECT_EQ(copy->meshRenderer(), copy->GetComponent<engine::MeshRenderer>());
  EXPECT_EQ(copy->skeletonAnimator(), copy->GetComponent<engine::SkeletonAnimation>());
  copy->MissNote(1);
  EXPECT_EQ(SkeletonColor(*copy), Character::kDefaultMissColor);
  // The original keeps its base colour, so the two do not share one skeleton.
  EXPECT_EQ(SkeletonColor(*original), kBase);
}

}  // namespace
