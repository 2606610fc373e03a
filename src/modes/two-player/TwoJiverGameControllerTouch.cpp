// TwoJiverGameController: fingers on both halves turned into hits, holds,
// releases and misses of the two players, the judging against each half's
// own line, the feedback of a half and the line tests of a note's half.
//
// A touch's half is its world y >= 0 (the top, Player 2); it only ever
// reaches notes of its own half, tested against that half's hit line under
// the touch's x. Nothing here writes the base's score, counters, health or
// pressed lanes.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/GameConstants.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/services/Haptics.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/BoxBase.h"
#include "gameplay/BoxCandidates.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "hud/TextScoreBonusEffect.h"
#include "media/MusicPlayer.h"
#include "modes/two-player/TwoJiverGameController.h"
#include "modes/two-player/TwoJiverHealthBar.h"
#include "modes/two-player/TwoPlayerMatch.h"
#include "ui/ImageAnimate.h"

namespace {

constexpr float kPopupY = 4;

float WorldY(const engine::Transform* t) { return t ? t->position().y : 0.0f; }
float LocalY(const engine::Transform* t) { return t ? t->localPosition().y : 0.0f; }

float HalfSize() { return GameConstants::DBSIZE / 2; }
// How far a note's body reaches from its head (below a rising note, above
// a falling one).
float Extent(const BoxBase& box) { return std::max(HalfSize(), box.sizeY - HalfSize()); }

bool Reachable(const BoxBase& box, bool isLong, bool release) { return (isLong && release) || !box.isTouched; }

// Whether a control of the UI (the pause or the replay button) took this
// pointer's press. Every point of the screen is a press line in this mode
// and both buttons sit on the split between the halves, over the lanes, so
// without this a press on a button would also be a wrong press of a half,
// and its release would let go of the other finger's long note in that
// lane. The UI routes the frame's touches before the controller reads
// them; the press's object stays known until the pointer's next press,
// through the frame of its release.
bool IsPressTakenByUI(int pointerId) {
  engine::World* world = engine::World::Current();
  const engine::EventSystem* events = world ? world->FindService<engine::EventSystem>() : nullptr;
  const engine::PointerEventData* data = events ? events->GetPointerData(pointerId) : nullptr;
  return data && data->lastPress;
}


}  // namespace

// --- input ---------------------------------------------------------------------------------

void TwoJiverGameController::HandleTouch() {
  // No finger counts before the match exists, nor without a camera to place it.
  if (!mainCamera || !match) return;
  if (engine::Application::isMobilePlatform()) {
    HandleTwoPlayerFingers();
  } else {
    HandleTwoPlayerMouse();
  }
}

void TwoJiverGameController::PressAt(engine::Vec3 p, std::vector<engine::Ref<BoxBase>>& held) {
  const std::vector<engine::Ref<BoxBase>>& near = GetBoxesNearPerfectArea(p, false, false);
  if (near.empty() || !near.front()) return;
  const engine::Ref<BoxBase> first = near.front();
  TryTouchBox(first.get(), 0, p, {p.x, p.y});
  if (!first) return;
  held.push_back(first);
  const engine::Ref<BoxBase> linked = first->relationshipBox;
  if (!linked || linked->isTouched || !linked->IsMustTouch()) return;
  TryTouchBox(linked.get(), 0, p, {p.x, p.y});
  if (linked) held.push_back(linked);
}

void TwoJiverGameController::HoldAt(engine::Vec3 p, std::vector<engine::Ref<BoxBase>>* held) { HoldBoxes(p, 0, held); }

void TwoJiverGameController::ReleaseAt(engine::Vec3 p) {
  const std::vector<engine::Ref<BoxBase>>& near = GetBoxesNearPerfectArea(p, false, true);
  // By index: a release may ask for candidates again.
  for (size_t k = 0; k < near.size(); ++k) {
    const engine::Ref<BoxBase> box = near[k];
    if (!box) continue;
    HandleTouchEnd(box.get(), 0);
    if (box && box->relationshipBox) HandleTouchEnd(box->relationshipBox.get(), 0);
  }
}

bool TwoJiverGameController::IsPressBlocked(engine::Vec3 p, int pointerId) {
  return IsPointOverObjects(preventTouchDownObjects, p) || IsPressTakenByUI(pointerId);
}

void TwoJiverGameController::HandleTwoPlayerFingers() {
  const std::vector<engine::Touch>& touches = engine::Input::touches();
  if (touches.empty()) {
    touchList.clear();
    return;
  }
  touchedNow.clear();
  for (const engine::Touch& touch : touches) {
    const engine::Vec3 p = TouchWorldPoint(touch.position);
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        if (IsPressBlocked(p, touch.fingerId)) break;
        PressAt(p, touchedNow);
        HandleTouches({p.x, p.y}, touchedNow);
        break;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        if (!IsPressBlocked(p, touch.fingerId)) HoldAt(p, &touchedNow);
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        if (IsPointOverObjects(preventTouchUpObjects, p) || IsPressTakenByUI(touch.fingerId)) break;
        ReleaseAt(p);
        preventTouchDownObjects.clear();
        preventTouchUpObjects.clear();
        break;
    }
  }
  EndTouchFrame();
}

