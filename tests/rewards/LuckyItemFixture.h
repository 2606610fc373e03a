#pragma once
// Lucky items for tests: a manager on its own object, plain controllers
// whose template is a bare LuckyItem, and a way to have an item taken. The
// test destroys the manager's object (Destroy()) when a case is done.
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "rewards/lucky/LuckyItem.h"
#include "rewards/lucky/LuckyItemController.h"
#include "rewards/lucky/LuckyItemManager.h"

namespace lucky_test {

struct Settings {
  LuckyItemKind kind = LuckyItemKind::LuckyStar;
  int chance = 100;
  int max = -1;
  float rate = 0;
  bool missProtection = false;
  bool wrongTapProtection = false;
  float window = 5;
};

inline LuckyItemInfo InfoOf(const Settings& s) {
  LuckyItemInfo info;
  info.type = s.kind;
  info.numberItemMax = s.max;
  info.probabilityActive = s.chance;
  info.timeActivating = s.window;
  info.scoreBoostRate = s.rate;
  info.isNotLoseHPWhenMissNote = s.missProtection;
  info.isNotLoseHpWhenTouchWrong = s.wrongTapProtection;
  return info;
}

class LuckyItems {
 public:
  LuckyItems() {
    root_ = engine::GameObject::New("LuckyItems");
    manager = root_->AddComponent<LuckyItemManager>();
    templates_ = engine::GameObject::New("Templates", root_->transform());
    templates_->SetActive(false);
  }

  // A controller of type C (LuckyItemController or a subclass) with an item
  // template carrying I.
  template <class C = LuckyItemController, class I = LuckyItem>
  C* Add(const Settings& s) {
    auto* controller = engine::GameObject::New("Controller", root_->transform())->AddComponent<C>();
    controller->itemInfo = InfoOf(s);
    auto* item = engine::GameObject::New("Item", templates_->transform())->AddComponent<I>();
    controller->itemInfo.itemPrefab = engine::Ref<LuckyItem>(item);
    manager->luckyItemsController.emplace_back(controller);
    return controller;
  }

  // Generates an item on `controller` (no chance asked) and takes it.
  static LuckyItem* Taken(LuckyItemController& controller) {
    controller.GenerateItem();
    LuckyItem* item = controller.listLuckyItems.back().get();
    item->OnActivate();
    return item;
  }

  void Destroy() { engine::DestroyImmediate(root_); }

  LuckyItemManager* manager = nullptr;

 private:
  engine::GameObject* root_ = nullptr;
  engine::GameObject* templates_ = nullptr;
};

}  // namespace lucky_test
