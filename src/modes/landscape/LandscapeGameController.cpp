/*
 * Runs a game screen with two four-lane sets and decides through UsesFirstLaneSet which side has
 * which. Lane positions, tap areas, touch effects and lane tests all ask that one function, so
 * they agree as long as the layout flag stays the same between calls. LoadTapArea lets the base
 * load first and then aligns the receptors to the lanes; SetupCamera lets the base fit the view
 * and then scales the stage and narrows the lanes. Several other overrides also call the base
 * first and then adjust its result.
 */
#include "modes/landscape/LandscapeGameController.h"

#include <string>

#include "ads/AdsManager.h"
#include "ads/BannerArea.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Collider.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/Character.h"
#include "gameplay/Dialog.h"
#include "gameplay/InterstitialGate.h"
#include "gameplay/MapData.h"
#include "gameplay/OnTapSprite.h"
#include "gameplay/RenderLayers.h"
#include "gameplay/StageMasking.h"
#include "gameplay/TapAreaController.h"
#include "hud/TextScoreBonusEffect.h"
#include "ui/ImageAnimate.h"
#include "util/DelayUtil.h"

namespace {

// Moves t in world space along x only, keeping its y and z; null is ignored.
void SetWorldX(engine::Transform* t, float x) {
  if (!t) return;
  const engine::Vec3 at = t->position();
  t->set_position({x, at.y, at.z});
}

// Null both for a missing tap area and for one without the script, so callers need a single check.
TapAreaController* ControllerOf(engine::Transform* tapArea) {
  return tapArea ? tapArea->gameObject()->GetComponent<TapAreaController>() : nullptr;
}

}  // namespace

bool LandscapeGameController::UsesFirstLaneSet(bool isOpponent) {
  // Without a LevelController layout 1 holds.
  const bool layout1 = !LevelController::ins || LevelController::ins->isSelectTapArea1;
  // The inequality swaps the sets for the opponent: in layout 1, true != false gives the player
  // the first set and true != true gives the opponent the second. In layout 2 both results flip.
  return layout1 != isOpponent;
}

// The array is returned by value, so a caller that keeps it still holds the old set if the layout
// changes later.
std::array<engine::Ref<engine::Transform>, 4> LandscapeGameController::GetDefaultBoxPos(bool /*downToUp*/,
                                                                                       bool isOpponent) {
  return UsesFirstLaneSet(isOpponent) ? defaulBoxPos : defaultBoxPos2;
}

engine::Transform* LandscapeGameController::TapAreaOf(bool isOpponent) const {
  // The tap area picked here matches the lanes GetDefaultBoxPos gives for the same side.
  return (UsesFirstLaneSet(isOpponent) ? tTapArea : tTapArea2).get();
}

std::vector<engine::Ref<ImageAnimate>> LandscapeGameController::GetListTouchEffect() {
  return UsesFirstLaneSet(false) ? listTouchEffect : listNoteTargetEffect;
}

// --- lanes and touches ---------------------------------------------------------

int LandscapeGameController::GetLanePress(float x, bool isOpponent) {
  const auto& lanes = UsesFirstLaneSet(isOpponent) ? defaulBoxPos : defaultBoxPos2;
  for (size_t lane = 0; lane < lanes.size(); ++lane) {
    // An unset lane is skipped but keeps its index, so the numbers of the others do not shift.
    if (!lanes[lane]) continue;
    const float laneX = lanes[lane]->position().x;
    // Where two zones touch or overlap, the lower index wins. With the default half width of 0.79,
    // a lane at x 2 takes touches from 1.21 to 2.79.
    if (laneX - laneHalfWidth <= x && x <= laneX + laneHalfWidth) return static_cast<int>(lane);
  }
  return -1;
}

bool LandscapeGameController::IsPressLine(float x, float y) { return y <= 0 && GetLanePress(x, false) >= 0; }

// The note direction is ignored: only the player's set animates.
void LandscapeGameController::PlayTouchAnim(int lane, bool /*downToUp*/) {
  PressLaneTarget(UsesFirstLaneSet(false) ? listTouchEffect : listNoteTargetEffect, lane, false, kLaneTouchDepth,
                  true);
}

