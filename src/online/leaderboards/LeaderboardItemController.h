#pragma once
// LeaderboardItemController: one row of the leaderboard screen: the rank,
// the player's name (for this device's entry, the name stored now), the
// score with group separators, and a green background on this device's row
// (white on the others). All three are plain text: a name's tags show as
// typed, never styling or sizing the row.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/LeaderboardPlayer.h"

class LeaderboardItemController : public engine::Component {
  ENGINE_COMPONENT(LeaderboardItemController)

 public:
  static constexpr engine::Color kOwnRow{0, 1, 0, 1};
  static constexpr engine::Color kOtherRow{1, 1, 1, 1};

  engine::Ref<engine::Text> txtPlayerName;
  engine::Ref<engine::Text> txtOrder;
  engine::Ref<engine::Text> textPlayerScore;
  engine::Ref<engine::Image> background;

  void Show(const LeaderboardPlayer& player, int rank);

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(txtPlayerName);
    map.Remap(txtOrder);
    map.Remap(textPlayerScore);
    map.Remap(background);
  }
};
