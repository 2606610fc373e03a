#pragma once
// ChallengeItemController: one challenge on the road map. Show fills it
// once: the fork-bar halves by style (hidden is alpha 0.0001, colour kept),
// the lock while the challenge is Locked, the bottom connector while it has
// a next challenge, and one row per challenge achievement at sibling
// position i + 1 of the container (its first child stays ahead of them).
// A tapped row first raises OnChallengeItemClickedEvent (the road map
// remembers its scroll there), then opens the detail screen for the row's
// achievement. The item follows no later change; the map rebuilds it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "modes/challenge/BaseChallenge.h"

class ChallengeAchievementDetail;

using ChallengeItemClickedHandler = std::function<void()>;

class ChallengeItemController : public engine::Component {
  ENGINE_COMPONENT(ChallengeItemController)

 public:
  class ChallengeItemStyle {
   public:
    static ChallengeItemStyle Alone() { return ChallengeItemStyle("alone"); }
    static ChallengeItemStyle Left() { return ChallengeItemStyle("left"); }
    static ChallengeItemStyle Center() { return ChallengeItemStyle("center"); }
    static ChallengeItemStyle Right() { return ChallengeItemStyle("right"); }

    explicit ChallengeItemStyle(std::string value) : value_(std::move(value)) {}
    const std::string& Value() const { return value_; }
    bool Equals(const ChallengeItemStyle* other) const { return other && other->value_ == value_; }
    bool operator==(const ChallengeItemStyle& other) const { return Equals(&other); }

   private:
    std::string value_;
  };

  static constexpr float kHiddenAlpha = 0.0001f;

  engine::Ref<engine::Image> left;
  engine::Ref<engine::Image> right;
  engine::Ref<engine::GameObject> bottom;
  engine::Ref<engine::Transform> challengeAchievementContainer;
  engine::Ref<engine::GameObject> challengeAchievementTemplate;
  engine::Ref<engine::GameObject> lockObject;

  std::shared_ptr<BaseChallenge> currentChallenge;
  engine::Ref<ChallengeAchievementDetail> detailScreen;

  void Show(std::shared_ptr<BaseChallenge> challenge, const ChallengeItemStyle& style,
            ChallengeAchievementDetail* detail);
  // Raises OnChallengeItemClickedEvent; opens nothing.
  void OnChallengeItemClickedCallback();

  // The handler stays for as long as the returned handle is kept.
  [[nodiscard]] engine::Subscription AddOnChallengeItemClickedEvent(ChallengeItemClickedHandler handler);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowChallengeAchievements(const std::vector<std::shared_ptr<ChallengeAchievement>>& achievements,
                                 const std::string& challengeId);
  void OnPlayingChallengeAchievement(const std::shared_ptr<ChallengeAchievement>& achievement);
  void RaiseClicked();

  engine::Event<> clicked_;
  // What the shown rows' taps reach this item through.
  std::vector<engine::Subscription> rowTaps_;
};

using ChallengeItemStyle = ChallengeItemController::ChallengeItemStyle;
