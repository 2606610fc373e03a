#include "chart/ChartStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/GameConstants.h"
#include "chart/BoxBaseData.h"
#include "chart/ChartGameHooks.h"

namespace {

constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

// The segments a note's drawn box holds: one for a short box, else its
// length in note sizes, rounded up. A chart may hold any finite length, so
// the count is capped to stay an int.
int64_t Segments(const BoxBaseData& note, float speed) {
  const float noteSize = GameConstants::DBSIZE;
  const float size = std::max(note.length * speed, noteSize);
  if (size < BoxBaseData::kLongBoxSize) return 1;
  return static_cast<int64_t>(std::min(std::ceil(double(size / noteSize)), double(kMaxCount)));
}

int32_t Capped(int64_t count) { return static_cast<int32_t>(std::min(count, kMaxCount)); }

// Two decimals, halves away from zero (std::round); NaN stays NaN.
float RoundToHundredths(double value) { return static_cast<float>(std::round(value * 100.0) / 100.0); }

}  // namespace

ChartStats::ChartStats(engine::Ref<LevelData> chart) : levelData(std::move(chart)) {
  int64_t player = 0;
  int64_t opponent = 0;
  if (levelData) {
    const float speed = ChartGameHooks::ScrollSpeedOr(GameConstants::DBSPEED);
    for (const auto& note : levelData->boxes) {
      if (!note) continue;
      const int64_t segments = Segments(*note, speed);
      if (note->mustHitSection) {
        player += segments;
        ++playerNotes;
      } else {
        opponent += segments;
        ++opponentNotes;
      }
      ++totalNotes;
    }
  }
  playerSegments = Capped(player);
  opponentSegments = Capped(opponent);
  totalSegments = Capped(player + opponent);
  // 0 × 2 / 0 is not a number; spelled out so that no division by zero runs.
  const double ratio = player + opponent == 0 ? std::numeric_limits<double>::quiet_NaN()
                                              : double(opponent) * 2.0 / double(player + opponent);
  playerScoreRatio = RoundToHundredths(ratio);
  opponentScoreRatio = RoundToHundredths(2.0 - playerScoreRatio);
}
