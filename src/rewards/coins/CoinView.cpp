/*
 * Builds a coin view from a half-transparent frame, a disc and a label, and returns the PlayerInfo
 * added to the frame's object. The label starts empty; PlayerInfo writes the balance when it
 * starts.
 */
#include "rewards/coins/CoinView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

PlayerInfo* CoinView::Build(engine::Transform* parent, engine::Vec2 position) {
  engine::GameObject* root = engine::NewUIObject(kName, parent, {150, 44}, position);
  auto* frame = root->AddComponent<engine::Image>();
  frame->color = engine::Color{0, 0, 0, 0.45f};
  // Neither image takes raycasts, so the view's graphics do not catch touches meant for what lies
  // behind them.
  frame->raycastTarget = false;
  auto* disc = engine::NewUIObject("Coin", root->transform(), {32, 32}, {-52, 0})->AddComponent<engine::Image>();
  disc->color = engine::Color{1, 0.8f, 0.15f, 1};
  disc->raycastTarget = false;
  auto* info = root->AddComponent<PlayerInfo>();
  info->coinText = engine::NewLabel("Coins", root->transform(), {100, 44}, {18, 0}, "", 26);
  return info;
}