// A miss plays the same animation as a hit.
void LandscapeGameController::PlayTouchAnimMiss(int lane, bool downToUp) { PlayTouchAnim(lane, downToUp); }

void LandscapeGameController::StartLoopTouchAnim(int lane, bool /*downToUp*/) {
  PressLaneTarget(UsesFirstLaneSet(false) ? listTouchEffect : listNoteTargetEffect, lane, true, kLaneTouchDepth,
                  false);
}

void LandscapeGameController::StopLoopTouchAnime(int lane, bool /*downToUp*/) {
  // The set is picked anew on release, so it reaches the loop begun by StartLoopTouchAnim only
  // while the layout is unchanged.
  ReleaseLaneTarget(UsesFirstLaneSet(false) ? listTouchEffect : listNoteTargetEffect, lane);
}

// --- tap areas -----------------------------------------------------------------

engine::Routine LandscapeGameController::LoadTapArea() {
  // The controller may be destroyed while the base load is suspended; the reference is tested
  // after the wait, before members are touched.
  engine::Ref<LandscapeGameController> self(this);
  co_await GameController::LoadTapArea();
  if (!self) co_return;
  // The area's root goes to world x 0, so the lanes' x values have to be given to its receptors
  // one by one below.
  if (tTapArea2) tTapArea2->set_position({0, tapAreaPositionY, 0});
  // The first area is aligned before the second is checked, so a second area without its script
  // still leaves the first one in place.
  AlignReceptors(tTapArea.get(), defaulBoxPos);
  if (!ControllerOf(tTapArea2.get())) {
    engine::Log::Error(kMissingTapAreaScript);
    co_return;
  }
  AlignReceptors(tTapArea2.get(), defaultBoxPos2);
  // Dims by the layout in force at load time.
  DimOpponentTapArea();
}

void LandscapeGameController::AlignReceptors(engine::Transform* tapArea,
                                             const std::array<engine::Ref<engine::Transform>, 4>& lanes) {
  TapAreaController* area = ControllerOf(tapArea);
  if (!area) return;
  // Layer 1 indexes the four lanes directly, so it must hold no more than four sprites.
  for (size_t i = 0; i < area->sNotesLayer1.size(); ++i)
    if (area->sNotesLayer1[i] && lanes[i]) SetWorldX(area->sNotesLayer1[i]->transform(), lanes[i]->position().x);
  // Layer 2 may hold several sprites per lane: i % 4 wraps, so sprites 1 and 5 both go to lane 1.
  for (size_t i = 0; i < area->sNotesLayer2.size(); ++i)
    if (area->sNotesLayer2[i] && lanes[i % 4]) SetWorldX(area->sNotesLayer2[i]->transform(), lanes[i % 4]->position().x);
}

void LandscapeGameController::DimOpponentTapArea() {
  // In layout 1 this is tTapArea2, in layout 2 tTapArea.
  TapAreaController* area = ControllerOf(TapAreaOf(true));
  if (!area) return;
  for (const auto& receptor : area->sNotesLayer1)
    if (receptor) receptor->color = kDimmedReceptor;
  for (const auto& sprite : area->sNotesLayer2)
    if (sprite) sprite->gameObject()->SetActive(false);
}

void LandscapeGameController::UpdateTapAreaPosition(float duration) {
  // The height is read after the base call, so a value the base sets there is the one used.
  GameController::UpdateTapAreaPosition(duration);
  if (!tTapArea2) return;
  // A duration of zero or less writes the height at once, a positive one tweens it; both work on
  // local y and leave x and z alone.
  if (duration <= 0) {
    const engine::Vec3 at = tTapArea2->localPosition();
    tTapArea2->set_localPosition({at.x, tapAreaPositionY, at.z});
  } else {
    engine::DoLocalMoveY(tTapArea2.get(), tapAreaPositionY, duration);
  }
}

// --- stage and camera ----------------------------------------------------------

void LandscapeGameController::SetupCamera() {
  // Has to come first: the orthographic size copied below and the stage scale multiplied in
  // AdjustStage are the ones this call leaves.
  GameController::SetupCamera();
  if (luckyStarCamera && mainCamera) luckyStarCamera->orthographicSize = mainCamera->orthographicSize;
  AdjustStage();
  FitLanesToWidth();
}

