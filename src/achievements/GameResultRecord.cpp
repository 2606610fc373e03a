#include "achievements/GameResultRecord.h"

#include "util/TextUtil.h"

std::string GameResultRecord::ToString() const {
  return "mode " + ::ToString(GetGameMode()) + " song " + songId + " difficulty " +
         std::string(::ToString(difficulty)) + " week " + std::to_string(week) + " score " + std::to_string(score) +
         " perfect " + std::to_string(perfectCount) + " good " + std::to_string(goodCount) + " cool " +
         std::to_string(coolCount) + " miss " + std::to_string(missCount) + " accuracy " +
         TextUtil::ShortestText(accuracy) + " rating " + std::to_string(rating) + " win " + (isWin ? "1" : "0");
}
