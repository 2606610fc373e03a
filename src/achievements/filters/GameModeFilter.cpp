/*
 * Judges the mode of a finished game and puts the mode's name into texts, with one helper giving
 * the description and the keyword the same green wording.
 */
#include "achievements/filters/GameModeFilter.h"

#include "achievements/GameResultActivity.h"
#include "achievements/filters/FilterTextColors.h"
#include "util/GameExtensions.h"
#include "util/TextUtil.h"

namespace {
std::string GreenModeText(::GameMode mode) {
  return std::string("<color=") + FilterTextColors::Green + ">" + GameExtensions::GetEnumDescription(mode) + "</color>";
}
}  // namespace

bool GameModeFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  const auto* result = dynamic_cast<const GameResultActivity*>(gameEvent.get());
  // Must come before the inversion: with playedInMode false, an unrelated event would otherwise
  // pass as a game in another mode.
  if (!result) return false;
  const bool inMode = result->MatchRecorder().GetGameMode() == gameMode;
  return playedInMode ? inMode : !inMode;
}

std::string GameModeFilter::Description() { return "Finish song in " + GreenModeText(gameMode) + " mode"; }

std::string GameModeFilter::ReplaceKeywords(const std::string& text) {
  return TextUtil::ReplaceAll(text, "~mode~", GreenModeText(gameMode));
}
