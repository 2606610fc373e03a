#pragma once
// ChallengeAchievementItemController: one row of a road-map item: the
// opponent icon of the achievement's song, the title, and how the
// achievement was got over for the row's challenge: not yet (icon white at
// alpha 0.3, no mark, whatever the by-ads mark says), by play (full white,
// `collectedIcon`) or by an ad (full white, `byPassIcon`). What it shows is
// read at Show and not refreshed. A tap (OnClick) raises
// OnPlayingChallengeEvent with the row's achievement to every handler, in
// the order added; with none it does nothing. A song missing from the song
// list shows no icon and logs one error naming the achievement and song.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/challenge/ChallengeAchievement.h"

using PlayingChallengeHandler = std::function<void(const std::shared_ptr<ChallengeAchievement>&)>;

class ChallengeAchievementItemController : public engine::Component {
  ENGINE_COMPONENT(ChallengeAchievementItemController)

 public:
  static constexpr float kNotGotOverAlpha = 0.3f;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::GameObject> byPassIcon;
  engine::Ref<engine::GameObject> collectedIcon;
  std::shared_ptr<ChallengeAchievement> challengeAchievement;
  std::string challengeId;

  void Show(std::shared_ptr<ChallengeAchievement> achievement, std::string ownerChallengeId);
  void OnClick();

  // The handler stays for as long as the returned handle is kept.
  [[nodiscard]] engine::Subscription AddOnPlayingChallengeEvent(PlayingChallengeHandler handler);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Event<const std::shared_ptr<ChallengeAchievement>&> handlers_;
};
