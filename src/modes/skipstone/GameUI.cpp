#include "modes/skipstone/GameUI.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "hud/TextScoreBonusEffect.h"

namespace Skipstone {

void GameUI::UpdateScoreUI(int score) {
  if (scoreText) scoreText->text = std::to_string(score);
}

void GameUI::UpdateStarUI(int star) {
  const engine::Ref<engine::GameObject>* marks[] = {&star1, &star2, &star3};
  for (int mark = 1; mark <= 3; ++mark) {
    engine::GameObject* object = marks[mark - 1]->get();
    if (!object) continue;
    object->SetActive(star >= mark);
    if (star != mark) continue;
    engine::Transform* pop = object->transform();
    pop->set_localScale({0, 0, 0});
    engine::NewSequence()
        .Append(engine::DoScale(pop, kPopScale, kPopSeconds))
        .Append(engine::DoScale(pop, 1.0f, kPopSeconds));
  }
}

void GameUI::UpdateProgressStar(float progress) {
  if (!progressStar) return;
  const engine::Vec2 size = progressStar->sizeDelta();
  progressStar->set_sizeDelta({progressWidth * progress, size.y});
}

void GameUI::PlayScoreBonusTextEffect(HitRating rating, const std::string& text) {
  if (scoreBonusText) scoreBonusText->PlayEffectByState(rating, text, "", kRatingSortingOrder);
}

void GameUI::Show() { gameObject()->SetActive(true); }

void GameUI::Hide() { gameObject()->SetActive(false); }

void GameUI::ShowLoadingText() {
  if (loadingTextObj) loadingTextObj->SetActive(true);
}

void GameUI::HideLoadingText() {
  if (loadingTextObj) loadingTextObj->SetActive(false);
}

void GameUI::RemapReferences(const engine::CloneMap& map) {
  map.Remap(scoreBonusText);
  map.Remap(scoreText);
  map.Remap(progressStar);
  map.Remap(star1);
  map.Remap(star2);
  map.Remap(star3);
  map.Remap(loadingTextObj);
}

}  // namespace Skipstone
