#pragma once
// RewardSystem: the one component that applies rewards. A list handed over
// is applied in order: each reward picks its items (one named item, or up
// to `num` random items still locked), stores each unlock under its prefix
// + "UnlockCharacter" + id through PlayerDataPrefs, and queues one popup
// entry per item; then the first entry shows in `rewardReceivedPopup`.
// Every unlock is stored before the next item is chosen, so a later random
// grant of a list never picks what an earlier one unlocked.
//
// Sources, by type: heroes, companions and opponents of
// SelectedCharacterResource (6 to 8), the built-in ListNoteResourceCollection
// (9), and the catalogue's offline songs for backgrounds and custom music
// (10 and 11, routed by GameConstants::CUSTOM_MAP_OR_SONG_ENABLE). Types 0
// to 5 grant nothing. A missing source skips its reward; the rest applies.
//
// Each list logs "RewardSystem: received N rewards", and each stored unlock
// "Reward unlocked: " + its key. `ins` is the instance created last; callers
// test it before handing anything over. The first reward system of a world
// to start grants the achievement rewards still owed from an earlier run
// (OwedRewardGrants).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/core/IReward.h"
#include "rewards/core/RewardPopupItem.h"
#include "rewards/core/RewardReceivedPopup.h"

class RewardSystem : public engine::Component {
  ENGINE_COMPONENT(RewardSystem)

 public:
  static inline engine::Ref<RewardSystem> ins;

  engine::Ref<RewardReceivedPopup> rewardReceivedPopup;
  std::vector<RewardPopupItem> pendingPopups;

  void Awake() override;
  void Start() override;
  void HandleReceivedRewards(const RewardList& rewards);
  void HandleReceivedReward(const std::shared_ptr<const IReward>& reward);
  // Shows the next queued entry, if any; the popup is left as it is otherwise.
  void ShowRewardReceivedPopup();

  // The list handed over last, as it was given (for the callers' checks).
  const RewardList& lastReceivedRewards() const { return lastReceived_; }

  void RemapReferences(const engine::CloneMap& map) override { map.Remap(rewardReceivedPopup); }

  static constexpr const char* kUnlockKeyPart = "UnlockCharacter";

 private:
  void ApplyReward(const IReward& reward);
  void HandleReceivedRewardUnlockCharacter(const IReward& reward);
  void HandleReceivedRewardUnlockNote(const IReward& reward);
  void HandleReceivedRewardUnlockBackground(const IReward& reward);
  void HandleReceivedRewardUnlockMusicSong(const IReward& reward);
  // The shared step of every grant: stores the unlock and queues its entry.
  void Unlock(const std::string& prefix, const std::string& id, RewardPopupItem item);

  RewardList lastReceived_;
};
