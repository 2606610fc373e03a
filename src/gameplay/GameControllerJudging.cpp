// GameController: rating a hit by its box's distance to the hit line, what
// a hit, a hold and a release cause on the controller's side, and what
// happens when a box reaches the hit line (the vocal track, tempo changes).
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "chart/BoxBaseData.h"
#include "gameplay/BoxBase.h"
#include "gameplay/Character.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "media/MusicPlayer.h"

namespace {

float WorldY(const engine::Transform* transform) { return transform ? transform->position().y : 0.0f; }

}  // namespace

HitRating GameController::JudgeHit(BoxBase* box) {
  if (!box) return HitRating::BAD;
  const float by = box->transform()->position().y;
  const float lineY = WorldY(GetPerfectArea(box->isNoteDownToUp));
  const float scale = GetHitAreaScale();
  // Inclusive and symmetric: an early and a late hit at the same distance
  // get the same rating.
  const auto within = [&](float ratio) { return lineY - ratio * scale <= by && by <= lineY + ratio * scale; };
  if (within(PERFECT_AREA_RATIO)) return HitRating::PERFECT;
  if (within(GOOD_AREA_RATIO)) return HitRating::GOOD;
  if (within(COOL_AREA_RATIO)) return HitRating::COOL;
  return HitRating::BAD;
}

void GameController::OnTouchedBox(BoxBase* box) {
  if (box && onTouchBox.size() > 0) onTouchBox.Invoke(box);
}

bool GameController::isTriggerPerfect(BoxBase* box) {
  if (!box) return false;
  const float lineY = WorldY(GetPerfectArea(box->isNoteDownToUp));
  if (lineY < box->transform()->position().y) return false;
  OnBoxTriggerPrefectLine(box);
  return true;
}

void GameController::OnBoxTriggerPrefectLine(BoxBase* box) {
  if (box->isTriggerPerfect) return;
  // Two boxes in a row unhit by the time the second reaches the line mute
  // the vocals until the next hit. The chain is checked both ways: a box
  // that left the screen may have been reused for a later note.
  const BoxBase* previous = box->previousBox.get();
  const bool previousUnhit = previous && previous->nextBox.get() == box && !previous->isTouched;
  if (!box->isTouched && previousUnhit && musicController && musicController->musicPlayer)
    musicController->musicPlayer->SetVolume(true, 0);
  CheckFocusCharacterChange(box);
  box->OnTriggerPerfect();
  if (box->boxBaseData && box->boxBaseData->bpm >= 1 && musicController)
    musicController->ChangeBPM(box->boxBaseData->bpm);
}

void GameController::HandleLongTouch(BoxBase* box, int /*touchIndex*/, engine::Vec3 /*point*/) {
  if (!box || !box->canTouchLong) return;
  const float by = box->transform()->position().y;
  // How far the head of the box has travelled past the hit line.
  const float held = box->isNoteDownToUp ? by - WorldY(GetPerfectArea(true)) : WorldY(GetPerfectArea(false)) - by;
  box->longTouchedBox(held);
}

void GameController::HandleTouchEnd(BoxBase* box, int /*touchIndex*/) {
  if (!box) return;
  box->touchEnd();
  touchedBoxObject = engine::Ref<engine::GameObject>();
  if (auto held = std::find(touchList.begin(), touchList.end(), engine::Ref<BoxBase>(box)); held != touchList.end())
    touchList.erase(held);
}

const nlohmann::json& GameController::NoteHookData(const BoxBase& box) {
  return NoteHookData(box.animIndex, box.noteTag, !box.isOpponent);
}

const nlohmann::json& GameController::NoteHookData(int noteId, const std::string& noteTag, bool mustHitSection) {
  if (!noteHookData) noteHookData = std::make_shared<nlohmann::json>(Kovra::EventHandler::NoteData(0, {}, false));
  nlohmann::json& data = *noteHookData;
  data["note_id"] = noteId;
  data["note_tag"].get_ref<std::string&>() = noteTag;
  data["mustHitSection"] = mustHitSection;
  return data;
}

const std::vector<engine::Ref<Character>>& GameController::NoteSingers(const BoxBase& box) {
  noteSingers.clear();
  if (mapData && box.boxBaseData) mapData->GetPlayers(*box.boxBaseData, noteSingers);
  std::erase_if(noteSingers, [](const engine::Ref<Character>& singer) { return !singer; });
  return noteSingers;
}
