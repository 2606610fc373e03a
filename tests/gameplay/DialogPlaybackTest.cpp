// Playing a dialogue box: typing on scaled time, taps, autoRun, the voice
// blip, the box frame, portraits, and closing exactly once.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Objects.h"
#include "engine/time/Time.h"

namespace {

// Twenty letters follow the speaker prefix, which is not typed, so at twenty characters a second
// the line takes one second.
constexpr const char* kTwentyChars = ":bf:ABCDEFGHIJKLMNOPQRST";

TEST(DialogPlayback, ALineTypesAtTwentyCharactersASecondOfScaledTime) {
  dialogtest::DialogBox box;
  box.Load(std::string(kTwentyChars) + "\n:bf:Second line");
  box.app.RunFor(0.5);
  // Half a second gives about ten characters; one either side allows for the steps.
  EXPECT_GE(box.shown().size(), 9u);
  EXPECT_LE(box.shown().size(), 11u);
  engine::Time::set_timeScale(0);
  const std::string frozen = box.shown();
  box.app.RunFor(1);
  EXPECT_EQ(box.shown(), frozen) << "typing stands still at time scale 0";
  engine::Time::set_timeScale(1);
  // The second at time scale 0 does not count, so typing has had 0.95 s, about 19 of the 20
  // characters; the next 0.1 s takes it past the end.
  box.app.RunFor(0.45);
  EXPECT_TRUE(box.dialog->IsTyping());
  box.app.RunFor(0.1);
  EXPECT_EQ(box.shown(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_FALSE(box.dialog->IsTyping());
}

TEST(DialogPlayback, TapsCompleteThenMoveOnAndTheLastLineClosesTypedOrNot) {
  for (const bool typedOut : {false, true}) {
    SCOPED_TRACE(typedOut);
    dialogtest::DialogBox box;
    box.Load(":bf:First line here\n:dad:Last line here");
    // A tap on a line still being typed completes it, and a tap on a finished line moves on. The
    // last line is different: one tap closes the box even in mid-typing, so three taps end either
    // case.
    box.dialog->OnSkip();
    EXPECT_EQ(box.shown(), "First line here") << "the first tap shows the whole line";
    EXPECT_EQ(box.dialog->lineIndex, 0);
    box.dialog->OnSkip();
    EXPECT_EQ(box.dialog->currentText, "Last line here");
    if (typedOut) box.app.RunFor(1);
    EXPECT_EQ(box.dialog->IsTyping(), !typedOut);
    box.dialog->OnSkip();
    EXPECT_FALSE(box.open());
    EXPECT_EQ(box.closedCount, 1);
    EXPECT_EQ(box.Played("clickText"), 3) << "every tap clicks";
  }
}

TEST(DialogPlayback, AutoRunMovesOnOneSecondAfterALineIsTyped) {
  dialogtest::DialogBox box;
  box.dialog->autoRun = true;
  box.Load(std::string(kTwentyChars) + "\n:bf:Next");
  // Typing takes 1 s and the wait another, so the line changes at about 2 s; the checks stand at
  // 1.95 s and 2.05 s.
  box.app.RunFor(1.95);
  EXPECT_EQ(box.dialog->lineIndex, 0);
  box.app.RunFor(0.1);
  EXPECT_EQ(box.dialog->lineIndex, 1);
  // Next has four characters: 0.2 s of typing and 1 s of waiting end at about 3.2 s, inside the
  // 3.35 s reached here.
  box.app.RunFor(1.3);
  EXPECT_FALSE(box.open()) << "the last line closes the box by itself";
  EXPECT_EQ(box.closedCount, 1);
}

TEST(DialogPlayback, TheVoiceRepeatsEveryClipLengthWhileTyping) {
  struct Case {
    const char* script;
    const char* voice;
  } const cases[] = {{kTwentyChars, "myVoice"}, {":dad:ABCDEFGHIJKLMNOPQRST", "opVoice"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.voice);
    dialogtest::DialogBox box;
    box.Load(c.script);
    // The voice clips last 0.1 s, so one second of typing gives about ten blips. Running half a
    // second longer would bring about fifteen if they did not stop with the typing.
    box.app.RunFor(1.5);
    EXPECT_GE(box.Played(c.voice), 9);
    EXPECT_LE(box.Played(c.voice), 10) << "no blip after the typing ends";
  }
  dialogtest::DialogBox fallback;
  fallback.dialog->myPlayerSound = nullptr;
  fallback.Load(kTwentyChars);
  fallback.app.RunFor(0.35);
  EXPECT_GE(fallback.Played("defaultVoice"), 2);
}

TEST(DialogPlayback, TheFrameOpensPerSpeakerAndChangesPerBoxState) {
  dialogtest::DialogBox box;
  engine::GameObject* frame = engine::GameObject::New("Frame");
  // The controller has triggers but no transitions, so nothing uses up a fired trigger and GetBool
  // can read it after the call.
  auto controller = engine::AnimatorController::FromString(
      R"({"name": "Frame", "parameters": [{"name": "normal-open", "type": "trigger"},
          {"name": "center-normal-open", "type": "trigger"}, {"name": "loud", "type": "trigger"}],
          "clips": [{"name": "idle", "length": 1}], "states": [{"name": "idle"}]})");
  auto* animator = frame->AddComponent<engine::Animator>(controller);
  box.dialog->animBoxState = engine::Ref<engine::Animator>(animator);
  box.dialog->dialogCloseSound = dialogtest::Clip("openSound", 0.1f);
  box.Load(R"({"dialogue": [{"portrait": "dad", "text": "A", "boxState": "normal"},
                            {"portrait": "dad", "text": "B", "boxState": "loud"},
                            {"portrait": "bf", "text": "C", "boxState": "normal"}]})");
  EXPECT_TRUE(animator->GetBool("normal-open"));
  EXPECT_FLOAT_EQ(frame->transform()->localScale().x, -1) << "mirrored towards the opponent on the left";
  EXPECT_EQ(box.Played("openSound"), 1);
  // Clearing the trigger by hand lets the last check tell a fresh normal-open from this first one.
  animator->ResetTrigger("normal-open");
  box.dialog->OnSkip();
  box.dialog->OnSkip();
  EXPECT_TRUE(animator->GetBool("loud")) << "same speaker, new state: the state trigger alone";
  EXPECT_EQ(box.Played("openSound"), 1);
  // The portrait moves from x 3 to x 1 before its line comes up, so the frame's opening for the
  // new speaker finds it near the centre.
  box.me->transform()->set_position({1, 0, 0});
  box.dialog->OnSkip();
  box.dialog->OnSkip();
  EXPECT_TRUE(animator->GetBool("center-normal-open")) << "a portrait near the centre";
  EXPECT_FALSE(animator->GetBool("normal-open"));
  EXPECT_FLOAT_EQ(frame->transform()->localScale().x, -1) << "no mirroring at the centre";
}

