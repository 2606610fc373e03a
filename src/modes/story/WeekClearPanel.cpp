/*
 * Assembles the week clear panel under a given object: it adds the KovraWeekClear component,
 * creates the labels, coin line, notice, map and button as children, and stores the ones the
 * component works with in its fields. The coin line, notice and map start inactive and the result
 * texts empty, so at first only the title and Continue carry content. A press goes through the
 * component's OnClickContinue, not straight to the callback.
 */
#include "modes/story/WeekClearPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/story/KovraWeekClear.h"
#include "modes/story/WeekMapContent.h"
#include "modes/story/WeekProgressionUI.h"

namespace {

constexpr engine::Color kButtonColor{0.25f, 0.25f, 0.35f, 0.95f};
constexpr engine::Color kNoticeColor{0.2f, 0.15f, 0.35f, 0.95f};

}  // namespace

KovraWeekClear* WeekClearPanel::Build(engine::GameObject& panel, std::function<void()> onContinue) {
  engine::Transform* at = panel.transform();
  auto* clear = panel.AddComponent<KovraWeekClear>();
  clear->onContinue = std::move(onContinue);

  // Top to bottom: the title, the result lines, the coin line and the
  // unlock notice above the result scene's notification band
  // (AchievementNotificationPanel::kResultBand), the week map and Continue
  // below it.
  engine::NewLabel("Title", at, {480, 60}, {0, 390}, "WEEK CLEAR", 44);
  clear->txtResult = engine::NewLabel("Result", at, {500, 66}, {0, 325}, "", 26);

  engine::GameObject* coin = engine::NewUIObject("Coin", at, {240, 44}, {0, 266});
  clear->coinText = engine::NewLabel("Text", coin->transform(), {240, 44}, {}, "", 32);
  coin->SetActive(false);
  clear->coinObject = coin;

  engine::GameObject* notice = engine::NewUIObject("UnlockWeek", at, {480, 88}, {0, 193});
  notice->AddComponent<engine::Image>()->color = kNoticeColor;
  clear->txtResult2 = engine::NewLabel("Text", notice->transform(), {460, 84}, {}, "", 24);
  notice->SetActive(false);
  clear->gUnlockWeek = notice;

  WeekProgressionUI* map = WeekMapContent::BuildMap(at, {520, 202}, {0, -187});
  map->gameObject()->SetActive(false);
  clear->weekProgressionUI = map;

  // The listener keeps a Ref and resolves it at each press instead of holding the raw pointer, so
  // a press after the component is gone does nothing.
  engine::Ref<KovraWeekClear> self(clear);
  engine::Button* button = engine::NewButton("Continue", at, {240, 70}, {0, -330}, kButtonColor, "Continue", 26);
  button->onClick.AddListener([self] {
    if (KovraWeekClear* live = self.get()) live->OnClickContinue();
  });
  clear->btnContinue = button;
  return clear;
}
