/*
 * Fills one road-map item from a challenge and passes its rows' taps on. Show stores the challenge
 * and the detail screen, sets the bars, lock and connector, then rebuilds the rows from the
 * template. Each row's tap comes back through a subscription held in rowTaps_, raises the item's
 * own event and opens the detail screen with the stored challenge and the tapped achievement.
 */
#include "modes/challenge/ChallengeItemController.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Objects.h"
#include "modes/challenge/ChallengeAchievementDetail.h"
#include "modes/challenge/ChallengeAchievementItemController.h"
#include "util/GameExtensions.h"

namespace {

void SetAlpha(const engine::Ref<engine::Image>& image, float alpha) {
  if (engine::Image* shown = image.get()) shown->color.a = alpha;
}

}  // namespace

void ChallengeItemController::Show(std::shared_ptr<BaseChallenge> challenge, const ChallengeItemStyle& style,
                                   ChallengeAchievementDetail* detail) {
  currentChallenge = std::move(challenge);
  detailScreen = detail;
  // Both halves start hidden, which is also the result for Alone. As left and right alpha, Left
  // gives 0.0001 and 1, Center 1 and 1, Right 1 and 0.0001, so the visible halves are those
  // towards the neighbours.
  float leftAlpha = kHiddenAlpha, rightAlpha = kHiddenAlpha;
  if (style == ChallengeItemStyle::Left()) {
    rightAlpha = 1;
  } else if (style == ChallengeItemStyle::Center()) {
    leftAlpha = rightAlpha = 1;
  } else if (style == ChallengeItemStyle::Right()) {
    leftAlpha = 1;
  }
  SetAlpha(left, leftAlpha);
  SetAlpha(right, rightAlpha);
  // Without a challenge only the bars are set; the lock, the connector and any rows stay as they
  // were.
  if (!currentChallenge) return;
  if (engine::GameObject* lock = lockObject.get()) lock->SetActive(currentChallenge->Locked());
  if (engine::GameObject* connector = bottom.get()) connector->SetActive(currentChallenge->HasNextChallenge());
  ShowChallengeAchievements(currentChallenge->ChallengeAchievements(), currentChallenge->id);
}

void ChallengeItemController::ShowChallengeAchievements(
    const std::vector<std::shared_ptr<ChallengeAchievement>>& achievements, const std::string& challengeId) {
  engine::Transform* container = challengeAchievementContainer.get();
  engine::GameObject* rowTemplate = challengeAchievementTemplate.get();
  if (!container || !rowTemplate) return;
  GameExtensions::DestroyChildren<ChallengeAchievementItemController>(container->gameObject());
  // Drops the handles of the removed rows. The new handles must stay in this list, as a row's
  // handler lasts only while its handle is kept.
  rowTaps_.clear();
  // The handlers hold this reference and not a bare pointer, so a tap that arrives after the item
  // is gone finds nothing and does nothing.
  engine::Ref<ChallengeItemController> self(this);
  for (size_t i = 0; i < achievements.size(); ++i) {
    engine::GameObject* row = engine::Instantiate(*rowTemplate);
    // A null achievement still gets a row, named "row", so the positions keep matching the list.
    row->set_name(achievements[i] ? achievements[i]->id : std::string("row"));
    row->SetActive(true);
    auto* item = row->GetComponent<ChallengeAchievementItemController>();
    if (item) item->Show(achievements[i], challengeId);
    GameExtensions::SetParentAndResetScale(row->transform(), container);
    // Set after parenting, because the index counts among the container's children. The first row
    // gets 1 and the second 2, leaving 0 to the child that was there before.
    row->transform()->SetSiblingIndex(static_cast<int>(i) + 1);
    if (item)
      rowTaps_.push_back(
          item->AddOnPlayingChallengeEvent([self](const std::shared_ptr<ChallengeAchievement>& achievement) {
            if (ChallengeItemController* owner = self.get()) owner->OnPlayingChallengeAchievement(achievement);
          }));
  }
}

void ChallengeItemController::OnPlayingChallengeAchievement(const std::shared_ptr<ChallengeAchievement>& achievement) {
  // The event comes before the detail screen opens, and it is raised even when there is no detail
  // screen.
  RaiseClicked();
  if (ChallengeAchievementDetail* detail = detailScreen.get()) detail->Show(currentChallenge, achievement);
}

void ChallengeItemController::OnChallengeItemClickedCallback() { RaiseClicked(); }

void ChallengeItemController::RaiseClicked() { clicked_.Invoke(); }

engine::Subscription ChallengeItemController::AddOnChallengeItemClickedEvent(ChallengeItemClickedHandler handler) {
  return clicked_.Add(std::move(handler));
}

// Covers each Ref field of the item, detailScreen included; a new Ref field needs its line here as
// well.
void ChallengeItemController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(left);
  map.Remap(right);
  map.Remap(bottom);
  map.Remap(challengeAchievementContainer);
  map.Remap(challengeAchievementTemplate);
  map.Remap(lockObject);
  map.Remap(detailScreen);
}
