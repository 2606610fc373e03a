// GameController: the points of one note (the score table's rating bonus)
// and their addition to the score.
#include "gameplay/GameController.h"

int GameController::GetScoreTouchedBonus(HitRating rating) {
  switch (rating) {
    case HitRating::PERFECT: return combo + SCORE_TOUCHED_PERFECT - 1;
    case HitRating::GOOD: return SCORE_TOUCHED_GOOD;
    case HitRating::COOL: return SCORE_TOUCHED_COOL;
    case HitRating::BAD: return 0;
  }
  return 0;
}

void GameController::AddScore(int points) { updateScore(score + points); }
