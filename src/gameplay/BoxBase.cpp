/*
 * Runs one note from its spawn to its return to the pool. initBox and setScaleBox dress and size
 * it, then Update tests for a miss, the exit and the hit line in that order. A touch goes through
 * touchedBox, hold updates through longTouchedBox, and both end in touchEnd, which scores and
 * heals once. The flags isTouched, isTouchEnded, isTriggerMissed and isExitedBottom make each of
 * these steps happen at most once until reset clears them. Score, health and damage all derive
 * from sizeY, heldLength and hitRating.
 */
#include "gameplay/BoxBase.h"

#include <algorithm>
#include <cmath>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "chart/BoxBaseData.h"
#include "engine/core/GameObject.h"
#include "engine/services/Haptics.h"
#include "gameplay/Character.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameController.h"
#include "gameplay/GameplayModifiers.h"
#include "cosmetics/NoteSpriteList.h"
#include "gameplay/MapData.h"
#include "hud/HealthBar.h"
#include "hud/PreGameOverController.h"
#include "ui/GameObjectPool.h"
#include "ui/ImageAnimate.h"

namespace {

bool IsBotPlay() { return LevelController::ins && LevelController::ins->isBotPlay; }

}  // namespace

void BoxBase::SetInfo(GameController* controller) { gameController = engine::Ref<GameController>(controller); }

void BoxBase::initBox(int newBoxID, float newMidiLengthNote, engine::Vec3 localPosition, int newLane,
                      int newAnimIndex, bool opponent, bool showNote, const std::string& tag, float startTime,
                      int newNoteId, int newMidi) {
  // Must run before the fields are stored, because it also clears noteStartTime. The side, lane
  // and isShowNote must in turn be set before the Apply calls, which read them. isNoteDownToUp is
  // not a parameter, so the caller sets it beforehand for the mask to come out right.
  reset();
  ignoreTouch = false;
  touchIndex = -1;
  // A reused box starts unrated: its hold effects read the rating.
  hitRating = HitRating::BAD;
  boxID = newBoxID;
  midiLengthNote = newMidiLengthNote;
  lane = newLane;
  animIndex = newAnimIndex;
  isOpponent = opponent;
  isShowNote = showNote;
  noteTag = tag;
  noteStartTime = startTime;
  noteId = newNoteId;
  midi = newMidi;
  transform()->set_localPosition(localPosition);
  revealPending_ = true;
  ApplyLaneSprites(lane);
  ApplyCustomColor();
  ApplySortingOrders();
  ApplyMaskInteraction();
  // Raised last, so handlers see the box placed and dressed; its length is set separately by
  // setScaleBox.
  onInit.Invoke();
}

void BoxBase::ApplyMaskInteraction() {
  using engine::SpriteMaskInteraction;
  const GameController* game = gameController.get();
  SpriteMaskInteraction mask = SpriteMaskInteraction::None;
  if (game && game->isTwoJiverMode)
    mask = isNoteDownToUp ? SpriteMaskInteraction::VisibleInsideMask : SpriteMaskInteraction::VisibleOutsideMask;
  for (const engine::SpriteRenderer* part : {icon.get(), line.get(), lineEnd.get()}) {
    if (!part) continue;
    part->gameObject()->VisitTree(true, [mask](const engine::GameObject& object) {
      object.ForEachComponent<engine::SpriteRenderer>([mask](engine::SpriteRenderer& r) { r.maskInteraction = mask; });
      return true;
    });
  }
}

void BoxBase::FixedUpdate() {
  if (!revealPending_) return;
  revealPending_ = false;
  // touchedBox hides the icon, so a box hit before this step must not have it shown again.
  if (icon && isShowNote && !isTouched) icon->set_enabled(true);
}