void TwoJiverGameController::HandleTwoPlayerMouse() {
  using engine::Input;
  const bool down = Input::GetMouseButtonDown(0);
  const bool held = Input::GetMouseButton(0);
  const bool up = Input::GetMouseButtonUp(0);
  if (!down && !held && !up) return;
  const engine::Vec3 p = TouchWorldPoint(Input::mousePosition());
  // The mouse is the UI's pointer 0.
  if ((down || held) && IsPressBlocked(p, 0)) return;
  if (down) {
    PressAt(p, touchList);
    HandleTouches({p.x, p.y}, touchList);
  }
  if (held) HoldAt(p, nullptr);
  boxesNearPerfectArea.clear();
  if (!up) return;
  ReleaseMouseBoxes();
}

// --- hit tests ---------------------------------------------------------------------------------

const std::vector<engine::Ref<BoxBase>>& TwoJiverGameController::GetBoxesNearPerfectArea(engine::Vec3 p, bool holding,
                                                                                        bool release) {
  boxesNearPerfectArea.clear();
  const bool half = p.y >= 0;
  const engine::Transform* line = GetPerfectArea(half);
  if (!line) return boxesNearPerfectArea;
  const engine::Vec3 r{p.x, WorldY(line), p.z};
  ForEachBoxCandidate(*this, holding, [&](BoxBase& box, bool isLong, bool) {
    if (box.isNoteDownToUp == half && IsTouchOnBox(r, &box, isLong, release)) boxesNearPerfectArea.emplace_back(&box);
    return false;
  });
  if (!release && boxesNearPerfectArea.empty()) {
    ForEachBoxCandidate(*this, holding, [&](BoxBase& box, bool isLong, bool) {
      if (box.isNoteDownToUp == half && !box.isMustTouchExactly && IsTouchNearBox(r, &box, isLong, false))
        boxesNearPerfectArea.emplace_back(&box);
      return false;
    });
  }
  // The note nearest its half's line first: the highest one of the top
  // half, the lowest one of the bottom half.
  std::sort(boxesNearPerfectArea.begin(), boxesNearPerfectArea.end(),
            [half](const engine::Ref<BoxBase>& a, const engine::Ref<BoxBase>& b) {
              if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
              const float ya = LocalY(a->transform());
              const float yb = LocalY(b->transform());
              return half ? ya > yb : ya < yb;
            });
  return boxesNearPerfectArea;
}

bool TwoJiverGameController::IsTouchOnBox(engine::Vec3 r, BoxBase* box, bool isLong, bool release) {
  if (!box) return false;
  const float dx = std::fabs(r.x - box->transform()->localPosition().x);
  const float y = WorldY(box->transform());
  const float h = HalfSize();
  const float e = Extent(*box);
  const bool onY = box->isNoteDownToUp ? y - e <= r.y && r.y <= y + h : y - h <= r.y && r.y <= y + e;
  return dx <= BoxBase::SIZE_X && onY && Reachable(*box, isLong, release);
}

bool TwoJiverGameController::IsTouchNearBox(engine::Vec3 r, BoxBase* box, bool isLong, bool release) {
  if (!box) return false;
  const float dx = std::fabs(r.x - box->transform()->localPosition().x);
  const float y = WorldY(box->transform());
  const float e = Extent(*box);
  const float m = GameConstants::OBOXT * GetHitAreaScale();
  const float m2 = isLong ? 0.0f : m;
  const bool nearY = box->isNoteDownToUp ? y - m2 + e <= r.y && r.y <= y + m : y - m <= r.y && r.y <= y + m2 + e;
  return dx <= BoxBase::SIZE_X + BoxBase::EXTRA_X && nearY && Reachable(*box, isLong, release);
}

void TwoJiverGameController::TryTouchBox(BoxBase* box, int /*touchIndex*/, engine::Vec3 /*point*/,
                                         engine::Vec2 touchPoint) {
  if (!box || !IsPressLine(touchPoint.x, touchPoint.y)) return;
  const bool half = box->isNoteDownToUp;
  const engine::GameObject* container = GetBoxsContainer(half);
  box->touchedBox(WorldY(GetPerfectArea(half)) - WorldY(box->transform()),
                  container ? container->transform()->localPosition().y : 0.0f);
  touchedBoxObject = engine::Ref<engine::GameObject>(box->gameObject());
}

