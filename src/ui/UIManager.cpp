/*
 * Leaves the menu for the game layer through two optional references, which RemapReferences passes
 * through the clone map.
 */
#include "ui/UIManager.h"

void UIManager::CloseMenu() {
  if (engine::Animator* animator = menuAnim.get()) animator->SetTrigger(kCloseTrigger);
  if (engine::GameObject* layer = gameUI.get()) layer->SetActive(true);
}

void UIManager::ShowHUD(bool /*show*/) {}

void UIManager::RemapReferences(const engine::CloneMap& map) {
  map.Remap(menuAnim);
  map.Remap(gameUI);
}