namespace {

// The entry of `list` for `lane`, or none.
template <class T>
const T* AtLane(const std::vector<T>& list, int lane) {
  // A negative lane or one past the list's end gives null, and the callers then leave the
  // renderer's sprite as it is.
  return lane >= 0 && lane < static_cast<int>(list.size()) ? &list[lane] : nullptr;
}

// The renderer takes the animated frames of its lane when it has a frame
// animator and the list has them, else the static sprite.
void ApplySpriteToRenderer(engine::SpriteRenderer& renderer, const std::vector<SpriteListData>& animated,
                           const std::vector<std::shared_ptr<engine::Sprite>>& fixed, int lane) {
  const SpriteListData* frames = AtLane(animated, lane);
  ImageAnimate* animate = renderer.gameObject()->GetComponent<ImageAnimate>();
  if (animate && frames) {
    animate->spriteList = frames->sprites;
    animate->Play();
    return;
  }
  if (const auto* sprite = AtLane(fixed, lane)) renderer.sprite = *sprite;
}

}  // namespace

void BoxBase::ApplyLaneSprites(int forLane) {
  GameController* game = gameController.get();
  const bool opponentLooks = isOpponent && !(game && game->IsOpNoteSameWithPlayer());
  const auto& icons = opponentLooks ? iconSpriteListOpponent : iconSpriteList;
  const auto& lines = opponentLooks ? lineSpriteListOpponent : lineSpriteList;
  const auto& ends = opponentLooks ? lineEndSpriteListOpponent : lineEndSpriteList;
  if (const NoteSpriteList* animated = gameObject()->GetComponent<NoteSpriteList>()) {
    const auto& iconFrames = opponentLooks ? animated->iconSpriteListOpponent : animated->iconSpriteList;
    const auto& lineFrames = opponentLooks ? animated->lineSpriteListOpponent : animated->lineSpriteList;
    const auto& endFrames = opponentLooks ? animated->lineEndSpriteListOpponent : animated->lineEndSpriteList;
    if (icon) ApplySpriteToRenderer(*icon, iconFrames, icons, forLane);
    // The body and the cap are switched on or off only when their lane has a sprite or frames;
    // otherwise their active state is left alone.
    if (line && (AtLane(lines, forLane) || AtLane(lineFrames, forLane))) {
      ApplySpriteToRenderer(*line, lineFrames, lines, forLane);
      line->gameObject()->SetActive(isShowNote);
    }
    if (lineEnd && (AtLane(ends, forLane) || AtLane(endFrames, forLane))) {
      ApplySpriteToRenderer(*lineEnd, endFrames, ends, forLane);
      lineEnd->gameObject()->SetActive(isShowNote);
    }
  } else {
    if (icon)
      if (const auto* sprite = AtLane(icons, forLane)) icon->sprite = *sprite;
    if (line)
      if (const auto* sprite = AtLane(lines, forLane)) {
        line->sprite = *sprite;
        line->gameObject()->SetActive(isShowNote);
      }
    if (lineEnd)
      if (const auto* sprite = AtLane(ends, forLane)) {
        lineEnd->sprite = *sprite;
        lineEnd->gameObject()->SetActive(isShowNote);
      }
  }
  if (icon) icon->set_enabled(isShowNote);
}

// ApplyLaneSprites reads the side from isOpponent, so the member is swapped for the call and put
// back; scoring and touch handling keep the real side.
void BoxBase::UpdateNoteSprite(bool asOpponent) {
  const bool own = isOpponent;
  isOpponent = asOpponent;
  ApplyLaneSprites(lane);
  isOpponent = own;
}

void BoxBase::ApplyCustomColor() {
  for (engine::SpriteRenderer* renderer : {icon.get(), line.get(), lineEnd.get()}) {
    if (!renderer) continue;
    // Only the tint is replaced; the alpha stays as the renderer has it.
    renderer->color = {customColor.r, customColor.g, customColor.b, renderer->color.a};
  }
}

void BoxBase::ApplySortingOrders() {
  // The base orders are read once, before the first change. Reading them again on reuse would add
  // the lift to an already lifted value, or pick up the press orders that touchedBox sets. With a
  // base of 5, a player's box always gets 6 and an opponent's 5.
  if (!isSortingOrderCached) {
    iconSortingOrder = icon ? icon->sortingOrder : 0;
    lineSortingOrder = line ? line->sortingOrder : 0;
    lineEndSortingOrder = lineEnd ? lineEnd->sortingOrder : 0;
    isSortingOrderCached = true;
  }
  // The player's notes draw over the opponent's.
  const int lift = isOpponent ? 0 : 1;
  if (icon) icon->sortingOrder = iconSortingOrder + lift;
  if (line) line->sortingOrder = lineSortingOrder + lift;
  if (lineEnd) lineEnd->sortingOrder = lineEndSortingOrder + lift;
}

