/*
 * Chooses which notes a touch may act on, and pauses play when a note has gone by unplayed.
 * Collect filters the pooled notes, sorts them and hands back a list that both controllers return
 * from getBoxTouched. PauseOnPassedNote reads the pools directly and needs no state of its own.
 */
#include "modes/charactertest/CharacterTestInput.h"

#include <algorithm>
#include <limits>

#include "gameplay/BoxCandidates.h"
#include "ui/GameObjectPool.h"

const std::vector<engine::Ref<BoxBase>>& CharacterTestInput::Collect(const GameController& game, bool isHold,
                                                                     bool isRelease, int touchIndex, Order order,
                                                                     HeldPools held) {
  candidates_.clear();
  int walk = 0;
  ForEachBoxCandidate(game, isHold, [&](BoxBase& box, bool, bool isDefaultLong) {
    if (isHold && held == HeldPools::DefaultLongPool && !isDefaultLong) return false;
    if (box.isOpponent || (box.touchIndex != -1 && box.touchIndex != touchIndex)) return false;
    const bool wanted =
        isDefaultLong ? !box.IsTouchEnd() && (!isRelease || box.isTouched) : box.isTouched == isRelease;
    if (!wanted) return false;
    // Both orders become one double key, so a single comparison serves either.
    const double key = order == Order::ByHeight ? double(box.transform()->localPosition().y) : double(box.boxID);
    candidates_.push_back({engine::Ref<BoxBase>(&box), key, walk++});
    return false;
  });
  // Keys 2, 1 and 1 met in walk order 0, 1, 2 come out as walk 1, 2, 0.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    return a.key != b.key ? a.key < b.key : a.walk < b.walk;
  });
  // The result is a member list that the next Collect overwrites, so a caller must copy the notes
  // it still needs.
  found_.clear();
  for (const Candidate& candidate : candidates_) found_.push_back(candidate.box);
  return found_;
}

void CharacterTestInput::PauseOnPassedNote(GameController& game, float margin) {
  using State = GameController::GameState;
  const State state = game.gameState();
  if (state == State::PREPARING || state == State::PAUSE || state == State::PAUSE_TUTORIAL) return;
  // GameController::IsBoxOverLine's test, with each line's height read once
  // per frame rather than once per note (NaN: no line, nothing crosses it).
  float lineY[2];
  bool lineRead[2] = {false, false};
  for (const GameObjectPool* pool : {game.boxSquarePool.get(), game.boxSquareLongPool.get()}) {
    if (!pool) continue;
    for (const auto& object : pool->inUseObjects) {
      BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
      if (!box || box->isTouched || box->isOpponent) continue;
      // Notes travelling up and down have separate lines, so each direction has its own cached
      // height.
      const int side = box->isNoteDownToUp ? 1 : 0;
      if (!lineRead[side]) {
        const engine::Transform* line = game.GetPerfectArea(box->isNoteDownToUp);
        lineY[side] = line ? line->position().y : std::numeric_limits<float>::quiet_NaN();
        lineRead[side] = true;
      }
      // Written as a negated <= so that a NaN height counts as not passed; a plain > would let it
      // through to the pause. With the line at 2 and a margin of 0.5, play pauses once a note is
      // at 1.5 or lower.
      if (!(box->transform()->position().y <= lineY[side] - margin)) continue;
      game.PauseTutorial();
      return;
    }
  }
}
