// GameController: score, combo, the rating counters and the percents the
// HUD and the results show.
//
// The percents are computed in single precision and truncated toward zero
// after scaling, as the stored results and the result screens have them:
// 90 PERFECT and 10 GOOD of 100 give 97.5, not a rounded neighbour.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/LevelController.h"
#include "gameplay/GameController.h"
#include "hud/GameUI.h"
#include "hud/TextScoreBonusEffect.h"
#include "rewards/lucky/LuckyItemManager.h"

namespace {

// trunc(share x 10000) / 100: a share as a percent with two decimals.
float TruncatedPercent(float share) { return std::trunc(share * 10000.0f) / 100.0f; }

}  // namespace

int GameController::GetScoreTouchedBonus(HitRating rating) const {
  switch (rating) {
    case HitRating::PERFECT: return combo + SCORE_TOUCHED_PERFECT - 1;
    case HitRating::GOOD: return SCORE_TOUCHED_GOOD;
    case HitRating::COOL: return SCORE_TOUCHED_COOL;
    default: return 0;
  }
}

void GameController::AddScore(int points) {
  if (LuckyItemManager* lucky = LuckyItemManager::ins.get())
    points = static_cast<int>(std::trunc(lucky->GetScoreBoost() * static_cast<float>(points)));
  updateScore(score + points);
}

void GameController::updateScore(int newScore) {
  // Bot play keeps every count but never a score: nothing it does is stored.
  if (LevelController::ins && LevelController::ins->isBotPlay) return;
  score = newScore;
  resultRecord->SetScore(newScore);
  if (gameUI) gameUI->UpdateScoreInfo();
}

void GameController::PlayBoxTouchedEffectTextByState(HitRating rating) {
  CountRating(rating);
  ShowRatingPopup(rating, std::string());
}

void GameController::CountRating(HitRating rating) {
  switch (rating) {
    case HitRating::PERFECT: ++perfectCount; break;
    case HitRating::GOOD: ++goodCount; break;
    case HitRating::COOL: ++coolCount; break;
    case HitRating::BAD: ++badCount; break;
  }
  ++combo;
}

void GameController::ShowRatingPopup(HitRating rating, const std::string& offsetText) {
  TextScoreBonusEffect* popup = TakeRatingEffect();
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, combo);
  ratingComboText.assign(digits, written.ptr);
  ++ratingSortOrder;
  if (popup) popup->PlayEffectByState(rating, ratingComboText, offsetText, ratingSortOrder);
}

float GameController::AccuracyOf(const RatingCounts& counts) {
  const int total = counts.perfect + counts.good + counts.cool + counts.bad + counts.miss;
  if (total == 0) return 100;
  const float weighted = static_cast<float>(counts.perfect) + 0.75f * static_cast<float>(counts.good) +
                         0.5f * static_cast<float>(counts.cool) + 0.25f * static_cast<float>(counts.bad);
  return TruncatedPercent(weighted / static_cast<float>(total));
}

float GameController::PerfectPercentOf(int perfect, int passedBoxes) {
  if (passedBoxes == 0) return 0;
  return TruncatedPercent(static_cast<float>(perfect) / static_cast<float>(passedBoxes));
}

int GameController::TopPercentOf(float accuracy, float perfectPercent) {
  const float top = 200.0f - 2.0f * accuracy - perfectPercent * 0.5f;
  return std::clamp(static_cast<int>(std::trunc(top)), 1, 99);
}

float GameController::GetAccuracy() const {
  return AccuracyOf({perfectCount, goodCount, coolCount, badCount, missCount});
}

float GameController::GetPerfectPercent() const { return PerfectPercentOf(perfectCount, passedPlayerBoxCount); }

int GameController::GetTopPercent() const { return TopPercentOf(GetAccuracy(), GetPerfectPercent()); }

int GameController::GetScoreBonusBySpeed() const {
  return static_cast<int>(std::floor(std::max(0.0f, boxSpeed - baseBoxSpeed)));
}

int GameController::GetScoreBonusByGameSpeed() const { return static_cast<int>(std::trunc((gameSpeed - 1) * 10)); }
