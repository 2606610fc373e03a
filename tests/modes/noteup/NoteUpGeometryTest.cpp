// The note-up controller's geometry on boxes placed by hand around its hit
// line, the second tap area at world y 4: which tap area is the line, the
// rising container, the line tests, the strict and loose windows and the
// hit search's pools and order; and the layout step of the note-up scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../gameplay/TouchFixture.h"
#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameScene.h"
#include "gameplay/StageContent.h"
#include "gameplay/TapAreaController.h"
#include "modes/noteup/DTUGameController.h"
#include "modes/noteup/NoteUpLayout.h"
#include "ui/GameObjectPool.h"

namespace {

constexpr float kLineY = 4;
constexpr float kExitY = 6.5f;

engine::Transform* Point(const std::string& name, engine::Transform* parent, float y) {
  engine::Transform* point = engine::GameObject::New(name, parent)->transform();
  point->set_localPosition({0, y, 0});
  return point;
}

class NoteUpGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* root = engine::GameObject::New("Game");
    game = root->AddComponent<DTUGameController>();
    game->boxsContainer = engine::GameObject::New("Boxes", root->transform());
    game->tTapArea = Point("TapArea", root->transform(), GameConstants::LINEPOSY);
    game->tTapArea2 = Point("TapArea2", root->transform(), kLineY);
    game->bottom1Transform = Point("BottomLine", root->transform(), kExitY);
    game->topTransform = Point("TopLine", root->transform(), -6);
    templates = gameplay_test::AddDefaultPools(*game);
    game->boxSpeed = game->baseBoxSpeed;
  }

  // A rising player box in lane 1 whose head lies `aboveLine` over the hit
  // line, of drawn length `size` (a short box is 1 long), from the default
  // pool of its kind or the tagged pool `tag`.
  BoxBase* Box(float aboveLine, float size = 1, const std::string& tag = {}) {
    BoxBase* box =
        gameplay_test::TakePlayerBox(*game, templates, {StageContent::kLaneX[1], kLineY + aboveLine, 0}, size, tag);
    box->isNoteDownToUp = true;
    return box;
  }
  static void PutBack(BoxBase* box) { box->pool->PutBack(engine::Ref<engine::GameObject>(box->gameObject()), false); }
  static engine::Vec3 Touch(float dx = 0) { return {StageContent::kLaneX[1] + dx, -2.9f, 0}; }
  std::vector<BoxBase*> Search(bool forHold, bool includeTouched) {
    std::vector<BoxBase*> found;
    for (const auto& box : game->GetBoxesNearPerfectArea(Touch(), forHold, includeTouched)) found.push_back(box.get());
    return found;
  }

  engine::testing::HeadlessEngine app;
  DTUGameController* game = nullptr;
  gameplay_test::BoxTemplates templates;
};

TEST_F(NoteUpGeometry, TheSecondTapAreaIsTheHitLineWhateverIsAsked) {
  EXPECT_EQ(game->GetPerfectArea(false), game->tTapArea2.get());
  EXPECT_EQ(game->GetPerfectArea(true), game->tTapArea2.get());
  game->SetPerfectArea();
  EXPECT_EQ(game->perfectArea.get(), game->tTapArea2.get());
}

TEST_F(NoteUpGeometry, TheContainerRisesAndIsResetAboveItsStart) {
  game->MoveBoxes();
  app.RunFrame();
  const float before = game->boxsContainer->transform()->localPosition().y;
  game->MoveBoxes();
  EXPECT_NEAR(game->boxsContainer->transform()->localPosition().y - before,
              game->boxSpeed * engine::Time::deltaTime(), 1e-5);
  game->timeMoved = 2;
  game->ResetBoxesContainer();
  EXPECT_FLOAT_EQ(game->boxsContainer->transform()->localPosition().y, game->boxSpeed * 2);
}

