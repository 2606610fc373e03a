#pragma once
// WeekInfo: one entry of the play state's week table, filled from the first
// song of its week: number, id, the singer as its title and the opponent's
// icon. Nothing fills or reads iconMyPlayer yet.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

struct WeekInfo {
  int32_t week = 0;
  std::string weekId;
  std::string weekName;
  std::shared_ptr<engine::Sprite> iconMyPlayer;
  std::shared_ptr<engine::Sprite> iconOP;
};