// The receptors of both tap areas take the lane width; the notes' templates
// narrow by the same factor before any note is made from them. Measured
// from the receptors as they stand, so a second fit changes nothing.
void LandscapeGameController::FitLanesToWidth() {
  if (laneWidth <= 0) return;
  const TapAreaController* first = ControllerOf(tTapArea.get());
  // One receptor stands for the rest: both areas and both note templates are scaled by the factor
  // taken from it.
  const engine::SpriteRenderer* receptor = first && !first->sNotesLayer1.empty() ? first->sNotesLayer1[0].get() : nullptr;
  const float width = receptor ? receptor->bounds().width : 0;
  // Covers a missing receptor too, whose width is taken as 0, and keeps the division below from
  // dividing by zero.
  if (width <= 0) return;
  // With a laneWidth of 1.5 and a receptor 2 wide the factor is 0.75, so a local x scale of 0.8
  // becomes 0.6 while the height stays.
  const float factor = laneWidth / width;
  auto narrow = [factor](engine::Transform* t) {
    if (!t) return;
    const engine::Vec3 s = t->localScale();
    t->set_localScale({s.x * factor, s.y, s.z});
  };
  for (engine::Transform* area : {tTapArea.get(), tTapArea2.get()}) {
    const TapAreaController* lanes = ControllerOf(area);
    if (!lanes) continue;
    for (const auto& sprite : lanes->sNotesLayer1)
      if (sprite) narrow(sprite->transform());
    for (const auto& sprite : lanes->sNotesLayer2)
      if (sprite) narrow(sprite->transform());
  }
  // Only templates of this scene: one kept across scenes would narrow again
  // in every game.
  for (engine::GameObject* note : {boxSquarePrefab.get(), boxSquareLongPrefab.get()})
    if (note && note->scene() == gameObject()->scene()) narrow(note->transform());
}

