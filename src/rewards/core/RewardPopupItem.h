#pragma once
// RewardPopupItem: one unlocked item waiting to be shown by the reward
// popup: a character or note theme as its icon, a song background or a
// song's custom music as a line of text. `rewardType` is the type of the
// reward that granted it and decides which of the two is shown.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "rewards/core/RewardType.h"

struct RewardPopupItem {
  RewardType rewardType = RewardType::UNLOCK_SONG_FREE_PLAY;
  std::shared_ptr<engine::Sprite> icon;
  bool flag = false;
  std::optional<std::string> message;

  bool IsText() const {
    return rewardType == RewardType::UNLOCK_BACKGROUND || rewardType == RewardType::UNLOCK_MUSIC_SONG;
  }
};