TEST(DialogPlayback, CustomPortraitsAreChosenByNameIgnoringCase) {
  dialogtest::DialogBox box;
  engine::GameObject* gf = engine::GameObject::New("Gf");
  engine::GameObject* mom = engine::GameObject::New("Mom");
  box.dialog->isUseCustomCharacter = true;
  box.dialog->listCustomPlayer = {engine::Ref<engine::GameObject>(gf), engine::Ref<engine::GameObject>(mom)};
  box.Load(":gf:Hi\n:MOM:Hello");
  EXPECT_TRUE(gf->activeSelf());
  EXPECT_FALSE(mom->activeSelf());
  EXPECT_EQ(box.dialog->GetCurrentPlayer(), gf);
  box.dialog->OnSkip();
  box.dialog->OnSkip();
  EXPECT_FALSE(gf->activeSelf());
  EXPECT_TRUE(mom->activeSelf());
  EXPECT_EQ(box.dialog->GetCurrentPlayer(), mom);
}

TEST(DialogPlayback, TheExpressionPlaysAndRestsOnItsFirstFrameWhenTypingEnds) {
  dialogtest::DialogBox box;
  // The state's name has a capital and spaces around it while the script says happy, so the match
  // must ignore both; the hash below is of the name as the state spells it.
  auto controller = engine::AnimatorController::FromString(
      R"({"name": "Face", "clips": [{"name": "idle", "length": 1}, {"name": " Happy ", "length": 1}],
          "states": [{"name": "idle"}, {"name": " Happy "}]})");
  auto* face = box.me->AddComponent<engine::Animator>(controller);
  // The animator starts disabled so that finding it enabled shows the line switched it on.
  face->set_enabled(false);
  box.Load(":bf:happy:Smiling now");
  EXPECT_TRUE(face->enabled());
  EXPECT_EQ(face->GetCurrentAnimatorStateInfo(0).shortNameHash, engine::AnimatorStringToHash(" Happy "));
  // Smiling now is eleven characters, 0.55 s of typing, so it is over well within this second.
  box.app.RunFor(1);
  EXPECT_FALSE(face->enabled()) << "rests on the expression's first frame";
}