void BoxBase::setScaleBox(float scaled) {
  scaledLength = scaled;
  // isLongNote tests the length passed in, while IsLongNote() tests sizeY, so the two agree only
  // as long as kShortScale is below DEFAULT_BOX_SIZE_OF_NOTE_SINGLE.
  isLongNote = scaled >= GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
  sizeY = isLongNote ? scaled : kShortScale;
  if (!lineObj) {
    const engine::Vec3 scale = transform()->localScale();
    transform()->set_localScale({scale.x, sizeY, scale.z});
    return;
  }
  if (!isLongNote) {
    lineObj->SetActive(false);
    return;
  }
  engine::Transform* body = lineObj->transform();
  const engine::Vec3 at = body->localPosition();
  // longTouchedBox moves the body to the hit line, so a reused box has to bring it back to the
  // head here.
  body->set_localPosition({at.x, 0, at.z});
  StretchBody(sizeY);
}

// Needs lineObj; both callers check it first. For a length of 5 and a cap 0.8 high the body is
// scaled to 4.2 and the cap to 1 / 4.2, which multiply back to 1. A rising note uses -4.2, so body
// and cap point down. The lower bound also keeps the division defined when the length is 0.
void BoxBase::StretchBody(float length) {
  // The cap stands on the body's far end, so the body stops its height
  // short of the note's tail (a sliver remains under a cap longer than
  // what is left).
  constexpr float kLeastBody = 0.001f;
  const float capLength = lineEnd && lineEnd->sprite ? lineEnd->sprite->size().y : 0.0f;
  const float bodyLength = std::max(length - capLength, kLeastBody);
  engine::Transform* body = lineObj->transform();
  const float along = isNoteDownToUp ? -1.0f : 1.0f;
  body->set_localScale({body->localScale().x, along * bodyLength, 1});
  // The cap undoes the body's stretch, not its direction: it faces away
  // from the head either way.
  if (lineEnd) {
    engine::Transform* cap = lineEnd->transform();
    cap->set_localScale({cap->localScale().x, 1 / bodyLength, 1});
  }
}

// Shortening below the long-note threshold turns the box into a short one and hides its body,
// after which further calls do nothing.
void BoxBase::SetScaleBoxForLongNote(float scaled) {
  if (!isLongNote) return;
  setScaleBox(scaled);
}

// Clears the state of one play only. hitRating and touchIndex are set by initBox, and sizeY keeps
// its old value until setScaleBox runs.
void BoxBase::reset() {
  isTouched = canTouchLong = isRatingShown = isTouchEnded = false;
  isExitedBottom = isTriggerPerfect = isTriggerMissed = isLastBox = ignoreTouch = false;
  touchOffset = touchContainerY = heldLength = lastHoldEffectLength = noteStartTime = 0;
  previousBox = nextBox = relationshipBox = engine::Ref<BoxBase>();
}

bool BoxBase::IsLongNote(float size) { return size >= GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE; }

float BoxBase::HitLineY() const {
  const engine::Transform* line = gameController ? gameController->GetPerfectArea(isNoteDownToUp) : nullptr;
  return line ? line->position().y : 0.0f;
}

float BoxBase::ContainerWorldY() const {
  const engine::GameObject* container = gameController ? gameController->GetBoxsContainer(isNoteDownToUp) : nullptr;
  return container ? container->transform()->position().y : 0.0f;
}

// The tail lies sizeY above the head of a falling note and sizeY below that of a rising one. With
// a length of 4, a falling note has passed a line at -3 once its y is -7 or less; a rising one has
// passed a line at 3 from y 7 on.
bool BoxBase::IsTailPassedLine() const {
  const float lineY = HitLineY();
  const float y = transform()->position().y;
  if (isNoteDownToUp) return lineY <= y - sizeY;
  return lineY >= y + sizeY + TOP_Y_OFFSET;
}