void LandscapeGameController::AdjustStage() {
  if (!mapData) return;
  // The base fit recorded the unscaled size, from which zoom events scale.
  engine::Transform* stage = mapData->transform();
  // Multiplies rather than sets: with a stageScale of 1.7 a fitted scale of 0.5 becomes 0.85, and
  // a second pass without a new base fit would give 1.445.
  stage->set_localScale(stage->localScale() * stageScale);
  engine::GameObject& root = *mapData->gameObject();
  // The whole stage is put inside the mask first and the dialogs' sprites are released afterwards;
  // the other way round the dialogs would be masked again.
  StageMasking::ShowSpritesInsideMask(root);
  for (Dialog* dialog : root.GetComponentsInChildren<Dialog>(true))
    for (auto* sprite : dialog->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
      sprite->maskInteraction = engine::SpriteMaskInteraction::None;
  StageMasking::MoveVideosToLayer(root, RenderLayers::kLuckyStar);
  // A tappable stage sprite keeps its collider above the player's tap area.
  const float floor = (tTapArea ? tTapArea->position().y : 0) + kTapSpriteLift;
  for (OnTapSprite* tap : root.GetComponentsInChildren<OnTapSprite>(false)) {
    const auto* box = tap->gameObject()->GetComponent<engine::BoxCollider2D>();
    if (!box) continue;
    engine::Transform* t = tap->transform();
    const engine::Vec3 at = t->position();
    // With the sprite at y 0, no offset, a box 2 high and a floor of -0.5, the bottom is -1, so
    // the sprite moves up to y 0.5 and its box then rests exactly on the floor.
    const float bottom = at.y + box->offset.y - box->size.y / 2;
    if (bottom <= floor) t->set_position({at.x, floor + box->size.y / 2 - box->offset.y, at.z});
  }
}

TextScoreBonusEffect* LandscapeGameController::TakeRatingEffect() {
  TextScoreBonusEffect* popup = GameController::TakeRatingEffect();
  if (!popup) return nullptr;
  // The height comes from the map's own effect if it has one, else from the default effect, else
  // it is 0. An anchor at y 2 puts the popup at 0.5.
  const TextScoreBonusEffect* anchor = mapData && mapData->textScoreBonusEffect ? mapData->textScoreBonusEffect.get()
                                                                               : defaultTextScoreBonusEffect.get();
  const float y = anchor ? anchor->transform()->position().y : 0;
  popup->transform()->set_position({0, y - kRatingDrop, 0});
  return popup;
}

void LandscapeGameController::FocusCharacter(Character* character) {
  // A call refused here changes nothing, so the previous focusedCharacter and timer stay.
  if (isFocusingObject || !background) return;
  focusedCharacter = engine::Ref<Character>(character);
  focusTimer = 0;
  engine::Transform* stage = background->transform();
  // Tweens still running on the stage are dropped first, so an earlier pan cannot keep pulling it
  // elsewhere.
  if (auto* tweens = engine::TweenManager::Current()) tweens->KillByTarget(stage);
  // No character, or a locked focus, pans the stage back to x 0 and y 0 at its present depth. The
  // character has already been recorded above, even when the focus is locked.
  if (!character || isFocusLocked) {
    MoveStageFocus({0, 0, stage->position().z});
    return;
  }
  const Character* me = mapData ? mapData->myPlayer.get() : nullptr;
  const Character* op = mapData ? mapData->opPlayer.get() : nullptr;
  const float centreX = character->GetCenterPosition().x;
  // The player on the right is framed by its left side and the one on the left by its right side,
  // so the focus leans towards the gap between them. If the other player is missing, or the
  // character is neither of the two, this is false and the right side is used.
  const bool rightOfOther = (character == me && op && centreX > op->GetCenterPosition().x) ||
                            (character == op && me && centreX > me->GetCenterPosition().x);
  engine::Vec3 focus = character->GetCenterPosition();
  focus.x = rightOfOther ? character->GetLeftPosition().x : character->GetRightPosition().x;
  // A focus point on the character overrides the side chosen above.
  if (engine::Transform* point = character->GetFocusTransform()) focus = point->position();
  const engine::Vec3 at = stage->position();
  // The stage moves, not the camera. With the stage at x 1 and the focus at world x 4, the stage
  // goes to x -3, which brings the focus to x 0.
  MoveStageFocus({at.x - focus.x, at.y - focus.y, at.z});
}

engine::Routine LandscapeGameController::PlayIntroZoom() { co_await engine::NextFrame(); }

// --- banner and leaving --------------------------------------------------------

void LandscapeGameController::HideBannerByForce() {
  if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(true);
}

void LandscapeGameController::BeginPlay() {
  GameController::BeginPlay();
  // Comes after the base start, so a banner shown by it is hidden again.
  HideBannerByForce();
  if (BannerArea* area = BannerArea::ins.get()) area->Hide();
}

void LandscapeGameController::ResumeGame() {
  GameController::ResumeGame();
  HideBannerByForce();
}

void LandscapeGameController::Revival(bool halfHealth) {
  GameController::Revival(halfHealth);
  // The callback captures nothing, so it does not depend on this controller still existing.
  StartCoroutine(DelayUtil::WaitAndInvoke(kBannerAfterRevivalSeconds, [] { HideBannerByForce(); }));
}

engine::Routine LandscapeGameController::GoToHomeCor() {
  engine::Ref<LandscapeGameController> self(this);
  std::string target(SCENE_LEVEL_SELECT_LANDSCAPE);
  // Requested before the wait and from the list scene's name; the event id is read only after the
  // wait.
  SetScreenOrientation(target);
  co_await engine::WaitForSeconds(kHomeDelaySeconds);
  if (!self) co_return;
  LevelController* level = LevelController::ins.get();
  if (level && !level->eventId.empty()) {
    if (engine::SceneRegistry::Has(level->eventId)) {
      target = level->eventId;
    } else {
      engine::Log::Error("Landscape game: event scene '" + level->eventId + "' is unknown; going to " + target);
    }
  }
  // The target is copied into the callback and self is tested again, since the controller may be
  // gone by the time the gate runs it.
  InterstitialGate::Then("GoToHome", [self, target] {
    if (self) self->ChangeScene(target);
  });
}

void LandscapeGameController::RemapReferences(const engine::CloneMap& map) {
  GameController::RemapReferences(map);
  // These references belong to this class, so the base cannot remap them; left out, a clone would
  // still point at the original's lanes and camera.
  for (auto& lane : defaultBoxPos2) map.Remap(lane);
  map.Remap(luckyStarCamera);
}
