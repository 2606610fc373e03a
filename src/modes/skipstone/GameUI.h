#pragma once
// Skipstone::GameUI: the Skipstone mode's own HUD panel (type name
// "Skipstone.GameUI", apart from the game's GameUI): a score label, a
// star-progress bar whose fill is `progressWidth` wide at full progress
// (not clamped), three star marks of which the one just earned pops, a
// rating popup and a loading text. It shows only what a caller gives it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HitRating.h"

class TextScoreBonusEffect;

namespace Skipstone {

class GameUI : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Skipstone.GameUI";
  std::string_view TypeName() const override { return kTypeName; }
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GameUI>(*this); }

  static constexpr float kPopScale = 3;
  static constexpr float kPopSeconds = 0.15f;
  static constexpr int kRatingSortingOrder = 25;

  engine::Ref<TextScoreBonusEffect> scoreBonusText;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::RectTransform> progressStar;
  engine::Ref<engine::GameObject> star1;
  engine::Ref<engine::GameObject> star2;
  engine::Ref<engine::GameObject> star3;
  engine::Ref<engine::GameObject> loadingTextObj;
  float progressWidth = 1165;

  void UpdateScoreUI(int score);
  // Shows the marks up to `star` and pops mark `star` (1 to 3).
  void UpdateStarUI(int star);
  void UpdateProgressStar(float progress);
  // The popup of `rating` with `text` as its number and no main text.
  void PlayScoreBonusTextEffect(HitRating rating, const std::string& text);
  void Show();
  void Hide();
  void ShowLoadingText();
  // Does nothing once the panel or the loading text is gone.
  void HideLoadingText();

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Skipstone