TEST_F(NoteUpGeometry, LineTestsPlaceARisingBoxAgainstTheTopLine) {
  struct Case {
    const char* name;
    float aboveLine;
    bool perfect, overLine, passed, exited;
  };
  // A short box: body 0.8, touch margin 1.5; IsBoxOverLine's margin 0.5; its
  // tail leaves past the exit line 2.5 above the hit line.
  const Case cases[] = {
      {"just below the line", -0.01f, false, false, false, false},
      {"on the line", 0, true, false, false, false},
      {"0.49 past", 0.49f, true, false, false, false},
      {"0.5 past: over the line", 0.5f, true, true, false, false},
      {"body and margin not yet past", 2.29f, true, true, false, false},
      {"body and margin past", 2.31f, true, true, true, false},
      {"the tail not yet past the exit line", 3.49f, true, true, true, false},
      {"the tail on the exit line", 3.5f, true, true, true, true},
  };
  for (const Case& c : cases) {
    BoxBase* box = Box(c.aboveLine);
    EXPECT_EQ(game->isTriggerPerfect(box), c.perfect) << c.name;
    EXPECT_EQ(game->IsBoxOverLine(box, 0.5f), c.overLine) << c.name;
    EXPECT_EQ(game->IsBoxPassTouchArea(box), c.passed) << c.name;
    EXPECT_EQ(game->isTriggerExitBottom1(box), c.exited) << c.name;
    PutBack(box);
  }
  // The two lines a box enters from below: the exit line, the top line below the screen.
  BoxBase* box = Box(2.5f);
  EXPECT_TRUE(game->isTriggerEnterBottom1(box));
  EXPECT_TRUE(game->isTriggerEnterTop(box));
  box->transform()->set_localPosition({0, -6.1f, 0});
  EXPECT_FALSE(game->isTriggerEnterBottom1(box));
  EXPECT_FALSE(game->isTriggerEnterTop(box));
}

TEST_F(NoteUpGeometry, StrictAndLooseWindowsReachTheirRanges) {
  struct Case {
    const char* name;
    float aboveLine;  // the head's height over the line (past it when positive)
    float size;
    float dx;
    bool strict, loose;
  };
  // Head half height 0.8, margin 1.5: a short box is on the line while its
  // head is within 0.8 below to 0.8 above it, near it from 1.5 below to 0.7
  // above; a long box of 4 is on it until its body (3.2) has risen past it,
  // and never near it.
  const Case cases[] = {
      {"on the line", 0, 1, 0, true, true},
      {"0.79 early", -0.79f, 1, 0, true, true},
      {"0.81 early", -0.81f, 1, 0, false, true},
      {"1.49 early", -1.49f, 1, 0, false, true},
      {"1.51 early", -1.51f, 1, 0, false, false},
      {"0.69 late", 0.69f, 1, 0, true, true},
      {"0.79 late", 0.79f, 1, 0, true, false},
      {"0.81 late", 0.81f, 1, 0, false, false},
      {"beside by SIZE_X", 0, 1, 0.79f, true, true},
      {"beside by 1.05", 0, 1, -1.05f, false, true},
      {"beside by 1.1", 0, 1, 1.1f, false, false},
      {"long, its body on the line", 3.1f, 4, 0, true, false},
      {"long, its body past the line", 3.3f, 4, 0, false, false},
      {"long, its head early", -0.5f, 4, 0, true, false},
  };
  for (const Case& c : cases) {
    BoxBase* box = Box(c.aboveLine, c.size);
    const engine::Vec3 at{StageContent::kLaneX[1] + c.dx, kLineY, 0};
    const bool isLong = c.size >= GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
    EXPECT_EQ(game->IsTouchOnBox(at, box, isLong, false), c.strict) << c.name;
    EXPECT_EQ(game->IsTouchNearBox(at, box, isLong, false), c.loose) << c.name;
    PutBack(box);
  }
}