float BoxBase::getTopAnchor() const { return transform()->position().y + sizeY; }

float BoxBase::getTopAnchorLocal() const { return transform()->localPosition().y + sizeY + 0.1f; }

void BoxBase::Update() {
  GameController* game = gameController.get();
  if (!game || !game->isPlaying() || isBoxTouchFail) return;
  if (game->isTwoJiverMode) return HandleUpdateForTwoJiverMode();
  if (!isTriggerMissed && game->IsBoxPassTouchArea(this)) {
    // Set before the call, so the miss is tried once even when TriggerMiss turns it down.
    isTriggerMissed = true;
    TriggerMiss();
  }
  // After an exit the box has already gone back to its pool, so nothing more may be done with it
  // in this frame.
  if (CheckExit()) return;
  // The opponent's notes, and the player's in bot play, play themselves:
  // touched at the line and held for the distance moved since.
  const bool playsItself = isOpponent || IsBotPlay();
  if (isMustTouch) {
    // Asked before playsItself is looked at, so the call is made for a hand-played box too.
    const bool atLine = game->isTriggerPerfect(this);
    if (atLine && playsItself) touchedBox(0, ContainerWorldY());
    // The head's travel since the touch is the hold distance: touched at -3 and now at -4.5 gives
    // 1.5. The absolute value serves both directions of movement.
    if (playsItself && isTouched && IsLongNote())
      longTouchedBox(std::fabs(startTouchPositionY - transform()->position().y));
  }
  // A touched opponent's long note is released inside longTouchedBox. The test below also ends a
  // player's note when no hold update arrives.
  if (isOpponent) return;
  if (isTouched && IsLongNote() && IsTailPassedLine()) touchEnd();
}

// No box touches itself in this layout, whichever side it is on, and the release test applies to
// both sides.
void BoxBase::HandleUpdateForTwoJiverMode() {
  GameController* game = gameController.get();
  if (!game) return;
  if (!isTriggerMissed && game->IsBoxPassTouchArea(this)) {
    isTriggerMissed = true;
    HandleMissNote();
  }
  if (CheckExit()) return;
  if (isMustTouch) game->isTriggerPerfect(this);
  if (isTouched && IsLongNote() && IsTailPassedLine()) touchEnd();
}

bool BoxBase::CheckExit() {
  // gameController is used unchecked here, so callers must have made sure it is set.
  if (isExitedBottom || !gameController->isTriggerExitBottom1(this)) return false;
  isExitedBottom = true;
  if (GameConstants::isDeveloperMode) {
    // Credits the whole length before the release. touchEnd ignores an untouched box, and it has
    // to come before endMoving gives the box back.
    heldLength = sizeY;
    touchEnd();
  }
  endMoving();
  return true;
}

void BoxBase::endMoving() {
  if (pool)
    pool->PutBack(engine::Ref<engine::GameObject>(gameObject()), false);
  else
    gameObject()->SetActive(false);
  if (gameController) gameController->countBoxPass(this);
  if (lineObj) lineObj->SetActive(false);
}

