#pragma once
// TwoJiverHealthBar: the one bar of a two-player match. Instead of a health
// it shows each side's share of the two scores (the fill is the second
// side's share, the icon slider the first side's), both scores and both
// score multipliers. The battle controller sets the multipliers once the
// match is made and redraws the bar from the match after every hit or miss.
//
// The health operations of the base do nothing here: the base's reset,
// set-health and copy (which end in UpdateBar) leave the display alone,
// and its die event is never raised, so the bar can never end a game.
//
// UpdateBar(match): x = s1 / (s1 + s2), or 0.5 before any point; the fill
// tweens to 1 - x and the slider to x over kRedrawSeconds. Then, with the
// running game's stage and both icon images: at x <= 0.25 the first icon
// shows the stage's own character's losing face and the second the
// opponent's normal one, at x >= 0.75 the reverse, else both normal faces;
// both icons are fitted to their sprites and the scores written. Without
// the stage or an icon the icons and score texts keep what they show.
//
// Before its first frame it writes both scores as 0 and, when the first
// player sits at the bottom (LevelController::isSelectPlayer1), turns the
// bar over about its horizontal axis (x = 180) and each text 180 degrees
// about its own vertical axis.
#include "engine/ui/Text.h"
#include "hud/HealthBar.h"

class TwoPlayerMatch;

class TwoJiverHealthBar : public HealthBar {
  ENGINE_COMPONENT(TwoJiverHealthBar)

 public:
  TwoJiverHealthBar() = default;
  // A bar made in place of a built plain bar keeps its parts.
  explicit TwoJiverHealthBar(const HealthBar& built) : HealthBar(built) {}

  engine::Ref<engine::Text> txtOpponentHealth;
  engine::Ref<engine::Text> txtPlayerHealth;
  engine::Ref<engine::Text> txtOpponentScoreRatio;
  engine::Ref<engine::Text> txtPlayerScoreRatio;

  void Start() override;

  void Decrease(float amount) override;
  void UpdateBar() override;
  void Increase(int count) override;
  void Decrease(float amount, int floor) override;

  void UpdateBar(const TwoPlayerMatch& match);
  void UpdateHealthText(int first, int second);
  // "Score x<first>" and "Score x<second>", each in its shortest form.
  void UpdateScoreRatioText(float first, float second);

  void RemapReferences(const engine::CloneMap& map) override;
};
