/*
 * Keeps one side's running totals in a two-player match. The constructor fixes the shares worked
 * out from the note counts, and after that Hit and Miss change the counters, the combo and the
 * score. The percentages and rating points are computed from the counters on each call, so they
 * also follow values written through the setters.
 */
#include "modes/two-player/BattlePlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/GameConstants.h"
#include "gameplay/GameController.h"
#include "util/GuidUtil.h"
#include "util/TextUtil.h"

namespace {

float PoolShare(int count) {
  return count > 0 ? static_cast<float>(GameConstants::BATTLE_POINTS) / static_cast<float>(count) : 0.0f;
}

// The cast avoids integer division, and the clamp absorbs a negative count: 45 of 60 gives 75,
// while -3 of 60 gives 0.
float Percent(int part, int whole) {
  if (whole <= 0) return 0;
  return std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f) * 100.0f;
}

}  // namespace

BattlePlayer::BattlePlayer(std::string name, std::string tag, int totalNotes, int noteCount,
                           std::shared_ptr<engine::Sprite> avatar, float scoreMultiplier)
    : id_(GuidUtil::NewGuid()),
      name_(std::move(name)),
      tag_(std::move(tag)),
      avatar_(std::move(avatar)),
      totalNotes_(totalNotes),
      noteCount_(noteCount),
      noteScore_(PoolShare(totalNotes)),
      pointWeight_(PoolShare(noteCount) * 0.25f),
      scoreMultiplier_(UsableMultiplier(scoreMultiplier)) {}

float BattlePlayer::UsableMultiplier(float ratio) { return std::isfinite(ratio) ? ratio : 1.0f; }

int BattlePlayer::RatingPoints() const {
  return perfectCount_ * GameController::SCORE_TOUCHED_PERFECT + goodCount_ * GameController::SCORE_TOUCHED_GOOD +
         coolCount_ * GameController::SCORE_TOUCHED_COOL;
}

float BattlePlayer::HitPercent() const { return totalNotes_ > 0 ? Percent(hitCount_, totalNotes_) : 0.0f; }

// Measured against the notes and not the note units, although a side without units gives 0 as
// well.
float BattlePlayer::PerfectPercent() const { return totalNotes_ > 0 ? Percent(perfectCount_, noteCount_) : 0.0f; }

void BattlePlayer::Hit(int amount, HitRating rating) {
  hitCount_ += amount;
  // Raised before the points are worked out, so a PERFECT already counts itself in its bonus.
  combo_ += 1;
  // The multiplier applies to the bonus too. At 0.5, a PERFECT at combo 2 is worth 5 * 0.5 = 2.5,
  // rounded to 2; at combo 4 it is 3.5, rounded to 4.
  int points = 0;
  switch (rating) {
    case HitRating::PERFECT:
      ++perfectCount_;
      points = GameController::SCORE_TOUCHED_PERFECT + std::clamp(combo_, 0, GameConstants::BATTLE_COMBO_BONUS_MAX);
      break;
    case HitRating::GOOD:
      ++goodCount_;
      points = GameController::SCORE_TOUCHED_GOOD;
      break;
    case HitRating::COOL:
      ++coolCount_;
      points = GameController::SCORE_TOUCHED_COOL;
      break;
    // Scores like COOL but is counted apart, so BAD hits raise the score without raising
    // RatingPoints.
    case HitRating::BAD:
      ++badCount_;
      points = GameController::SCORE_TOUCHED_COOL;
      break;
  }
  // nearbyint rounds in the default mode, to nearest with halves to even.
  score_ += static_cast<int>(std::nearbyint(static_cast<double>(scoreMultiplier_) * points));
}

void BattlePlayer::Miss() {
  ++missCount_;
  --hitCount_;
  combo_ = 0;
}

std::string BattlePlayer::ToString() const {
  return "miss: " + std::to_string(missCount_) + ", hit: " + std::to_string(hitCount_) +
         ", perfect: " + std::to_string(perfectCount_) + ", total notes: " + std::to_string(totalNotes_) +
         ", note score: " + TextUtil::ShortestText(noteScore_);
}
