// The landscape controller in the real "GameLandscape" scene: which lane
// set and tap area belong to the player in each layout, which touches
// count, the tap areas' set-up, the stage's fit into its mask, the rating
// popup, the camera focus, the banner during play, and leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LandscapeGameFixture.h"
#include "ads/AdsManager.h"
#include "ads/BannerArea.h"
#include "engine/fx/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/video/VideoPlayer.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/Dialog.h"
#include "gameplay/OnTapSprite.h"
#include "gameplay/RenderLayers.h"
#include "gameplay/TapAreaController.h"
#include "hud/HealthBar.h"
#include "hud/TextScoreBonusEffect.h"
#include "ui/ImageAnimate.h"

namespace {

using landscape_test::LandscapeGame;
using landscape_test::N;

// Every test here starts with this chart. The tests make their own touches, boxes and events and
// do not depend on these notes being played.
const std::vector<N> kLateNotes{N(20, 0, 0), N(21, 0, 1, false)};

// The player owns the first lane set in layout 1 and the second in layout 2. GetLanePress answers
// for one side at a time and gives -1 for a touch outside that side's zones.
TEST(LandscapeGameController, ATouchBelongsToALaneOfItsSideWithinItsZone) {
  for (const bool layout1 : {true, false}) {
    SCOPED_TRACE(layout1 ? "layout 1" : "layout 2");
    // A fresh game for each layout, as the layout is fixed when the game starts.
    LandscapeGame g;
    LandscapeGameController* game = g.Start(kLateNotes, layout1);
    ASSERT_NE(game, nullptr);
    const auto& player = layout1 ? game->defaulBoxPos : game->defaultBoxPos2;
    const auto& opponent = layout1 ? game->defaultBoxPos2 : game->defaulBoxPos;
    struct Case {
      float dx;
      int lane;
    };
    // A zone reaches 0.79 to either side of its lane, edge included. A ten-thousandth more already
    // gives -1, on the left as on the right.
    for (const Case c : {Case{0, 2}, Case{0.79f, 2}, Case{-0.79f, 2}, Case{0.7901f, -1}, Case{-0.7901f, -1}}) {
      const float laneX = LandscapeGame::X(player[2]);
      // Lanes 1.6 apart: 0.7901 off lane 2 is 0.8099 off its neighbour, in no zone.
      EXPECT_EQ(game->GetLanePress(laneX + c.dx, false), c.lane) << c.dx;
      // With true as the second argument the same zones apply around the opponent's lanes.
      EXPECT_EQ(game->GetLanePress(LandscapeGame::X(opponent[2]) + c.dx, true), c.lane) << "opponent " << c.dx;
    }
    EXPECT_EQ(game->GetLanePress(LandscapeGame::X(opponent[0]), false), -1) << "the opponent's lanes are not the player's";
    EXPECT_TRUE(game->IsPressLine(LandscapeGame::X(player[0]), 0));
    // The second argument may be 0 but not above it, even with the touch exactly on the player's
    // lane.
    EXPECT_FALSE(game->IsPressLine(LandscapeGame::X(player[0]), 0.001f));
    // A value below 0 does not help on an opponent's lane, since the touch has to lie in one of
    // the player's zones first.
    EXPECT_FALSE(game->IsPressLine(LandscapeGame::X(opponent[0]), -1));
  }
}

// The narrower portrait scene packs the lanes so closely that zones overlap, and then the lane
// with the lower index takes the touch.
TEST(LandscapeGameController, OverlappingZonesGoToTheFirstLane) {
  LandscapeGame g;
  g.Prepare(kLateNotes, true);
  LandscapeGameController* game = g.Start(GameLandscapeScene::kPortraitName);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(engine::Screen::width(), 540) << "the note-up landscape scene is portrait";
  // Lanes 0.8 apart: halfway between lanes 0 and 1 both zones hold the touch.
  const float between = (LandscapeGame::X(game->defaulBoxPos[0]) + LandscapeGame::X(game->defaulBoxPos[1])) / 2;
  // The point is 0.4 from lanes 0 and 1, well within 0.79 of both, while lane 2 is 1.2 away. The
  // first match is lane 0.
  EXPECT_EQ(game->GetLanePress(between, false), 0);
}

// Layout 2 swaps the sides. Boxes, receptors, taps and touch animations of the player must all
// move to the second set together; if one stayed behind, notes would fall on lanes that the player
// cannot press.
TEST(LandscapeGameController, InLayoutTwoThePlayerHasTheSecondSetAndItsTapArea) {
  LandscapeGame g;
  LandscapeGameController* game = g.Start(kLateNotes, false);
  ASSERT_NE(game, nullptr);
  // This call and the next differ only in the fourth argument, which says whether the box is the
  // player's. It alone decides on which lane set the box stands.
  BoxBase* mine = game->CreateBox(g.game->musicController->GetCurrentTimePlay() + 3, 0, 1.6f, true, 1, 0, true, "", 60);
  BoxBase* theirs = game->CreateBox(g.game->musicController->GetCurrentTimePlay() + 3, 0, 1.6f, false, 1, 0, true, "", 60);
  EXPECT_FLOAT_EQ(mine->transform()->position().x, LandscapeGame::X(game->defaultBoxPos2[1]));
  EXPECT_FLOAT_EQ(theirs->transform()->position().x, LandscapeGame::X(game->defaulBoxPos[1]));

  // The first tap area is the dimmed one; the second's receptors stand on its lanes.
  auto* first = game->tTapArea->gameObject()->GetComponent<TapAreaController>();
  auto* second = game->tTapArea2->gameObject()->GetComponent<TapAreaController>();
  ASSERT_TRUE(first && second);
  for (int lane = 0; lane < 4; ++lane) {
    // Dimming halves the alpha and leaves the colour white; the player's receptors stay fully
    // opaque.
    EXPECT_EQ(first->sNotesLayer1[lane]->color, (engine::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(second->sNotesLayer1[lane]->color, engine::Color::White());
    EXPECT_FLOAT_EQ(second->sNotesLayer1[lane]->transform()->position().x, LandscapeGame::X(game->defaultBoxPos2[lane]));
  }
  for (const auto& sprite : first->sNotesLayer2) {
    // Entries of the second layer may be null, so they are skipped before use.
    if (!sprite) continue;
    EXPECT_FALSE(sprite->gameObject()->activeSelf());
  }
  // The list of touch effects follows the layout too: here it is the one of the second tap area.
  EXPECT_EQ(game->GetListTouchEffect(), game->listNoteTargetEffect);

  // A tap on a first-set lane costs nothing and animates nothing.
  const float health = game->healthBar->currentHealth;
  // The tap is at the right height but on the opponent's lane, so the test rules out a miss, a
  // loss of health and a touch animation on either area.
  g.TapAt(LandscapeGame::X(game->defaulBoxPos[0]), game->tTapArea->position().y);
  g.app.RunFrames(3);
  EXPECT_FLOAT_EQ(game->healthBar->currentHealth, health);
  EXPECT_EQ(game->missCount, 0);
  EXPECT_FLOAT_EQ(game->listTouchEffect[0]->transform()->localPosition().y, 0);
  EXPECT_FLOAT_EQ(game->listNoteTargetEffect[0]->transform()->localPosition().y, 0);

  // A touch animation plays on the second tap area: down 0.18 in 0.1 s and back.
  game->PlayTouchAnim(0, true);
  g.app.RunFrames(6);
  // Six frames at sixty a second make up the 0.1 s of the way down, so the effect is at its lowest
  // point here.
  EXPECT_NEAR(game->listNoteTargetEffect[0]->transform()->localPosition().y, -0.18f, 1e-3);
  EXPECT_FLOAT_EQ(game->listTouchEffect[0]->transform()->localPosition().y, 0);
  // The way back takes another six frames; eight leave a small margin.
  g.app.RunFrames(8);
  EXPECT_NEAR(game->listNoteTargetEffect[0]->transform()->localPosition().y, 0, 1e-3);
}

// A second layer of eight sprites: entries 4 to 7 stand on lanes 0 to 3 of
// the second lane set, like entries 0 to 3, and all eight of the dimmed
// (the opponent's) tap area are hidden. In layout 1 both are the second
// tap area.
TEST(LandscapeGameController, AnEightSpriteSecondLayerMapsOntoTheFourLanes) {
  LandscapeGame g;
  MapData* stage = g.Prepare(kLateNotes, true);
  // The layer is added to the prepared stage before Start, because the controller places and hides
  // the sprites while it sets up.
  gameplay_test::AddSecondLayer(*stage->tapArea, 8);
  LandscapeGameController* game = g.Start();
  ASSERT_NE(game, nullptr);
  const auto& second = game->tTapArea2->gameObject()->GetComponent<TapAreaController>()->sNotesLayer2;
  ASSERT_EQ(second.size(), 8u);
  for (size_t i = 0; i < second.size(); ++i) {
    SCOPED_TRACE(i);
    // The remainder maps eight entries onto four lanes: entry 5 stands on lane 5 % 4 = 1, on top
    // of entry 1.
    EXPECT_FLOAT_EQ(second[i]->transform()->position().x, LandscapeGame::X(game->defaultBoxPos2[i % 4]));
    EXPECT_FALSE(second[i]->gameObject()->activeSelf()) << "the opponent's tap area shows no second layer";
  }
  const auto& first = game->tTapArea->gameObject()->GetComponent<TapAreaController>()->sNotesLayer2;
  ASSERT_EQ(first.size(), 8u);
  for (size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(first[i]->transform()->position().x, LandscapeGame::X(game->defaulBoxPos[i % 4]));
    EXPECT_TRUE(first[i]->gameObject()->activeSelf()) << "the player's tap area keeps its second layer";
  }
}

// Both tap areas have to be level at the start and after a move, as both follow the one height in
// tapAreaPositionY.
TEST(LandscapeGameController, BothTapAreasEndAtOneHeight) {
  LandscapeGame g;
  LandscapeGameController* game = g.Start(kLateNotes, true);
  ASSERT_NE(game, nullptr);
  EXPECT_FLOAT_EQ(game->tTapArea2->position().y, game->tTapArea->position().y);
  game->tapAreaPositionY -= 0.5f;
  // The field is changed first, since this call moves both areas to the height it holds at that
  // time.
  game->UpdateTapAreaPosition(0.5f);
  // Forty frames let the move finish, so the end heights can be compared directly.
  g.app.RunFrames(40);
  EXPECT_FLOAT_EQ(game->tTapArea->localPosition().y, game->tapAreaPositionY);
  EXPECT_FLOAT_EQ(game->tTapArea2->localPosition().y, game->tapAreaPositionY);
}

// The stage's second tap area is replaced by a bare object without a TapAreaController. The
// controller must report this once and leave out the dimming, and the game must still start.
TEST(LandscapeGameController, ASecondTapAreaWithoutItsScriptIsReportedAndPlayGoesOn) {
  LandscapeGame g;
  MapData* stage = g.Prepare(kLateNotes, true);
  engine::GameObject* plain = engine::GameObject::New("PlainArea", stage->transform());
  stage->perfectArea = engine::Ref<engine::GameObject>(plain);
  ASSERT_NE(g.Start(), nullptr);
  // Exactly one error is expected, so the set-up may not report the same missing script again.
  EXPECT_EQ(g.app.logs().Count(engine::LogLevel::Error, LandscapeGameController::kMissingTapAreaScript), 1);
  auto* first = g.game->tTapArea->gameObject()->GetComponent<TapAreaController>();
  EXPECT_EQ(first->sNotesLayer1[0]->color, engine::Color::White()) << "nothing dimmed";
  EXPECT_TRUE(g.game->isPlaying());
}

TEST(LandscapeGameController, TheStageIsScaledMaskedAndKeepsItsTapSpritesAboveTheTapArea) {
  LandscapeGame g;
  MapData* stage = g.Prepare(kLateNotes, true);
  // Read before Start, which multiplies the stage's scale by 1.7. The zoom check at the end needs
  // the size from before that.
  const float unscaled = stage->transform()->localScale().x;
  engine::GameObject* prop = engine::GameObject::New("Prop", stage->transform());
  prop->AddComponent<engine::SpriteRenderer>();
  engine::GameObject* talk = engine::GameObject::New("Talk", stage->transform());
  talk->AddComponent<Dialog>();
  engine::GameObject* face = engine::GameObject::New("Face", talk->transform());
  face->AddComponent<engine::SpriteRenderer>();
  // This sprite sits below a Dialog and is switched off. It keeps mask interaction None, while the
  // plain Prop is set to show inside the mask only.
  face->SetActive(false);
  engine::GameObject* video = engine::GameObject::New("Video", stage->transform());
  video->AddComponent<engine::VideoPlayer>();
  // A child without a video player of its own, to show that the layer is given to everything below
  // the video object and not just to the object itself.
  engine::GameObject::New("Screen", video->transform());
  // Makes a button whose collider is 0.6 high and shifted up by 0.1, so its bottom edge lies 0.1 -
  // 0.3 = -0.2 from the button's own height.
  auto tapSprite = [&](const std::string& name, float y) {
    engine::GameObject* object = engine::GameObject::New(name, stage->transform());
    object->transform()->set_localPosition({0, y, 0});
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->size = {1, 0.6f};
    box->offset = {0, 0.1f};
    object->AddComponent<OnTapSprite>();
  };
  // One button is placed low enough to be in the tap area's way and one clearly above it; only the
  // first may be moved.
  tapSprite("LowButton", -3);
  tapSprite("HighButton", 2);
  LandscapeGameController* game = g.Start();
  ASSERT_NE(game, nullptr);
  // The parts are looked up again by path under the game's own map, not through the pointers made
  // before the start.
  MapData* played = game->mapData.get();
  engine::Transform* root = played->transform();
  EXPECT_FLOAT_EQ(root->localScale().x, unscaled * 1.7f);
  EXPECT_EQ(root->Find("Prop")->gameObject()->GetComponent<engine::SpriteRenderer>()->maskInteraction,
            engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_EQ(root->Find("Talk/Face")->gameObject()->GetComponent<engine::SpriteRenderer>()->maskInteraction,
            engine::SpriteMaskInteraction::None);
  EXPECT_EQ(root->Find("Video")->gameObject()->layer(), RenderLayers::kLuckyStar);
  EXPECT_EQ(root->Find("Video/Screen")->gameObject()->layer(), RenderLayers::kLuckyStar);

  // The low button's collider bottom sits 0.9 above the first tap area (in
  // world units: its collider as built, unscaled).
  const engine::Transform* low = root->Find("LowButton");
  // The button ends 0.9 + 0.2 = 1.1 above the tap area. The 0.1 and 0.3 are not multiplied by the
  // stage's 1.7, as the collider counts with the size it was built with.
  EXPECT_NEAR(low->position().y + 0.1f - 0.3f, game->tTapArea->position().y + 0.9f, 1e-4);
  EXPECT_FLOAT_EQ(root->Find("HighButton")->localPosition().y, 2) << "a button above stays";

  // A zoom event scales the stage's holder from the stage's unscaled size.
  game->SetMapZoom(0.5f, 0);
  g.app.RunFrames(2);
  // A zoom of 0.5 gives 1 + 0.5 = 1.5 times the unscaled size. Starting from the scaled size would
  // apply the 1.7 twice, as the stage below the holder already has it.
  EXPECT_FLOAT_EQ(game->background->transform()->localScale().x, 1.5f * unscaled);
  // The stage's own scale is left alone; the zoom acts on the holder.
  EXPECT_FLOAT_EQ(root->localScale().x, unscaled * 1.7f);
}

// The popup takes its height from the anchor but not its sideways position. Three anchor
// positions, left, middle and right, must all give x = 0.
TEST(LandscapeGameController, ARatingPopupStandsAtXZeroBelowTheRatingAnchor) {
  LandscapeGame g;
  LandscapeGameController* game = g.Start(kLateNotes, true);
  ASSERT_NE(game, nullptr);
  engine::Transform* anchor = game->mapData->textScoreBonusEffect->transform();
  for (const float x : {-3.0f, 0.0f, 4.5f}) {
    anchor->set_position({x, 1.2f, 0});
    TextScoreBonusEffect* popup = game->TakeRatingEffect();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->transform()->position().x, 0) << x;
    // The popup stands 1.5 below the anchor: 1.2 - 1.5 = -0.3.
    EXPECT_FLOAT_EQ(popup->transform()->position().y, 1.2f - 1.5f) << x;
  }
}

// The camera focus works by moving the stage and not the camera: the stage goes to the negative of
// the target's position, which brings the target to the centre. Focusing null brings it back to
// the origin.
TEST(LandscapeGameController, TheFocusPansTheStageOnBothAxes) {
  LandscapeGame g;
  LandscapeGameController* game = g.Start(kLateNotes, true);
  ASSERT_NE(game, nullptr);
  engine::Transform* stage = game->background->transform();
  Character* me = game->mapData->myPlayer.get();
  Character* op = game->mapData->opPlayer.get();
  ASSERT_TRUE(me && op);

  game->FocusCharacter(me);
  g.app.RunFrames(40);
  // The stage is panned away first, so that ending at 0 shows a real return and not a stage that
  // had not moved.
  game->FocusCharacter(nullptr);
  g.app.RunFrames(40);
  EXPECT_NEAR(stage->position().x, 0, 1e-4);
  EXPECT_NEAR(stage->position().y, 0, 1e-4);
  EXPECT_FALSE(game->focusedCharacter);

  // The player standing right of the opponent is framed by its left edge,
  // on both axes by its centre's height.
  me->transform()->set_position(op->transform()->position() + engine::Vec3{3, 0, 0});
  // The targets are read before the focus starts, while the stage rests at the origin. Read after
  // the pan, they would have moved along with the stage.
  const engine::Vec3 left = me->GetLeftPosition();
  const float centreY = me->GetCenterPosition().y;
  game->FocusCharacter(me);
  g.app.RunFrames(40);
  // The sign is turned round: a left edge at x = 2, for example, puts the stage at x = -2.
  EXPECT_NEAR(stage->position().x, -left.x, 1e-3);
  EXPECT_NEAR(stage->position().y, -centreY, 1e-3);

  // A focus transform wins on both axes.
  game->FocusCharacter(nullptr);
  // The stage has to be back at the origin before the focus point is placed, or its world position
  // would include the earlier pan.
  g.app.RunFrames(40);
  engine::GameObject* point = engine::GameObject::New("Focus", me->transform());
  point->transform()->set_position({1.5f, -0.5f, 0});
  // From here the transform replaces both the left edge and the centre height as the target.
  me->focusCameraTranform = engine::Ref<engine::Transform>(point->transform());
  const engine::Vec3 target = point->transform()->position();
  game->FocusCharacter(me);
  g.app.RunFrames(40);
  EXPECT_NEAR(stage->position().x, -target.x, 1e-3);
  EXPECT_NEAR(stage->position().y, -target.y, 1e-3);
}

// Beginning to play, resuming from a pause and a revival each have to hide the banner anew, as it
// may have been turned on in between. The first two do so at once, the revival after half a
// second.
TEST(LandscapeGameController, TheBannerIsHiddenByForceInPlay) {
  LandscapeGame g;
  LandscapeGameController* game = g.Start(kLateNotes, true);
  ASSERT_NE(game, nullptr);
  EXPECT_FLOAT_EQ(game->mainCamera->orthographicSize, game->baseCameraSize) << "no intro zoom";
  auto* ads = engine::GameObject::New("Ads")->AddComponent<AdsManager>();
  auto* area = engine::GameObject::New("BannerArea")->AddComponent<BannerArea>();
  // The two objects are made after the game has started, so they get a frame to start before the
  // flag is used.
  g.app.RunFrame();
  // The flag is raised by hand before each of the three steps, so finding it false shows that this
  // very step cleared it.
  ads->isShowBanner = true;
  game->BeginPlay();
  EXPECT_FALSE(ads->isShowBanner);
  EXPECT_FALSE(area->gameObject()->activeSelf());

  ads->isShowBanner = true;
  game->PauseGame();
  game->ResumeGame();
  EXPECT_FALSE(ads->isShowBanner);

  ads->isShowBanner = true;
  game->Revival(false);
  // Twenty frames are a third of a second, short of the 0.5 s; the twenty after them bring it to
  // two thirds, past it.
  g.app.RunFrames(20);
  EXPECT_TRUE(ads->isShowBanner) << "not before 0.5 s";
  g.app.RunFrames(20);
  EXPECT_FALSE(ads->isShowBanner);
}

// An empty event id leads to the song list without complaint. A registered id leads to the scene
// of that name, and an id that is not registered falls back to the song list and logs an error.
TEST(LandscapeGameController, LeavingTurnsToPortraitAndGoesToTheListOrARegisteredEventScene) {
  struct Case {
    const char* eventId;
    bool registered;
    const char* target;
  };
  for (const Case c : {Case{"", false, "LevelSelectLandscape"}, Case{"evt", true, "evt"},
                       Case{"nowhere", false, "LevelSelectLandscape"}}) {
    SCOPED_TRACE(c.eventId);
    LandscapeGame g;
    g.Prepare(kLateNotes, true);
    ASSERT_NE(g.Start(), nullptr);
    EXPECT_EQ(engine::Screen::width(), 960);
    // An empty scene is enough here, as the test only asks which scene becomes active.
    if (c.registered) engine::SceneRegistry::Register(c.eventId, [] {});
    g.level->eventId = c.eventId;
    g.game->GoToHome();
    // The width changes within one frame of GoToHome, well before the scene does, so the turn does
    // not wait for the load.
    g.app.RunFrame();
    EXPECT_EQ(engine::Screen::width(), 540) << "portrait at once";
    // Thirty more frames are about half a second, so the game scene must still be active.
    g.app.RunFrames(30);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "GameLandscape") << "the leave waits 1 s";
    EXPECT_TRUE(g.app.RunUntil([&] { return engine::SceneManager::activeSceneName() == c.target; }, 600));
    const std::string unknown = "Landscape game: event scene 'nowhere' is unknown; going to LevelSelectLandscape";
    // Of the two cases that end in the list, only "nowhere" is an error; an empty id just means
    // that no event is being played.
    EXPECT_EQ(g.app.logs().Count(engine::LogLevel::Error, unknown), std::string(c.eventId) == "nowhere" ? 1 : 0);
  }
}

}  // namespace