bool BoxBase::touchedBox(float offset, float containerY) {
  GameController* game = gameController.get();
  // A second touch changes nothing, which lets Update call this on every frame the box is at the
  // line.
  if (isTouched || !game) return false;
  game->TruePressButton(isOpponent);
  // An event that takes the note replaces only HandleTouchSuccessNote; the rating, singing, lane
  // animation and score below still follow.
  const bool hookTook = Kovra::EventHandler::ins &&
                        Kovra::EventHandler::ins->HandleEvent(this, GameEventPoint::TOUCHED_NOTE, game->NoteHookData(*this));
  if (!hookTook) {
    game->HandleTouchSuccessNote(this);
  } else if (PreGameOverController* screen = PreGameOverController::Instance.get()) {
    // A chart event took the note: a hurt note, should the game be lost.
    screen->gameOverReason = GameOverReason::HURT_NOTE;
    screen->touchNoteTarget = engine::Ref<BoxBase>(this);
  }
  if (icon) icon->set_enabled(false);
  // touchEnd refuses an untouched box, so this must be set before either branch below can release
  // it.
  isTouched = true;
  touchOffset = offset;
  startTouchPositionY = transform()->position().y;
  touchContainerY = containerY;
  // Has to precede the release, because calculateScore reads hitRating, which is still BAD from
  // initBox.
  if (!isOpponent && !game->isTwoJiverMode && !isRatingShown) {
    ShowHitRating();
    isRatingShown = true;
  }
  const bool animatesLane = !isOpponent || game->isTwoJiverMode;
  const std::vector<engine::Ref<Character>>& singers = game->NoteSingers(*this);
  if (IsLongNote()) {
    canTouchLong = true;
    // Puts the held body and its cap on the press orders; ApplySortingOrders restores the normal
    // ones when the box is reused.
    if (line) line->sortingOrder = linePressSortingOrder;
    if (lineEnd) lineEnd->sortingOrder = lineEndPressSortingOrder;
    if (lineObj && isShowNote) lineObj->SetActive(true);
    for (const auto& singer : singers) singer->SingLongStart(animIndex);
    if (animatesLane) game->StartLoopTouchAnim(lane, isNoteDownToUp);
    if (IsTailPassedLine()) touchEnd();
  } else {
    for (const auto& singer : singers) singer->Sing(animIndex);
    if (animatesLane) game->PlayTouchAnim(lane, isNoteDownToUp);
    // A short note has no hold, so it is released and scored within the touch itself.
    touchEnd();
  }
  if (GameConstants::isDeveloperMode && isLastBox) game->safePositionY = getTopAnchor() + 99999;
  game->OnTouchedBox(this);
  onTap.Invoke();
  return true;
}

void BoxBase::ShowHitRating() {
  GameController* game = gameController.get();
  hitRating = game->PlayBoxTouchedEffectText(this);
  if (hitRating != HitRating::PERFECT) return;
  const engine::Vec3 at = transform()->position();
  game->addTouchEffect(this, {at.x, HitLineY(), at.z}, animIndex, touchEffPrefab.get());
}

void BoxBase::longTouchedBox(float holdDistance) {
  GameController* game = gameController.get();
  if (!game || isTouchEnded || !IsLongNote()) return;
  // The longest distance counts, so a smaller later value cannot take score away.
  heldLength = std::max(heldLength, holdDistance);
  const bool showsEffects = !isOpponent || game->isTwoJiverMode;
  // Measured from the last effect, not on a fixed grid: if the first one appears at 3.2, the next
  // needs more than 6.2. Only a touch rated PERFECT gives hold effects.
  if (showsEffects && hitRating == HitRating::PERFECT && holdDistance > lastHoldEffectLength + SIZE_Y_SHOW_EFFECT) {
    lastHoldEffectLength = holdDistance;
    const engine::Vec3 at = transform()->position();
    game->addTouchEffect(this, {at.x, HitLineY(), at.z}, animIndex, touchEffPrefab.get());
    engine::Haptics::Impact(engine::HapticImpact::Medium);
  }
  if (lineObj) {
    // Only the part still before the line is drawn, from the line on.
    engine::Transform* body = lineObj->transform();
    const engine::Vec3 at = body->position();
    // The body moves along with the box, so it is put back on the line at each update. With a
    // length of 8, 3 held and a cap 1 high, StretchBody gets 5 and draws a body of 4.
    body->set_position({at.x, HitLineY(), at.z});
    StretchBody(std::max(0.0f, std::fabs(sizeY - holdDistance)));
  }
  if (IsTailPassedLine()) touchEnd();
}

void BoxBase::touchEnd() {
  GameController* game = gameController.get();
  if (!game || !isTouched || isTouchEnded) return;
  if (!isOpponent) game->AddScore(calculateScore());
  if (IsLongNote()) {
    game->StopLoopTouchAnime(lane, isNoteDownToUp);
    for (const auto& singer : game->NoteSingers(*this)) singer->SingLongEnd(animIndex);
    // The first unit gives no health. Holding 6 x DBSIZE makes calculateLength return 3 if MAXHLNC
    // allows it, so 2 units remain; at a ratio of 1.5 the gain is 3, passed on as a negative
    // decrease.
    const int units = std::max(0, calculateLength(heldLength) - 1);
    if (!isOpponent && units >= 1 && game->healthBar) {
      const int gain = static_cast<int>(game->hpBonusByLongNoteRatio * static_cast<float>(units));
      const int floor = game->mapData ? game->mapData->minHPRemainWhenEnemyDamage : 0;
      game->healthBar->Decrease(static_cast<float>(-gain), floor);
    }
  }
  isTouchEnded = true;
  if (lineObj) lineObj->SetActive(false);
}