void TwoJiverGameController::HandleTouches(engine::Vec2 point, const std::vector<engine::Ref<BoxBase>>& touched) {
  if (!touched.empty() || !IsPressLine(point.x, point.y)) return;
  const int lane = GetLanePress(point.x, false);
  const int laneCount = static_cast<int>(defaulBoxPos.size());
  if (lane < 0 || lane >= laneCount || HasPassedUntouchedBox({point.x, point.y, 0})) return;
  MissPressButton(lane, point.y >= 0);
}

bool TwoJiverGameController::HasPassedUntouchedBox(engine::Vec3 point) {
  const bool half = point.y >= 0;
  return ForEachBoxCandidate(*this, false, [&](BoxBase& box, bool, bool) {
    return box.isNoteDownToUp == half && !box.isTouched && IsBoxPassTouchArea(&box);
  });
}

// --- the match -----------------------------------------------------------------------------------

void TwoJiverGameController::MissPressButton(int lane, bool isPlayer2) {
  PlayTouchAnim(lane, isPlayer2);
  if (!match) return;
  const bool second = IsSecondPlayersHalf(isPlayer2);
  const engine::Ref<Character> character = mapData ? (second ? mapData->opPlayer : mapData->myPlayer) : engine::Ref<Character>();
  second ? match->SecondPlayerMiss() : match->FirstPlayerMiss();
  if (character) character->MissNote(lane);
  RefreshHealthBar();
}

void TwoJiverGameController::HandleMissNote(BoxBase* box) {
  if (!box) return;
  if (musicController && musicController->musicPlayer) musicController->musicPlayer->SetVolume(true, 0);
  if (!match) return;
  const bool second = IsSecondPlayersHalf(box->isNoteDownToUp);
  const engine::Ref<Character> character = mapData ? (second ? mapData->opPlayer : mapData->myPlayer) : engine::Ref<Character>();
  if (character) character->MissNote(box->lane);
  second ? match->SecondPlayerMiss() : match->FirstPlayerMiss();
  RefreshHealthBar();
}

void TwoJiverGameController::HandleTouchSuccessNote(BoxBase* box) {
  if (!box || !match) return;
  const HitRating rating = JudgeHit(box);
  // A long note is worth its segments, counted from its drawn length as
  // the chart's units are: at the moment of the hit nothing is held yet.
  const int amount = box->IsLongNote() ? static_cast<int>(std::ceil(box->sizeY / GameConstants::DBSIZE)) : 1;
  const bool half = box->isNoteDownToUp;
  int combo = 0;
  if (IsSecondPlayersHalf(half)) {
    match->SecondPlayerHit(amount, rating);
    combo = match->SecondPlayer()->Combo();
  } else {
    match->FirstPlayerHit(amount, rating);
    combo = match->FirstPlayer()->Combo();
  }
  PlayBoxTouchedEffectTextByState(rating, half, combo);
  const engine::Vec3 at = box->transform()->position();
  addTouchEffect(box, {at.x, WorldY(GetPerfectArea(half)), at.z}, box->lane, box->touchEffPrefab.get());
  RefreshHealthBar();
}

HitRating TwoJiverGameController::JudgeHit(BoxBase* box) {
  if (!box) return HitRating::BAD;
  const float d = std::fabs(WorldY(box->transform()) - WorldY(GetPerfectArea(box->isNoteDownToUp)));
  const float s = GetHitAreaScale();
  if (d <= PERFECT_AREA_RATIO * s) return HitRating::PERFECT;
  if (d <= GOOD_AREA_RATIO * s) return HitRating::GOOD;
  if (d <= COOL_AREA_RATIO * s) return HitRating::COOL;
  return HitRating::BAD;
}

void TwoJiverGameController::PlayBoxTouchedEffectTextByState(HitRating rating, bool isPlayer2, int combo) {
  TextScoreBonusEffect* popup = TakeRatingEffect();
  ++ratingSortOrder;
  if (!popup) return;
  // Player 2's popup is read from across the table: turned by 180 degrees.
  engine::Transform* t = popup->transform();
  t->set_position({0, isPlayer2 ? kPopupY : -kPopupY, 0});
  t->set_localScale(isPlayer2 ? engine::Vec3{-1, -1, 1} : engine::Vec3{1, 1, 1});
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, combo);
  ratingComboText.assign(digits, written.ptr);
  ratingOffsetText.clear();
  popup->PlayEffectByState(rating, ratingComboText, ratingOffsetText, ratingSortOrder);
}

void TwoJiverGameController::TruePressButton(bool /*isOpponent*/) {
  if (musicController && musicController->musicPlayer) musicController->musicPlayer->SetVolume(true, 1);
  engine::Haptics::Impact(engine::HapticImpact::Medium);
  focusTimer = 0;
}

void TwoJiverGameController::RefreshHealthBar() {
  TwoJiverHealthBar* bar = TwoPlayerBar();
  if (bar && match) bar->UpdateBar(*match);
}

