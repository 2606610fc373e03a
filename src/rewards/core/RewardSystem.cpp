/*
 * Turns rewards into stored unlocks and a queue of popup entries. A handler clears the queue,
 * ApplyReward sends each reward by type to one of four grant methods, and these pick items through
 * Choose and pass each to Unlock, which stores it and queues its entry. Only then does the first
 * entry show; after that, RewardReceivedPopup::Hide pulls the rest one by one. The grant methods
 * differ in their source, their key prefix and their filters, while the choice itself is shared.
 */
#include "rewards/core/RewardSystem.h"

#include <functional>
#include <string>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/SongData.h"
#include "cosmetics/ListNoteResourceCollection.h"
#include "cosmetics/SelectedCharacterResource.h"
#include "engine/log/Log.h"
#include "rewards/core/OwedRewardGrants.h"
#include "save/PlayerDataPrefs.h"
#include "util/DebugLog.h"
#include "util/RandomUtil.h"

namespace {

// Matched anywhere in the id, not just at its start. Such items stay out of the filtered choices
// for characters, notes and backgrounds, yet a reward can still name one.
constexpr const char* kDefaultMark = "default-";

bool IsDefault(const std::string& id) { return id.find(kDefaultMark) != std::string::npos; }

// The items a reward grants from `source`: the first one `named` accepts
// when the reward names an item (whatever `num` says), else up to `num`
// random items among those `filter` accepts; an empty name means a random
// grant, which takes `randomFilter` instead of `fallbackFilter`.
template <class Item>
std::vector<Item> Choose(const IReward& reward, const std::vector<Item>& source,
                         const std::function<bool(const Item&)>& randomFilter,
                         const std::function<bool(const Item&)>& fallbackFilter,
                         const std::function<bool(const Item&, const std::string&)>& named) {
  // Three cases: unset takes the fallback filter, an empty name the random filter, and any other
  // name is looked up first. A named item is returned even if it is already unlocked, and alone
  // even when Num() is 3.
  const std::optional<std::string>& special = reward.SpecialRewardId();
  const bool random = special.has_value() && special->empty();
  if (!random) {
    const std::string name = special.value_or(std::string());
    if (special)
      for (const Item& item : source)
        if (named(item, name)) return {item};
  }
  // A name that matched nothing also arrives here and takes the fallback filter, so the reward can
  // still grant up to Num() other items.
  const auto& filter = random ? randomFilter : fallbackFilter;
  std::vector<Item> candidates;
  for (const Item& item : source)
    if (filter(item)) candidates.push_back(item);
  return RandomUtil::TakeRandom(candidates, reward.Num());
}

}  // namespace

// The last system to awake takes this slot, and RewardReceivedPopup::Hide reads it to ask for the
// next entry.
void RewardSystem::Awake() { ins = engine::Ref<RewardSystem>(this); }

void RewardSystem::Start() { OwedRewardGrants::GrantAtFirstStart(*this); }

void RewardSystem::HandleReceivedRewards(const RewardList& rewards) {
  // Kept before anything is applied and with its null entries, which the loop below skips but the
  // logged count includes. HandleReceivedReward leaves this list untouched.
  lastReceived_ = rewards;
  engine::Log::Info("RewardSystem: received " + std::to_string(rewards.size()) + " rewards");
  // Entries of an earlier grant that were not shown yet are dropped here; their unlocks are
  // already stored, so only the announcement is lost.
  pendingPopups.clear();
  for (const auto& reward : rewards)
    if (reward) ApplyReward(*reward);
  ShowRewardReceivedPopup();
}

void RewardSystem::HandleReceivedReward(const std::shared_ptr<const IReward>& reward) {
  pendingPopups.clear();
  if (reward) ApplyReward(*reward);
  ShowRewardReceivedPopup();
}