TEST_F(NoteUpGeometry, TheSearchTakesTheHighestBoxFirstAndTaggedBoxesAsShortOnes) {
  BoxBase* lower = Box(-0.3f);
  BoxBase* upper = Box(0.3f);
  EXPECT_EQ(Search(false, false), (std::vector<BoxBase*>{upper, lower})) << "the one nearest the line's end first";
  lower->priorityCheckTouch = 1;
  EXPECT_EQ(Search(false, false), (std::vector<BoxBase*>{lower, upper}));
  PutBack(lower);
  PutBack(upper);

  // A hold finds the held long box of the long pool again, never a tagged
  // box, even one of a "long" pool; a release finds a touched long box only.
  BoxBase* longBox = Box(1, 4);
  BoxBase* taggedLong = Box(1, 4, "flash-long");
  BoxBase* tagged = Box(0, 1, "flash");
  for (BoxBase* box : {longBox, taggedLong}) box->isTouched = box->canTouchLong = true;
  EXPECT_EQ(Search(true, true), (std::vector<BoxBase*>{longBox}));
  EXPECT_EQ(Search(false, true), (std::vector<BoxBase*>{longBox, tagged}));
  tagged->isTouched = true;
  EXPECT_EQ(Search(false, true), (std::vector<BoxBase*>{longBox}));
}

TEST_F(NoteUpGeometry, JudgesAgainstTheTopLineWithInclusiveBounds) {
  struct Case {
    float aboveLine;
    HitRating rating;
  };
  const Case cases[] = {{0, HitRating::PERFECT},     {0.5f, HitRating::PERFECT}, {-0.5f, HitRating::PERFECT},
                        {0.51f, HitRating::GOOD},    {-0.75f, HitRating::GOOD},  {0.76f, HitRating::COOL},
                        {-0.9f, HitRating::COOL},    {0.91f, HitRating::BAD},    {-2, HitRating::BAD}};
  ASSERT_FLOAT_EQ(game->GetHitAreaScale(), 1);
  for (const Case& c : cases) {
    BoxBase* box = Box(c.aboveLine);
    EXPECT_EQ(game->JudgeHit(box), c.rating) << c.aboveLine;
    PutBack(box);
  }
}

TEST_F(NoteUpGeometry, TheBottomTapAreasReceptorsAreDrawnOverItsSecondLayer) {
  game->OnTapAreaChanged();  // no TapAreaController: nothing to order, nothing fails
  auto* area = game->tTapArea->gameObject()->AddComponent<TapAreaController>();
  for (int lane = 0; lane < 4; ++lane) {
    area->sNotesLayer1[lane] = engine::GameObject::New("Receptor", game->tTapArea.get())->AddComponent<engine::SpriteRenderer>();
    area->sNotesLayer2.emplace_back(engine::GameObject::New("Glow", game->tTapArea.get())->AddComponent<engine::SpriteRenderer>());
  }
  game->OnTapAreaChanged();
  for (int lane = 0; lane < 4; ++lane) {
    EXPECT_EQ(area->sNotesLayer1[lane]->sortingOrder, 106);
    EXPECT_EQ(area->sNotesLayer2[lane]->sortingOrder, 105);
  }
}

TEST(NoteUpLayout, MirrorsTheFallingLinesAndSetsTheDirection) {
  engine::testing::HeadlessEngine app;
  GameController* game = GameScene::BuildWith([](engine::GameObject& root) -> GameController* {
    return root.AddComponent<DTUGameController>();
  });
  NoteUpLayout::Apply(*game);
  EXPECT_TRUE(game->isNoteDownToUp);
  for (const auto& lane : game->defaulBoxPos) EXPECT_FLOAT_EQ(lane->localPosition().y, -GameScene::kSpawnRowY);
  EXPECT_FLOAT_EQ(game->bottom1Transform->localPosition().y, -GameScene::kBottomLineY);
  EXPECT_FLOAT_EQ(game->topTransform->localPosition().y, -GameScene::kTopLineY);
}

}  // namespace
