/*
 * Opens and hides the achievement panel by switching its own game object; ShowAchievementList
 * activates the panel before it asks the list to show, and without a list it still opens the panel
 * and reports the click.
 */
#include "achievements/AchievementCenterController.h"

#include "achievements/AchievementListController.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "online/AnalyticsHub.h"

void AchievementCenterController::ShowAchievementList() {
  gameObject()->SetActive(true);
  if (AchievementListController* list = achievementListController.get()) list->Show();
  AnalyticsHub::Instance().NavigationMenu().TrackClick(kNavigationItem);
}

void AchievementCenterController::Show() { gameObject()->SetActive(true); }

void AchievementCenterController::Hide() { gameObject()->SetActive(false); }

void AchievementCenterController::RemapReferences(const engine::CloneMap& map) { map.Remap(achievementListController); }
