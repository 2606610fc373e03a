#pragma once
// ChallengeController: the road-map screen "Challenge". Show activates the
// screen and builds the map: every earlier item goes, `start` becomes
// playable, and LayoutChallenges walks the links: each challenge's got-over
// state opens its next challenges (CanPlay); a chain puts each item under
// the one before (style Alone), a fork puts a fork holder under the item
// and one branch item per next challenge in it (Left, Center..., Right),
// each branch continuing under its own item. The templates' layout groups
// place everything; the screen computes no positions. A link back onto the
// current path is skipped with kCycleError. Each build logs
// "Challenge road map: N challenges, P playable, G got over" over the
// distinct challenges reached from `start`.
//
// Opening a row stores the scroll value in VerticalMapScrollValue; on the
// first frame of the screen, once a challenge has been started in this run,
// the scroll position tweens to it over kScrollSeconds. Back (Hide) goes to
// mode select.
#include <memory>
#include <string>
#include <vector>

#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "modes/challenge/ChallengeItemController.h"
#include "modes/challenge/ChallengeRoadMap.h"

class ChallengeAchievementDetail;

class ChallengeController : public SceneController {
  ENGINE_COMPONENT(ChallengeController)

 public:
  static constexpr float kScrollSeconds = 1.0f;

  std::shared_ptr<ChallengeRoadMap> challengeRoadMap;
  engine::Ref<engine::Transform> rootContainer;
  engine::Ref<engine::GameObject> singleChallengeTemplate;
  engine::Ref<engine::GameObject> forkChallengeTemplate;
  engine::Ref<ChallengeAchievementDetail> challengeAchievementDetail;
  engine::Ref<engine::ScrollRect> scrollContainer;
  bool scrollRestored = false;

  void Start() override;
  void Update() override;
  void Show();
  void Hide();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void BuildRoadMap();
  void LayoutChallenges(engine::Transform* parent, const std::vector<std::shared_ptr<BaseChallenge>>& challenges,
                        std::vector<const BaseChallenge*>& path);
  engine::Transform* CreateChallengeItem(engine::Transform* parent, const std::shared_ptr<BaseChallenge>& challenge,
                                         const ChallengeItemStyle& style);
  void RememberScrollPosition();
  void RestoreScrollPosition();
  void LogCounts() const;
  // Whether `next` may be laid out under the last of `path`.
  static bool Acyclic(const std::vector<const BaseChallenge*>& path, const BaseChallenge& next);

  // What the shown items' taps reach this screen through.
  std::vector<engine::Subscription> itemTaps_;
};