void RewardSystem::ShowRewardReceivedPopup() {
  if (pendingPopups.empty()) return;
  // The entry leaves the queue before it is shown, so each call uses up one. With A and B queued,
  // the first call shows A, closing A shows B, and closing B finds the queue empty and leaves the
  // popup closed.
  RewardPopupItem item = std::move(pendingPopups.front());
  pendingPopups.erase(pendingPopups.begin());
  RewardReceivedPopup* popup = rewardReceivedPopup.get();
  // Without a popup the entry taken above is discarded; the unlock behind it stays.
  if (!popup) return;
  if (item.IsText()) popup->ShowRewardPopup(item.message.value_or(std::string()));
  else popup->ShowRewardPopup(item.icon);
}

void RewardSystem::ApplyReward(const IReward& reward) {
  switch (reward.RewardType()) {
    case RewardType::UNLOCK_CHARACTER_BF:
    case RewardType::UNLOCK_CHARACTER_GF:
    case RewardType::UNLOCK_CHARACTER_OP:
      HandleReceivedRewardUnlockCharacter(reward);
      return;
    case RewardType::UNLOCK_NOTE:
      HandleReceivedRewardUnlockNote(reward);
      return;
    case RewardType::UNLOCK_BACKGROUND:
    case RewardType::UNLOCK_MUSIC_SONG: {
      // The route can override the reward's own type: with CUSTOM_MAP_ENABLE a music reward
      // unlocks a background, and with CUSTOM_SONG_ENABLE a background reward unlocks music. The
      // popup entry keeps the reward's type, and IsText accepts both, so the message shows either
      // way. A route outside the three constants grants nothing.
      const int32_t route = GameConstants::CUSTOM_MAP_OR_SONG_ENABLE;
      const bool background = reward.RewardType() == RewardType::UNLOCK_BACKGROUND;
      if (route == GameConstants::CUSTOM_MAP_AND_SONG_ENABLE) {
        if (background) HandleReceivedRewardUnlockBackground(reward);
        else HandleReceivedRewardUnlockMusicSong(reward);
      } else if (route == GameConstants::CUSTOM_MAP_ENABLE) {
        HandleReceivedRewardUnlockBackground(reward);
      } else if (route == GameConstants::CUSTOM_SONG_ENABLE) {
        HandleReceivedRewardUnlockMusicSong(reward);
      }
      return;
    }
    default:
      return;  // song unlocks and unknown values grant nothing
  }
}

// The unlock is stored before its entry is queued, so it does not depend on the popup being shown
// or closed.
void RewardSystem::Unlock(const std::string& prefix, const std::string& id, RewardPopupItem item) {
  PlayerDataPrefs::SetCharacterUnlocked(prefix, id, 1);
  engine::Log::Info("Reward unlocked: " + prefix + kUnlockKeyPart + id);
  pendingPopups.push_back(std::move(item));
}

void RewardSystem::HandleReceivedRewardUnlockCharacter(const IReward& reward) {
  SelectedCharacterResource* selected = SelectedCharacterResource::Instance();
  if (!selected) return;
  std::shared_ptr<CharacterResourceCollection> collection;
  std::string prefix;
  // The prefix keeps the three collections apart in the save: the same id gives "UnlockCharacter"
  // + id for a hero and "GF-UnlockCharacter" + id for a companion. Changing one would orphan the
  // unlocks already saved under it.
  switch (reward.RewardType()) {
    case RewardType::UNLOCK_CHARACTER_BF: collection = selected->heroes; break;
    case RewardType::UNLOCK_CHARACTER_GF: collection = selected->companions; prefix = "GF-"; break;
    default: collection = selected->opponents; prefix = "OP-"; break;
  }
  if (!collection) return;
  using Item = std::shared_ptr<CharacterResource>;
  const CharacterResourceList list = collection->Resources();
  const std::vector<Item> source(list.begin(), list.end());
  // Random and fallback grants use this one filter, so for characters an unset name and an empty
  // one choose alike. It skips null entries before reading their id.
  const std::function<bool(const Item&)> filter = [&prefix](const Item& c) {
    return c && !PlayerDataPrefs::IsCharacterUnlocked(prefix, c->id) && c->canUnlockByAds && !IsDefault(c->id);
  };
  const auto chosen = Choose<Item>(reward, source, filter, filter,
                                   [](const Item& c, const std::string& name) { return c && c->id == name; });
  for (const Item& character : chosen) {
    DebugLog::Log("REWARD UNLOCK character :: " + prefix + " -- " + character->id);
    Unlock(prefix, character->id, RewardPopupItem{reward.RewardType(), character->Icon(), false, std::nullopt});
  }
}