TEST(DialogClosing, OnClosedRunsOnceOnTheLastTapOnDisableAndOnDestroy) {
  enum class Way { LastTap, Disable, Destroy };
  for (const Way way : {Way::LastTap, Way::Disable, Way::Destroy}) {
    SCOPED_TRACE(static_cast<int>(way));
    dialogtest::DialogBox box;
    box.Load(":bf:Only line");
    EXPECT_TRUE(box.open());
    if (way == Way::LastTap) box.dialog->OnSkip();
    if (way == Way::Disable) box.dialog->gameObject()->SetActive(false);
    if (way == Way::Destroy) engine::Destroy(box.dialog->gameObject());
    // The extra frames give a second run of the callback time to show in the count.
    box.app.RunFrames(2);
    EXPECT_EQ(box.closedCount, 1);
  }
}

TEST(DialogClosing, ABadLoadLogsClosesAndRunsNoCallback) {
  struct Case {
    const char* name;
    const char* script;  // null: none
    const char* id;
    const char* path;
  } const cases[] = {
      {"missing script", nullptr, "", "maps/noSuchDialogue"},
      {"JSON that does not parse", "{\"dialogue\": [", "", "maps/broken"},
      {"JSON without a dialogue array", R"({"lines": []})", "", "maps/wrong"},
      {"unsafe id", nullptr, "../secret", "maps/other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialogtest::DialogBox box;
    // DialogBox leaves its box inactive, so it is opened first; otherwise the closed check would
    // pass without Load doing anything.
    box.dialog->gameObject()->SetActive(true);
    if (c.script) box.dialog->dialogTextAsset = dialogtest::Script(c.script);
    box.dialog->dialogTextId = c.id;
    bool called = false;
    box.dialog->Load(c.path, [&called] { called = true; });
    EXPECT_FALSE(box.open());
    EXPECT_FALSE(called);
    EXPECT_TRUE(box.app.logs().Contains(std::string("Error load text assets ") + c.path));
  }
}

TEST(DialogClosing, ASecondLoadOnAFinishedBoxLeavesItClosed) {
  dialogtest::DialogBox box;
  box.Load(":bf:Only line");
  box.dialog->OnSkip();
  ASSERT_EQ(box.closedCount, 1);
  // The count goes from 1 to 2 because this Load's callback runs even though the box does not open
  // again.
  box.Load(":bf:Again");
  EXPECT_EQ(box.closedCount, 2) << "the new callback runs on the close";
  EXPECT_FALSE(box.open()) << "a box that has closed stays inactive";
}

}  // namespace
