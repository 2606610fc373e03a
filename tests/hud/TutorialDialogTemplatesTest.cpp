// The tutorial's built-in dialogue boxes: each plays its own script over
// the path its loader passes, with a collider for taps and a frame animator
// on a child, and the win and lose boxes close by themselves.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/GameContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/fx/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Dialog.h"
#include "gameplay/DialogScript.h"
#include "hud/TutorialDialogTemplates.h"
#include "catalogue/CatalogueContent.h"
#include "engine/anim/AnimatorController.h"
#include "gameplay/MapData.h"

namespace {

// Both pointers stay null when the template is not found, and dialog alone is null when the object
// has no Dialog, so a test that asserts dialog may then use both.
struct Box {
  engine::GameObject* object = nullptr;
  Dialog* dialog = nullptr;
};

// The templates must be registered with the running engine first, or the load finds nothing. Each
// call makes a new copy without a parent.
Box Make(std::string_view path) {
  auto made = engine::Resources::Load<engine::Template>(std::string(path));
  if (!made) return {};
  engine::GameObject* object = engine::Instantiate(*made, nullptr);
  return {object, object->GetComponent<Dialog>()};
}

TEST(TutorialDialogTemplates, EachBoxPlaysItsOwnScriptAndEndsClosed) {
  // openTrigger is the animator's bool that Load sets for the first line. The win box has its
  // state in front, "normal" giving "normal-open", while the other two use the bare "-open".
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
    // Each case gets its own engine and registers again, so a box or a logged error from one case
    // cannot show up in the next.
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
    // The path is the one the stage's start dialogue is loaded with below. The first text must
    // still be the box's own, which shows that the path does not replace it.
    box.dialog->Load("maps/tutorialDialogue", [&closed] { ++closed; });
    EXPECT_EQ(box.dialog->currentText, c.firstText);
    EXPECT_TRUE(box.dialog->animBoxState->GetBool(c.openTrigger)) << "the frame opens towards the first speaker";
    // Long enough for the win and lose boxes to play through and close, and for the third to show
    // that time alone does not end it.
    app.RunFor(12);
    if (!c.closesByItself) {
      EXPECT_TRUE(box.object->activeSelf()) << "waits for taps";
      // Four skips must be enough to bring the box to its end, and the closing callback must still
      // have run just once.
      for (int tap = 0; tap < 4; ++tap) box.dialog->OnSkip();
    }
    EXPECT_FALSE(box.object->activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(app.logs().Contains("Error load text assets"));
  }
}

// The box is drawn over the upper screen, its frame a picture, and its
// collider follows it there (through the camera), so a tap on the drawn box
// reaches the box and a tap on the lanes below does not.
TEST(TutorialDialogTemplates, TheFramedBoxIsDrawnOverTheUpperScreenWithItsColliderOverIt) {
  engine::testing::HeadlessEngine app;
  // The collider is placed through the main camera, so there has to be one before the frame that
  // places it.
  engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  TutorialDialogTemplates::Register();
  Box box = Make(TutorialDialogTemplates::kOpponentNotePath);
  ASSERT_TRUE(box.dialog);
  box.dialog->Load("", nullptr);
  // The frame's screen rectangle and the collider are read only after a frame has run with the box
  // loaded.
  app.RunFrame();
  engine::Transform* frame = box.object->transform()->Find("Canvas/Box/Frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->gameObject()->GetComponent<engine::Image>()->sprite) << "the frame is a picture";
  const engine::Rect drawn = engine::RectTransformUtility::ScreenRect(frame->gameObject()->rectTransform());
  // Screen y grows upwards and drawn.y is the lower edge, so the whole frame lies above the
  // middle, 480.
  EXPECT_GT(drawn.y, 960 / 2) << "over the upper half of the 540 x 960 screen";
  const auto* collider = box.object->GetComponent<engine::BoxCollider2D>();
  const engine::Camera* camera = engine::Camera::main();
  // Takes a screen point the way a tap goes, through the camera into the world and onto the
  // collider. The camera is read at each call, so the same test holds after the zoom below.
  auto reaches = [&](engine::Vec2 screen) {
    return collider->OverlapPoint(camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy());
  };
  // The corners are taken 2 pixels inside, so that rounding between screen and world does not
  // decide the result.
  for (engine::Vec2 inside : {drawn.center(), engine::Vec2{drawn.x + 2, drawn.y + 2},
                              engine::Vec2{drawn.xMax() - 2, drawn.yMax() - 2}})
    EXPECT_TRUE(reaches(inside)) << inside.x << ", " << inside.y;
  EXPECT_FALSE(reaches({drawn.center().x, drawn.y - 20})) << "just below the box";
  EXPECT_FALSE(reaches({270, 230})) << "the lanes' tap area";

  // A camera that zooms keeps the collider over the same drawn box.
  engine::Camera::main()->orthographicSize = 3;
  // The collider follows the zoom only when a frame runs. At size 3 the 960 pixels span 6 world
  // units, 0.00625 each, so a collider left at its old world size would no longer match the drawn
  // box.
  app.RunFrame();
  EXPECT_TRUE(reaches(drawn.center()));
  EXPECT_FALSE(reaches({drawn.center().x, drawn.y - 20}));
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
  // The state and the voice are those of the first of the two entries, which Load has already put
  // on show.
  EXPECT_EQ(box.dialog->boxState, "normal");
  EXPECT_EQ(box.dialog->soundName, "voiceA");
  ASSERT_TRUE(box.dialog->GetSound("voiceA"));
  // Asked for in capitals, unlike the first voice's spelling in the script; the lookup has to find
  // it all the same.
  EXPECT_TRUE(box.dialog->GetSound("VOICEB"));
}

TEST(TutorialDialogTemplates, TheTutorialStageGreetsWithItsThreeLineStartDialogue) {
  engine::testing::HeadlessEngine app;
  // The stage is a template of the whole game's set, so the dialogue boxes' own registration is
  // not used here.
  RegisterGameTemplates();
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
  // Without a script of its own the dialogue takes the one at the path given to Load, unlike the
  // win box and its like.
  EXPECT_FALSE(dialog->dialogTextAsset) << "it plays the stage's dialogue path";
  for (const auto& portrait : {dialog->myPlayer, dialog->opPlayer}) {
    ASSERT_TRUE(portrait);
    auto* face = portrait->GetComponent<engine::Animator>();
    ASSERT_TRUE(face);
    EXPECT_EQ(face->runtimeAnimatorController()->animationClips().size(), 2u);
  }
  // The loop below stops once the box is inactive, so it has to be on before the first pass.
  box->SetActive(true);
  dialog->Load("maps/tutorialDialogue", nullptr);
  EXPECT_TRUE(dialog->hasExpression);
  ASSERT_EQ(dialog->lines.size(), 3u);
  // The limit is on the parsed text, not on the raw line, which may hold more than the words
  // shown. It counts bytes, so an accented letter would take more than one.
  for (const auto& line : dialog->lines) EXPECT_LE(DialogScript::Parse(line, true).text.size(), 30u) << line;
  int shown = 0;
  // At most 720 frames, 12 s at 60 a second, so a box that never closes fails the test instead of
  // hanging it. lineIndex counts from 0, hence the + 1, and the highest value is kept in case
  // closing changes it.
  for (int frame = 0; frame < 60 * 12 && box->activeSelf(); ++frame) {
    shown = std::max(shown, dialog->lineIndex + 1);
    app.RunFrame();
  }
  EXPECT_EQ(shown, 3);
  EXPECT_FALSE(box->activeSelf()) << "closes by itself";
  EXPECT_FALSE(app.logs().Contains("Error load text assets"));
}

}  // namespace