void RewardSystem::HandleReceivedRewardUnlockNote(const IReward& reward) {
  const auto collection = ListNoteResourceCollection::Load();
  if (!collection) return;
  const std::string prefix = "NOTE-";
  using Item = NoteThemeDataResource;
  // The same conditions as for characters, but themes are held by value, so there is no null entry
  // to test.
  const std::function<bool(const Item&)> filter = [&prefix](const Item& n) {
    return !PlayerDataPrefs::IsCharacterUnlocked(prefix, n.id) && n.canUnlockByAds && !IsDefault(n.id);
  };
  const auto chosen = Choose<Item>(reward, collection->listNotesThemeData, filter, filter,
                                   [](const Item& n, const std::string& name) { return n.id == name; });
  for (const Item& theme : chosen) {
    DebugLog::Log("REWARD UNLOCK NOTE :: " + theme.id);
    Unlock(prefix, theme.id, RewardPopupItem{reward.RewardType(), theme.iconSprite, false, std::nullopt});
  }
}

namespace {

std::vector<std::shared_ptr<Song>> OfflineSongs() {
  // With no level controller or catalogue the list is empty, so Choose finds no candidate and the
  // reward grants nothing.
  const LevelController* level = LevelController::ins.get();
  if (!level || !level->songData) return {};
  return level->songData->listSongOffline();
}

}  // namespace

void RewardSystem::HandleReceivedRewardUnlockBackground(const IReward& reward) {
  const std::string prefix = "MAP-";
  using Item = std::shared_ptr<Song>;
  // Only songs marked isSelectBackground qualify, and the named lookup below asks for the mark
  // too; a named song without it falls back to this filter.
  const std::function<bool(const Item&)> filter = [&prefix](const Item& s) {
    return s && s->isSelectBackground && !PlayerDataPrefs::IsCharacterUnlocked(prefix, s->id) && !IsDefault(s->id);
  };
  const auto chosen = Choose<Item>(reward, OfflineSongs(), filter, filter, [](const Item& s, const std::string& name) {
    return s && s->isSelectBackground && s->id == name;
  });
  for (const Item& song : chosen) {
    DebugLog::Log("REWARD UNLOCK Background :: " + song->id);
    Unlock(prefix, song->id,
           RewardPopupItem{reward.RewardType(), nullptr, false,
                           "You are unlocked the background of song: " + song->songName});
  }
}

void RewardSystem::HandleReceivedRewardUnlockMusicSong(const IReward& reward) {
  const std::string prefix = "SONG-";
  using Item = std::shared_ptr<Song>;
  // This is the one grant whose two filters differ. A random grant may pick any song still locked,
  // while the fallback and the named lookup also need isSelectBackground. A song without that mark
  // can therefore only come from a reward with an empty name. Neither filter leaves out default
  // ids.
  const std::function<bool(const Item&)> random = [&prefix](const Item& s) {
    return s && !PlayerDataPrefs::IsCharacterUnlocked(prefix, s->id);
  };
  const std::function<bool(const Item&)> fallback = [&prefix](const Item& s) {
    return s && s->isSelectBackground && !PlayerDataPrefs::IsCharacterUnlocked(prefix, s->id);
  };
  const auto chosen = Choose<Item>(reward, OfflineSongs(), random, fallback, [](const Item& s, const std::string& name) {
    return s && s->isSelectBackground && s->id == name;
  });
  for (const Item& song : chosen) {
    DebugLog::Log("REWARD UNLOCK Music Song :: " + song->id);
    Unlock(prefix, song->id,
           RewardPopupItem{reward.RewardType(), nullptr, false,
                           "You are unlocked the custom music of song: " + song->songName});
  }
}
