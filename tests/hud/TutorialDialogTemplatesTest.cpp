// The tutorial's built-in dialogue boxes: each plays its own script over
// the path its loader passes, with a collider for taps and a frame animator
// on a child, and the win and lose boxes close by themselves.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/fx/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Dialog.h"
#include "gameplay/DialogScript.h"
#include "hud/TutorialDialogTemplates.h"
#include "catalogue/CatalogueContent.h"
#include "engine/anim/AnimatorController.h"
#include "gameplay/MapData.h"

namespace {

struct Box {
  engine::GameObject* object = nullptr;
  Dialog* dialog = nullptr;
};

Box Make(std::string_view path) {
  auto made = engine::Resources::Load<engine::Template>(std::string(path));
  if (!made) return {};
  engine::GameObject* object = engine::Instantiate(*made, nullptr);
  return {object, object->GetComponent<Dialog>()};
}

TEST(TutorialDialogTemplates, EachBoxPlaysItsOwnScriptAndEndsClosed) {
  struct Case {
    std::string_view path;
    const char* firstText;
    const char* openTrigger;
    bool closesByItself;
  } const cases[] = {
      {TutorialDialogTemplates::kWinPath, "Well done! You finished the tutorial.", "normal-open", true},
      {TutorialDialogTemplates::kLosePath, "Nice try! Play the tutorial again any time.", "-open", true},
      {TutorialDialogTemplates::kOpponentNotePath, "Watch out: my notes are not yours to tap.", "-open", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    engine::testing::HeadlessEngine app;
    TutorialDialogTemplates::Register();
    Box box = Make(c.path);
    ASSERT_TRUE(box.dialog);
    EXPECT_FALSE(box.object->GetComponent<engine::Animator>()) << "the frame's animator sits on a child";
    EXPECT_TRUE(box.object->GetComponent<engine::BoxCollider2D>());
    ASSERT_TRUE(box.dialog->animBoxState);
    EXPECT_FALSE(box.object->activeSelf());
    int closed = 0;
    box.object->SetActive(true);
    box.dialog->Load("maps/tutorialDialogue", [&closed] { ++closed; });
    EXPECT_EQ(box.dialog->currentText, c.firstText);
    EXPECT_TRUE(box.dialog->animBoxState->GetBool(c.openTrigger)) << "the frame opens towards the first speaker";
    app.RunFor(12);
    if (!c.closesByItself) {
      EXPECT_TRUE(box.object->activeSelf()) << "waits for taps";
      for (int tap = 0; tap < 4; ++tap) box.dialog->OnSkip();
    }
    EXPECT_FALSE(box.object->activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(app.logs().Contains("Error load text assets"));
  }
}

TEST(TutorialDialogTemplates, TheWinScriptIsJsonWithBoxStatesAndVoices) {
  engine::testing::HeadlessEngine app;
  TutorialDialogTemplates::Register();
  Box box = Make(TutorialDialogTemplates::kWinPath);
  ASSERT_TRUE(box.dialog);
  box.object->SetActive(true);
  box.dialog->Load("", nullptr);
  ASSERT_TRUE(box.dialog->dialogueArray);
  EXPECT_EQ(box.dialog->dialogueArray->size(), 2u);
  EXPECT_EQ(box.dialog->boxState, "normal");
  EXPECT_EQ(box.dialog->soundName, "voiceA");
  ASSERT_TRUE(box.dialog->GetSound("voiceA"));
  EXPECT_TRUE(box.dialog->GetSound("VOICEB"));
}

TEST(TutorialDialogTemplates, TheTutorialStageGreetsWithItsThreeLineStartDialogue) {
  engine::testing::HeadlessEngine app;
  CatalogueContent::RegisterTemplates();
  auto stageTemplate = engine::Resources::Load<engine::Template>("maps/tutorial");
  ASSERT_TRUE(stageTemplate);
  auto* map = engine::Instantiate(*stageTemplate, nullptr)->GetComponent<MapData>();
  ASSERT_TRUE(map);
  ASSERT_EQ(map->listStartAnimation.size(), 1u);
  engine::GameObject* box = map->listStartAnimation[0].get();
  auto* dialog = box->GetComponent<Dialog>();
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(box->GetComponent<engine::Animator>()) << "the core takes its dialogue branch";
  EXPECT_TRUE(dialog->autoRun);
  EXPECT_FALSE(dialog->dialogTextAsset) << "it plays the stage's dialogue path";
  for (const auto& portrait : {dialog->myPlayer, dialog->opPlayer}) {
    ASSERT_TRUE(portrait);
    auto* face = portrait->GetComponent<engine::Animator>();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->runtimeAnimatorController()->animationClips().size(), 2u);
  }
  box->SetActive(true);
  dialog->Load("maps/tutorialDialogue", nullptr);
  EXPECT_TRUE(dialog->hasExpression);
  ASSERT_EQ(dialog->lines.size(), 3u);
  for (const auto& line : dialog->lines) EXPECT_LE(DialogScript::Parse(line, true).text.size(), 30u) << line;
  int shown = 0;
  for (int frame = 0; frame < 60 * 12 && box->activeSelf(); ++frame) {
    shown = std::max(shown, dialog->lineIndex + 1);
    app.RunFrame();
  }
  EXPECT_EQ(shown, 3);
  EXPECT_FALSE(box->activeSelf()) << "closes by itself";
  EXPECT_FALSE(app.logs().Contains("Error load text assets"));
}

}  // namespace