void BoxBase::TriggerMiss() {
  GameController* game = gameController.get();
  if (!game || isTouched || !game->isPlaying() || isOpponent || !isMustTouch || ignoreTouch) return;
  // An event that takes the miss cancels the damage and onMiss as well.
  if (Kovra::EventHandler::ins &&
      Kovra::EventHandler::ins->HandleEvent(this, GameEventPoint::MISS_NOTE, game->NoteHookData(*this)))
    return;
  const int stageDamage = static_cast<int>(game->damageReceivedWhenMissNote);
  // A stage damage that is above 0 once cut to a whole number applies to every note. Otherwise a
  // short note costs 1 and a long one its units: 5 x DBSIZE gives ceil(2.5) = 3, within the cap.
  const int damage = stageDamage > 0 ? stageDamage : (IsLongNote() ? calculateLength(sizeY) : 1);
  game->MissNote(lane, damage);
  if (PreGameOverController* screen = PreGameOverController::Instance.get())
    screen->missNoteTarget = engine::Ref<BoxBase>(this);
  onMiss.Invoke();
}

// Unlike TriggerMiss, this does not look at the side, so boxes of both players can miss.
void BoxBase::HandleMissNote() {
  GameController* game = gameController.get();
  if (game && game->isPlaying() && !isTouched && IsMustTouch()) game->HandleMissNote(this);
}

void BoxBase::OnTriggerPerfect() {
  isTriggerPerfect = true;
  onPerfectLine.Invoke();
}

int BoxBase::calculateScore() const {
  GameController* game = gameController.get();
  const int bonus = game ? game->GetScoreTouchedBonus(hitRating) : 0;
  const int difficulty = static_cast<int>(LevelController::CurrentDifficulty());
  // The speed boosts stretch a long note's box with its speed, not its worth:
  // its held length counts as a plain game draws it.
  const float speedFactor = GameplayModifiers::GetSpeedFactor();
  // At speed factor 2 a note held for 8 x DBSIZE counts 4, the same as 4 x DBSIZE at factor 1;
  // bonus and difficulty are then added unscaled.
  if (IsLongNote())
    return static_cast<int>(std::ceil(heldLength / (GameConstants::DBSIZE * speedFactor))) + bonus + difficulty;
  // Here the factor multiplies the whole sum and the fraction is cut: factor 1.5 with bonus 1 and
  // difficulty 1 gives 4.5, so 4.
  return static_cast<int>(speedFactor * static_cast<float>(bonus + difficulty + 1));
}

int BoxBase::calculateLength(float len) {
  const int units = static_cast<int>(std::ceil((len / GameConstants::DBSIZE) * 0.5f));
  // The inner max keeps the upper bound from falling below 1, since std::clamp is undefined when
  // its bounds cross. A length of 0 still counts as 1 unit.
  return std::clamp(units, 1, std::max(1, GameConstants::MAXHLNC));
}

int BoxBase::TotalTouchedNotes() const {
  // Counts in full DBSIZE steps without the speed factor: 2.5 x DBSIZE held gives 3, and a long
  // note never held gives 0. A short note gives 1, touched or not.
  return IsLongNote() ? static_cast<int>(std::ceil(heldLength / GameConstants::DBSIZE)) : 1;
}

// Covers each Ref member this class declares; a newly added one must be listed here too, or the
// map never gets to see it.
void BoxBase::RemapReferences(const engine::CloneMap& map) {
  map.Remap(gameController);
  map.Remap(previousBox);
  map.Remap(nextBox);
  map.Remap(relationshipBox);
  map.Remap(lineObj);
  map.Remap(icon);
  map.Remap(line);
  map.Remap(lineEnd);
  map.Remap(touchEffPrefab);
}
