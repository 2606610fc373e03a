#pragma once
// GameModeFilter: a game mode the achievement is about (`gameMode`), and
// whether the game must be played in it. Gives "~mode~" its coloured name.
// Its matching rule comes with its own item; until then it matches nothing.
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IKeywordFilter.h"
#include "app/GameMode.h"

class GameModeFilter : public BaseAchievementFilter, public IKeywordFilter {
 public:
  bool Match(const std::shared_ptr<IGameEvent>&) override { return false; }
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  // Its text comes with its rule.
  std::string Description() override { return {}; }
  std::string ReplaceKeywords(const std::string& text) override;

  GameMode gameMode = GameMode::FreePlay;
  bool playedInMode = false;
};
