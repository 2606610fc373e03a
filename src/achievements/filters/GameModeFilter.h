#pragma once
// GameModeFilter: met by a finished game played in `gameMode`, or with
// `playedInMode` false in any other mode; the mode is the record's own
// answer (a two-player record is always TwoJiver). Gives "~mode~" the
// mode's description text in green.
//
// `::GameMode` is spelled out in here because the GameMode accessor hides
// the enumeration's name inside the class.
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IKeywordFilter.h"
#include "app/GameMode.h"

class GameModeFilter : public BaseAchievementFilter, public IKeywordFilter {
 public:
  ::GameMode GameMode() const { return gameMode; }
  bool PlayedInMode() const { return playedInMode; }

  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  // The same sentence whether or not the game must be played in the mode.
  std::string Description() override;
  std::string ReplaceKeywords(const std::string& text) override;

  ::GameMode gameMode = ::GameMode::FreePlay;
  bool playedInMode = true;
};