// --- lane feedback: exactly the half's own target moves ---------------------------------------

void TwoJiverGameController::PlayTouchAnim(int lane, bool isPlayer2) {
  PressLaneTarget(isPlayer2 ? listNoteTargetEffect : listTouchEffect, lane, false,
                  isPlayer2 ? kLaneTargetLift : kLaneTouchDepth, true);
}

void TwoJiverGameController::PlayTouchAnimMiss(int lane, bool isPlayer2) { PlayTouchAnim(lane, isPlayer2); }

void TwoJiverGameController::StartLoopTouchAnim(int lane, bool isPlayer2) {
  PressLaneTarget(isPlayer2 ? listNoteTargetEffect : listTouchEffect, lane, true,
                  isPlayer2 ? kLaneTargetLift : kLaneTouchDepth, false);
}

void TwoJiverGameController::StopLoopTouchAnime(int lane, bool isPlayer2) {
  ReleaseLaneTarget(isPlayer2 ? listNoteTargetEffect : listTouchEffect, lane);
  engine::Haptics::Cancel();
}

// --- line tests, each against the note's own half --------------------------------------------

bool TwoJiverGameController::isTriggerPerfect(BoxBase* box) {
  if (!box) return false;
  const float line = WorldY(GetPerfectArea(box->isNoteDownToUp));
  const float y = WorldY(box->transform());
  if (!(box->isNoteDownToUp ? line <= y : line >= y)) return false;
  OnBoxTriggerPrefectLine(box);
  return true;
}

bool TwoJiverGameController::IsBoxPassTouchArea(BoxBase* box) {
  const engine::Transform* area = box ? GetPerfectArea(box->isNoteDownToUp) : nullptr;
  if (!area) return false;
  const float line = WorldY(area);
  const float y = WorldY(box->transform());
  const float beyond = Extent(*box) + GameConstants::OBOXT * GetHitAreaScale();
  return box->isNoteDownToUp ? line < y - beyond : y + beyond < line;
}

bool TwoJiverGameController::isTriggerExitBottom1(BoxBase* box) {
  if (!box) return false;
  const float y = WorldY(box->transform());
  if (box->isNoteDownToUp) return bottom2Transform && LocalY(bottom2Transform.get()) <= y - box->sizeY;
  return bottom1Transform && LocalY(bottom1Transform.get()) >= y + box->sizeY;
}

bool TwoJiverGameController::isTriggerEnterBottom1(BoxBase* box) {
  if (!box) return false;
  const float y = WorldY(box->transform());
  if (box->isNoteDownToUp) return bottom2Transform && LocalY(bottom2Transform.get()) <= y;
  return bottom1Transform && LocalY(bottom1Transform.get()) >= y;
}

bool TwoJiverGameController::IsBoxOverLine(BoxBase* box, float margin) {
  const engine::Transform* area = box ? GetPerfectArea(box->isNoteDownToUp) : nullptr;
  if (!area) return false;
  const float line = WorldY(area);
  const float y = WorldY(box->transform());
  return box->isNoteDownToUp ? y >= line + margin : y <= line - margin;
}

bool TwoJiverGameController::isTriggerEnterTop(BoxBase* box) {
  return box && topTransform && LocalY(topTransform.get()) <= WorldY(box->transform());
}

// --- camera focus ----------------------------------------------------------------------------------

void TwoJiverGameController::OnBoxTriggerPrefectLine(BoxBase* box) {
  if (!box || box->isTriggerPerfect) return;
  const float now = engine::Time::timeSinceLevelLoad();
  const bool longEnough = now - lastFocusChangeTime > GameConstants::TFMINTCF;
  const BoxBase* next = box->nextBox.get();
  // The first of a part's characters for this note's tag, or none.
  auto focusPart = [&](bool opponent) {
    if (!mapData) return false;
    focusSingers.clear();
    opponent ? mapData->GetOpPlayer(box->noteTag, focusSingers) : mapData->GetMyPlayer(box->noteTag, focusSingers);
    if (focusSingers.empty() || !focusSingers.front()) return false;
    FocusCharacter(focusSingers.front().get());
    lastFocusChangeTime = now;
    return true;
  };
  const bool nextChangesPart = next && next->isOpponent != box->isOpponent && longEnough &&
                               LocalY(next->transform()) - LocalY(box->transform()) > GameConstants::TFMINDCF;
  if (!box->previousBox || nextChangesPart) {
    const BoxBase& target = next ? *next : *box;
    if (focusPart(target.isOpponent)) isFocusOnOpponent = target.isOpponent;
  } else if (isFocusOnOpponent != box->isOpponent && longEnough) {
    if (focusPart(box->isOpponent)) isFocusOnOpponent = box->isOpponent;
  }
  box->OnTriggerPerfect();
}
