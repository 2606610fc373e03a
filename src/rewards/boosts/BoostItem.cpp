/*
 * Runs a boost button from its first start to the ad's answer. Start checks availability, fills in
 * the texts and connects the click; OnBtnClick asks for the ad, and its outcome reaches OnActive
 * or HideInUse before onAnswered runs. The boost's state lives in the static flags of
 * GameplayModifiers, not in the button, so buttons of the same type share it. gInUse is only a
 * picture of that flag, refreshed at Start and after each answer.
 */
#include "rewards/boosts/BoostItem.h"

#include <charconv>
#include <string>

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "gameplay/GameplayModifiers.h"

namespace {

// "x" and the factor in its shortest form, whatever the device's number format.
std::string FactorText(float factor) {
  char digits[32];
  // to_chars ignores the locale and writes no terminating zero, so the string is built from the
  // range up to result.ptr: 0.8f gives "x0.8" and 2 gives "x2".
  const auto result = std::to_chars(digits, digits + sizeof digits, factor);
  return "x" + std::string(digits, result.ptr);
}

}  // namespace

bool* BoostItem::FlagOf(BoostType type) {
  switch (type) {
    case BoostType::Health: return &GameplayModifiers::isHealthBoost;
    case BoostType::SpeedDown: return &GameplayModifiers::isSpeedDown;
    case BoostType::SpeedUp: return &GameplayModifiers::isSpeedUp;
    case BoostType::GhostTap: return &GameplayModifiers::isGhostTap;
    case BoostType::LuckyStar: return &GameplayModifiers::isLuckyStarBoost;
  }
  // Reached only by a number outside the enum, such as 5 cast to BoostType; callers test for null
  // before using the flag.
  return nullptr;
}

// Only LuckyStar and GhostTap depend on the level. Without a LevelController those two count as
// unavailable, while the other three are still offered.
bool BoostItem::IsAvailable() const {
  const LevelController* level = LevelController::ins.get();
  if (boostType == BoostType::LuckyStar) return level && level->HasLuckyStarBoostItem();
  if (boostType == BoostType::GhostTap) return level && level->HasGhostTappingItem();
  return true;
}

void BoostItem::Start() {
  if (!IsAvailable()) {
    gameObject()->SetActive(false);
    // Leaving here also skips the click listener, so an unavailable boost cannot be started
    // through its button.
    return;
  }
  if (engine::Text* text = txtInfo.get()) {
    switch (boostType) {
      case BoostType::Health: text->text = FactorText(GameConstants::BOOST_HEALTH_FACTOR); break;
      case BoostType::SpeedDown: text->text = FactorText(GameConstants::BOOST_SPEED); break;
      case BoostType::SpeedUp: text->text = FactorText(GameConstants::BOOST_SPEED_FACTOR); break;
      // GhostTap and LuckyStar have no factor; a label given to them keeps its text.
      default: break;
    }
  }
  if (const bool* flag = FlagOf(boostType)) ShowInUse(*flag);
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    // The listener holds a Ref instead of `this`, so a click after the item is destroyed does
    // nothing.
    engine::Ref<BoostItem> self(this);
    button->onClick.AddListener([self] {
      if (BoostItem* item = self.get()) item->OnBtnClick();
    });
  }
}

void BoostItem::OnBtnClick() {
  engine::Ref<BoostItem> self(this);
  // Shared by all outcomes. The ad can end after the button is destroyed, and then nothing runs,
  // onAnswered included. Otherwise the flag and the mark are settled first, so a listener of
  // onAnswered already sees the result.
  auto answered = [self](bool watched) {
    BoostItem* item = self.get();
    if (!item) return;
    if (watched) {
      item->OnActive();
    } else {
      item->HideInUse();
    }
    item->onAnswered.Invoke();
  };
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) {
    // Without an ads manager the click counts as unwatched and is answered at once, inside this
    // call, so a waiting holder is not left hanging.
    answered(false);
    return;
  }
  ads->ShowRewardedAd([answered] { answered(true); }, [answered] { answered(false); }, [answered] { answered(false); },
                      true);
}

void BoostItem::OnActive() {
  ShowInUse(true);
  if (bool* flag = FlagOf(boostType)) *flag = true;
  // Stays empty without a level or a current song; a Health boost then logs "BoostItem:Health:".
  std::string songId;
  if (const LevelController* level = LevelController::ins.get())
    if (const auto song = level->GetCurrentSong()) songId = song->id;
  engine::Analytics::Get().AddDesignEvent("BoostItem:" + std::string(BoostTypeName(boostType)) + ":" + songId);
}

void BoostItem::HideInUse() { ShowInUse(false); }

void BoostItem::ShowInUse(bool on) {
  if (engine::GameObject* mark = gInUse.get()) mark->SetActive(on);
}

// Points a cloned button at the clone's own mark, label and listeners instead of those of the
// object it was copied from.
void BoostItem::RemapReferences(const engine::CloneMap& map) {
  map.Remap(gInUse);
  map.Remap(txtInfo);
  onAnswered.RemapReferences(map);
}
