// Stage characters: the triggers and colours of hits, holds, misses and
// beats, the clip lock, roles, places, foot points and the voice switch.
#include <gtest/gtest.h>

#include <functional>

#include "CharacterFixture.h"
#include "GameplayTestSupport.h"
#include "app/GameConstants.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "util/DetachedDelay.h"

namespace {

using character_test::AllBut;
using character_test::AllParameters;
using character_test::FixtureCharacter;
using character_test::LooksColor;
using character_test::SetTriggers;
using Names = std::vector<std::string>;

// The alpha of 0.5 shows whether a tint keeps the character's own alpha or brings its own.
constexpr engine::Color kBase{0.9f, 0.8f, 0.7f, 0.5f};
// Painted on before a call, so that a call which leaves the colour alone can be told from one that
// writes the base colour again.
constexpr engine::Color kStale{0.1f, 0.2f, 0.3f, 1};

enum class Call { Sing, SingLongStart, SingLongEnd, MissNote };
// The colour expected after a call: the character's own, the miss tint, or still kStale.
enum class Colour { Base, MissTint, Untouched };

void Make(Character& c, Call call, int lane) {
  switch (call) {
    case Call::Sing: c.Sing(lane); break;
    case Call::SingLongStart: c.SingLongStart(lane); break;
    case Call::SingLongEnd: c.SingLongEnd(lane); break;
    case Call::MissNote: c.MissNote(lane); break;
  }
}

// The start and end triggers of all eight lanes, set beforehand to show that a long start clears
// every one of them.
Names LongTriggers() {
  Names names;
  for (int lane = 0; lane < 8; ++lane) {
    names.push_back("SingLongStart" + std::to_string(lane));
    names.push_back("SingLongEnd" + std::to_string(lane));
  }
  return names;
}

TEST(Character, CallsFireTheTriggerOfTheirLaneUnderTheTriggerRule) {
  engine::testing::HeadlessEngine app;
  struct Case {
    const char* name;
    bool swapped;
    Names parameters;
    // Set again before each call of the case, not just once.
    Names presetTriggers;
    Call call;
    std::vector<int> lanes;  // one call each; the triggers are cleared between calls
    Names fires;
    Colour colour;
  };
  // Lanes 4 to 7 fall back to the lane four below when their own trigger is missing. A swapped
  // character trades 0 with 3 and 4 with 7, and the trade is made anew for the fallback. Swapped
  // lane 4 first tries 7; without it, the fallback 4 - 4 = 0 is traded to 3, so Sing3 fires even
  // though Sing4 and Sing0 exist. Swapped lane 7 tries 4, then 3 traded to 0. A miss has no
  // fallback, but still tints.
  const Case cases[] = {
      {"own lane 5", false, {"Sing5"}, {}, Call::Sing, {5}, {"Sing5"}, Colour::Base},
      {"lane 5 falls back to 1", false, {"Sing1"}, {}, Call::Sing, {5}, {"Sing1"}, Colour::Base},
      {"lane 2 has no fallback", false, {}, {}, Call::Sing, {2}, {}, Colour::Base},
      {"swapped trades 0 and 3", true, AllParameters(), {}, Call::Sing, {0, 3, 1}, {"Sing3", "Sing0", "Sing1"},
       Colour::Base},
      {"swapped 4 tries 7, then 0 as 3", true, AllBut("Sing7"), {}, Call::Sing, {4}, {"Sing3"}, Colour::Base},
      {"swapped long end 7 as 4", true, {"SingLongEnd4", "SingLongEnd0"}, {}, Call::SingLongEnd, {7},
       {"SingLongEnd4"}, Colour::Untouched},
      {"swapped long end 7 falls back to 3 as 0", true, {"SingLongEnd0"}, {}, Call::SingLongEnd, {7},
       {"SingLongEnd0"}, Colour::Untouched},
      {"a miss never falls back", false, AllBut("MissNote6"), {}, Call::MissNote, {6}, {}, Colour::MissTint},
      {"a long start resets every long trigger first", false, AllParameters(), LongTriggers(), Call::SingLongStart,
       {1}, {"SingLongStart1"}, Colour::Base},
  };
  for (const Case& c : cases) {
    Character* character = FixtureCharacter(c.parameters, {}, kBase);
    character->isSwapCharacter = c.swapped;
    Names fired;
    for (int lane : c.lanes) {
      for (const std::string& t : c.presetTriggers) character->animator->SetTrigger(t);
      character->spriteRenderer()->color = kStale;
      Make(*character, c.call, lane);
      // Collected call by call, so the list shows the order of the calls: swapped lanes 0, 3, 1
      // give Sing3, Sing0, Sing1.
      for (const std::string& t : SetTriggers(*character)) fired.push_back(t);
      // The fixture has no transitions to use up a trigger, so without this one call's trigger
      // would be counted again for the next.
      character_test::ResetAllTriggers(*character);
    }
    EXPECT_EQ(fired, c.fires) << c.name;
    const engine::Color miss = Character::kDefaultMissColor;
    // The miss tint takes red, green and blue from the miss colour but the alpha from the base, so
    // a half-transparent character stays so.
    const engine::Color want = c.colour == Colour::Base       ? kBase
                               : c.colour == Colour::MissTint ? engine::Color{miss.r, miss.g, miss.b, kBase.a}
                                                              : kStale;
    EXPECT_EQ(LooksColor(*character), want) << c.name;
  }
  EXPECT_EQ(app.logs().lines().size(), 0u) << "a missing parameter is skipped without a word";
}

TEST(Character, TheMissTintStaysUntilTheNextBeatOrSing) {
  engine::testing::HeadlessEngine app;
  Character* character = FixtureCharacter(AllParameters(), {}, kBase);
  character->ChangeColorWhenMiss({0.2f, 0.4f, 0.6f, 1});
  character->MissNote(1);
  // Half a second at 60 frames a second, or any other time, must not bring the base colour back;
  // only a call does.
  app.RunFrames(30);
  EXPECT_EQ(LooksColor(*character), (engine::Color{0.2f, 0.4f, 0.6f, kBase.a})) << "no timer";
  character->Tick(100);
  EXPECT_EQ(LooksColor(*character), kBase);
  character->MissNote(1);
  // A long start restores the colour just as a beat does.
  character->SingLongStart(2);
  EXPECT_EQ(LooksColor(*character), kBase);
}

TEST(Character, BeatsFireIdleAndSetTheSpeedsOncePerTempo) {
  engine::testing::HeadlessEngine app;
  using Written = std::vector<std::pair<std::string, float>>;
  Character* character = FixtureCharacter(AllParameters());
  // The clip lengths are in seconds and decide the speeds expected below.
  character->idleClip = std::make_shared<engine::AnimationClip>("Idle", 1.0f);
  for (float length : {0.5f, 1.0f, 2.0f})
    character->singLongClip.push_back(std::make_shared<engine::AnimationClip>("Long", length));

  // The beat itself still fires Idle; only the speeds are left alone, as a beat has no length at a
  // tempo of 0.
  character->Tick(0);
  EXPECT_EQ(character_test::WrittenFloats(*character), Written{}) << "a first tempo of 0 changes nothing";
  EXPECT_EQ(SetTriggers(*character), Names{"Idle"});
  // A beat at 120 lasts 0.5 seconds, and a speed is the clip length divided by that: the 1 second
  // idle clip gives 2, and the long clips of 0.5, 1 and 2 seconds give 1, 2 and 4. Lanes 3 to 7
  // have no clip, so their speeds keep the marker.
  character->Tick(120);
  EXPECT_EQ(character_test::WrittenFloats(*character),
            (Written{{"SingLongSpeed0", 1}, {"SingLongSpeed1", 2}, {"SingLongSpeed2", 4}, {"IdleSpeed", 2}}))
      << "a 1 s idle clip lasts one beat; three long clips write three speeds";
  // Puts the marker back, so that writing even the same values again would show.
  character_test::MarkFloatsUnwritten(*character);
  character_test::ResetAllTriggers(*character);
  character->Tick(120);
  EXPECT_EQ(character_test::WrittenFloats(*character), Written{}) << "the same tempo again";
  EXPECT_EQ(SetTriggers(*character), Names{"Idle"}) << "still idles on the beat";

  // Without an idle clip there is no length to fit to the beat, so the speed is the plain scale at
  // both tempos.
  Character* plain = FixtureCharacter({"Idle", "IdleSpeed"});
  plain->idleSpeedScale = 1.5f;
  for (int bpm : {90, 200}) {
    plain->Tick(bpm);
    EXPECT_EQ(character_test::WrittenFloats(*plain), (Written{{"IdleSpeed", 1.5f}})) << "no idle clip, " << bpm;
  }

  Character* unseen = FixtureCharacter({"Idle", "IdleSpeed"});
  engine::DestroyImmediate(unseen->spriteRenderer());
  // Makes the character look for its sprite again after the only one has been destroyed, so that
  // it knows it has none.
  unseen->LoadSpriteRenderer();
  unseen->Tick(120);
  EXPECT_EQ(SetTriggers(*unseen), Names{}) << "nothing to idle without a sprite";
}

TEST(Character, AClipLocksSingingMissesAndBeatsUntilItsFirstClearFires) {
  engine::testing::HeadlessEngine app;
  Character* character = FixtureCharacter(AllParameters(), {{"Dance", 0.5f}, {"Bow", 1.0f}}, kBase);
  const auto& clips = character->animator->runtimeAnimatorController()->animationClips();
  for (const char* t : {"Sing0", "Sing3", "Sing4", "MissNote1", "Idle", "SingLongEnd6"})
    character->animator->SetTrigger(t);
  // Starting a clip resets some triggers and not others: of the six set above, Sing0, Sing3, Idle
  // and SingLongEnd6 are cleared, while Sing4 and MissNote1 stay.
  character->PlayAnimation(clips[0]);
  EXPECT_EQ(SetTriggers(*character), (Names{"Sing4", "MissNote1"})) << "the fixed resets";
  EXPECT_TRUE(character->animator->GetCurrentAnimatorStateInfo(0).IsName("Dance"));

  // Clears the two left over, so that a trigger seen later can only come from the calls made under
  // the lock.
  character_test::ResetAllTriggers(*character);
  character->spriteRenderer()->color = kStale;
  // Every call that the lock has to hold back. None may set a trigger or touch the colour, the
  // miss tint included.
  auto everyCall = [&] {
    character->Sing(1);
    character->SingLongStart(1);
    character->SingLongEnd(1);
    character->MissNote(1);
    character->Tick(120);
  };
  app.RunFor(0.25);
  character->PlayAnimation(clips[1]);  // a second clip before the first one's end
  everyCall();
  EXPECT_EQ(SetTriggers(*character), Names{}) << "locked";
  EXPECT_EQ(LooksColor(*character), kStale);
  app.RunFor(0.3);
  EXPECT_TRUE(character->animator->GetCurrentAnimatorStateInfo(0).IsName("Bow")) << "the later clip still plays";
  EXPECT_FALSE(character->isPlayingAnimation()) << "the first clear ends the lock";
  character->Sing(1);
  EXPECT_EQ(SetTriggers(*character), Names{"Sing1"});
  EXPECT_EQ(LooksColor(*character), kBase);
  // Goes past 1.25, when Bow's own wait ends, so both wait objects should be gone.
  app.RunFor(1);
  EXPECT_EQ(engine::Find(DetachedDelay::kObjectName), nullptr) << "the waits remove their objects";
}

TEST(Character, TheLockEndsWithTheCharacterAndIsNotTakenWhileHidden) {
  engine::testing::HeadlessEngine app;
  Character* character = FixtureCharacter(AllParameters(), {{"Dance", 5}});
  const auto clip = character->animator->runtimeAnimatorController()->animationClips()[0];
  character->PlayAnimation(clip);
  // The wait of 5 seconds is still running here, so only the disabling can have ended the lock.
  character->gameObject()->SetActive(false);
  character->gameObject()->SetActive(true);
  EXPECT_FALSE(character->isPlayingAnimation()) << "disabling clears the lock";
  character->PlayAnimation(clip);
  engine::Destroy(character->gameObject());
  // Longer than the clip, so the waits of both plays run out after the character is gone. The wait
  // is not part of the character and must cope with its absence.
  app.RunFor(5.5);  // the clear still fires and finds no character
  EXPECT_EQ(engine::Find(DetachedDelay::kObjectName), nullptr);

  Character* hidden = FixtureCharacter(AllParameters(), {{"Dance", 1}});
  // Both ways of starting a clip are tried on the inactive object, and neither may take the lock.
  hidden->gameObject()->SetActive(false);
  hidden->PlayAnimation(clip);
  hidden->PlayAnimationByName("Dance");
  EXPECT_FALSE(hidden->isPlayingAnimation());
}

TEST(Character, PlayingByNameTakesExactNamesBeforeContainingOnes) {
  engine::testing::HeadlessEngine app;
  struct Case {
    const char* name;
    // The state that is playing afterwards; "Rest" is the default one, so nothing was started.
    const char* state;
    int clipsStarted;
  };
  // "Wave" is also part of "BigWave", but the exact match keeps that one out, so one clip starts.
  // "ave" matches no name exactly and is part of both, so both start in the controller's order and
  // the later, BigWave, is left playing. "Jump" matches nothing.
  for (const Case& c : {Case{"Wave", "Wave", 1}, Case{"ave", "BigWave", 2}, Case{"Jump", "Rest", 0}}) {
    Character* character = FixtureCharacter(AllParameters(), {{"Wave", 1}, {"BigWave", 1}, {"Spin", 1}});
    character->PlayAnimationByName(c.name);
    EXPECT_TRUE(character->animator->GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.name;
    int waits = 0;
    // Each started clip leaves one wait object at the root of the scene, so counting these counts
    // the starts, even where a later clip has replaced an earlier one.
    for (const engine::GameObject* root : engine::World::Current()->activeScene()->GetRootGameObjects())
      waits += root->name() == DetachedDelay::kObjectName;
    EXPECT_EQ(waits, c.clipsStarted) << c.name;
    // Lets the 1 second waits run out, or they would be counted in the next case.
    app.RunFor(1.1);
  }
}

TEST(Character, RoleNamesReadAsTheirRoles) {
  struct Case {
    const char* text;
    CharacterRole role;
  };
  // Blanks around the text and its case do not matter. A whole number, with or without a sign, is
  // taken as the role's value even when no role has it, as with 7 and -3. Everything else is the
  // Hero: unknown words, empty text, a number with a letter behind it, and one too large to fit.
  const Case cases[] = {{" GF ", CharacterRole::Companion},  {" COMPANION ", CharacterRole::Companion},
                        {"Opp", CharacterRole::Opponent},    {"opponent\n", CharacterRole::Opponent},
                        {"2", CharacterRole::Companion},     {" +1 ", CharacterRole::Opponent},
                        {"7", static_cast<CharacterRole>(7)}, {"-3", static_cast<CharacterRole>(-3)},
                        {"hero", CharacterRole::Hero},       {"x", CharacterRole::Hero},
                        {"", CharacterRole::Hero},           {"1x", CharacterRole::Hero},
                        {"99999999999", CharacterRole::Hero}};
  for (const Case& c : cases) EXPECT_EQ(Character::GetCharacterType(c.text), c.role) << "'" << c.text << "'";
  // Only the outer blanks go; the one between the words stays.
  EXPECT_EQ(Character::GetCharacterName("  Big Hero "), "big hero");
}

TEST(Character, ASwapDirectionSaysWhetherItStandsOnTheSideItWasNotMadeFor) {
  engine::testing::HeadlessEngine app;
  struct Case {
    bool hero;
    CharacterRole role;
    bool swapped;
  };
  // Only two pairs count as swapped: a hero in the Opponent role, and a character that is not a
  // hero in the Hero role. The Companion and unknown roles never do, whichever side the character
  // was made for.
  for (const Case& c : {Case{true, CharacterRole::Hero, false}, Case{false, CharacterRole::Hero, true},
                        Case{true, CharacterRole::Opponent, true}, Case{false, CharacterRole::Opponent, false},
                        Case{true, CharacterRole::Companion, false}, Case{false, CharacterRole::Companion, false},
                        Case{true, static_cast<CharacterRole>(7), false}}) {
    Character* character = gameplay_test::NewCharacter("C", c.hero);
    // Starts from the opposite of the expected value, so a case passes only if the method writes
    // the flag, false included.
    character->isSwapCharacter = !c.swapped;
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
  // Foot goes on foot: b stands at y 1 with its foot point 1 below, so a's foot point must land on
  // (3, 0), not on b's own position.
  a->SetPosition(*b);
  EXPECT_EQ(a->GetFootPosition(), (engine::Vec3{3, 0, 0}));
  // The foot point is what lands on the given point. Being 1 below the character, it leaves the
  // character itself at 5 + 1 = 6.
  b->SetPosition(engine::Vec3{-2, 5, 0});
  EXPECT_EQ(b->GetFootPosition(), (engine::Vec3{-2, 5, 0})) << "the foot point lands on the point";
  EXPECT_EQ(b->transform()->position(), (engine::Vec3{-2, 6, 0}));

  // The template is b's own foot point, so it must stay with b and a gets a copy. The copy is
  // named "foot" and keeps the local offset of -1.
  a->SetFootTransform(foot->transform());
  ASSERT_TRUE(a->footTranform);
  EXPECT_EQ(a->footTranform->gameObject()->name(), "foot");
  EXPECT_EQ(a->footTranform->parent(), a->transform()) << "a copy of the template, made a child";
  EXPECT_FLOAT_EQ(a->footTranform->localPosition().y, -1);

  // A template beside the character (not another one's foot point) only
  // moves the foot point there is.
  engine::GameObject* beside = engine::GameObject::New("Marker", a->transform()->parent());
  beside->transform()->set_localPosition({0.5f, -2, 0});
  // Kept to show that the next two calls leave a with the same foot object and do not replace it.
  engine::Transform* own = a->footTranform.get();
  a->SetFootTransform(beside->transform());
  EXPECT_EQ(a->footTranform.get(), own);
  // The marker's local position is taken over as it stands.
  EXPECT_EQ(own->localPosition(), (engine::Vec3{0.5f, -2, 0}));
  // Without a template the foot point stays as it is.
  a->SetFootTransform(nullptr);
  EXPECT_EQ(a->footTranform.get(), own);
}

TEST(Character, PointsComeFromTheSpriteBoundsOrTheCharactersOwnPosition) {
  engine::testing::HeadlessEngine app;
  Character* character = FixtureCharacter({});
  character->transform()->set_position({2, 1, 0});
  character->spriteRenderer()->transform()->set_localScale({2, 4, 1});  // bounds 2 x 4 about (2, 1)
  // Left and right come from this offset and not from the sprite's half width of 1: 2 - 0.75 =
  // 1.25 and 2 + 0.75 = 2.75. Top and bottom do use the bounds, 1 + 2 and 1 - 2.
  character->offsetShowCam = 0.75f;
  EXPECT_EQ(character->GetCenterPosition(), (engine::Vec3{2, 1, 0}));
  EXPECT_EQ(character->GetTopPosition(), (engine::Vec3{2, 3, 0}));
  EXPECT_EQ(character->GetBottomPosition(), (engine::Vec3{2, -1, 0}));
  EXPECT_EQ(character->GetLeftPosition(), (engine::Vec3{1.25f, 1, 0}));
  EXPECT_EQ(character->GetRightPosition(), (engine::Vec3{2.75f, 1, 0}));
  EXPECT_EQ(character->GetFocusScale(), (engine::Vec3{1, 1, 1}));
  character->focusScale = 1.4f;
  character->SetFocusTransform(character->transform());
  EXPECT_EQ(character->GetFocusScale(), (engine::Vec3{1.4f, 1.4f, 1.4f}));

  // A character without any sprite has no bounds, so all five points fall back to its own
  // position, and the calls below must get by without a renderer.
  auto* bare = engine::GameObject::New("Bare")->AddComponent<Character>();
  bare->transform()->set_position({-1, 2, 0});
  for (const engine::Vec3 point : {bare->GetCenterPosition(), bare->GetTopPosition(), bare->GetLeftPosition(),
                                   bare->GetRightPosition(), bare->GetBottomPosition()})
    EXPECT_EQ(point, (engine::Vec3{-1, 2, 0}));
  EXPECT_EQ(bare->GetSortingOrder(), 0);
  bare->SetAlpha(0.3f);
  bare->SetColor(std::make_shared<KovraColor>());
  EXPECT_TRUE(bare->color) << "the key is kept without a sprite";
}

TEST(Character, TheCreationStepFindsTheLooksColoursThemAndObeysTheDrawingSwitch) {
  engine::testing::HeadlessEngine app;
  for (int show : {1, 0}) {
    GameConstants::ISSHOWCHAR = show;
    engine::GameObject* object = engine::GameObject::New("Deep");
    engine::GameObject* holder = engine::GameObject::New("holder", object->transform());
    auto* looks = engine::GameObject::New("art", holder->transform())->AddComponent<engine::SpriteRenderer>();
    // Made inactive before the character is added, since the search for the looks happens as the
    // component is created.
    holder->SetActive(false);
    looks->color = kStale;
    auto* character = object->AddComponent<Character>();
    // The animator comes after the creation step, so the character must work with one that is
    // handed to it later.
    character->animator = engine::Ref<engine::Animator>(
        object->AddComponent<engine::Animator>(character_test::FixtureController({"Sing1"})));
    EXPECT_EQ(character->spriteRenderer(), looks) << "found below an inactive child";
    ASSERT_TRUE(character->color);
    EXPECT_EQ(LooksColor(*character), engine::Color::White()) << "a fresh white key";
    // The switch turns off only the drawing. The character stays active, so its triggers still
    // work.
    EXPECT_EQ(looks->enabled(), show > 0);
    character->Sing(1);
    EXPECT_EQ(SetTriggers(*character), Names{"Sing1"}) << "animates while hidden";
  }
  // The switch is shared by the whole program, so a value of 0 left here would hide the characters
  // of later tests.
  GameConstants::ISSHOWCHAR = 1;

  engine::GameObject* object = engine::GameObject::New("Faces");
  // Inactive while it is being set up, so that the icon is already there when activation runs the
  // creation step that fills iconFull.
  object->SetActive(false);
  auto* character = object->AddComponent<Character>();
  engine::GameObject::New("art", object->transform())->AddComponent<engine::SpriteRenderer>();
  character->icon = StageContent::Quad(engine::Color::White());
  object->SetActive(true);
  EXPECT_EQ(character->iconFull, character->icon) << "a missing winning face takes the even one";
}

TEST(Character, ColourKeysFadeOverTheirTimeAndAlphaKeepsTheTint) {
  engine::testing::HeadlessEngine app;
  Character* character = FixtureCharacter({}, {}, engine::Color::White());
  // The last value of the key is its fade time, here 1 second. The fixture's own key has 0 there
  // and shows at once.
  character->SetColor(std::make_shared<KovraColor>(KovraColor{0, 0, 0, 1, 1}));
  app.RunFor(0.5);
  // The limits are wide on purpose: halfway through, the red must have left 1 and not yet reached
  // 0, whatever the curve of the fade.
  EXPECT_GT(LooksColor(*character).r, 0.05f) << "on the way";
  EXPECT_LT(LooksColor(*character).r, 0.95f) << "on the way";
  app.RunFor(0.6);
  EXPECT_EQ(LooksColor(*character), (engine::Color{0, 0, 0, 1}));
  // Only the alpha changes; the black reached by the fade has to survive.
  character->SetAlpha(0.25f);
  EXPECT_EQ(LooksColor(*character), (engine::Color{0, 0, 0, 0.25f}));
  EXPECT_FLOAT_EQ(character->GetAlpha(), 0.25f);
}

TEST(Character, ScaleAndVoiceSwitch) {
  engine::testing::HeadlessEngine app;
  Character* character = FixtureCharacter({});
  character->characterSelectionScale = 1.5f;
  // True mirrors the character by a negative x. The size is the same both ways, and z is set to 0.
  character->ResetScale(true);
  EXPECT_EQ(character->transform()->localScale(), (engine::Vec3{-1.5f, 1.5f, 0}));
  character->ResetScale(false);
  EXPECT_EQ(character->transform()->localScale(), (engine::Vec3{1.5f, 1.5f, 0}));

  // Only the clip is given; the other voice asset is passed as null below.
  character->SoundFontClip = engine::AudioClip::Create("voice", 100, 1, 48000);
  character->InitSoundFont(nullptr, true);
  EXPECT_FALSE(character->HasVoiceData());
  EXPECT_FALSE(character->IsVoiceEnabled()) << "one of the two voice assets is no voice, forced or not";
}

}  // namespace
