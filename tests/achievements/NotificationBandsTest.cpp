// The notification panel of every scene that holds one, in the scene as the
// game builds it, showing nine items (as many as a first story week clear
// completes at once): every item lies inside the scene's band and meets no
// control the scene can show under it (any button of it, shown or hidden,
// but those of the popups drawn over the notifications); on the
// result scene none meets the week clear's Continue, its unlock notice or
// its week map, nor the result's Next, Replay and Home.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "achievements/AchievementCollection.h"
#include "achievements/AchievementEventHandler.h"
#include "achievements/AchievementNotificationController.h"
#include "achievements/AchievementNotificationItemController.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "main/GameScenes.h"

namespace {

std::string Describe(const engine::Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
         inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

engine::Rect ScreenRectOf(engine::GameObject* object) {
  return engine::RectTransformUtility::ScreenRect(object->rectTransform());
}

// Whether `part` belongs to a layer of the canvas drawn after (over) the
// panel: a popup that covers the notifications while it is up.
bool DrawnOver(const engine::Transform& panel, engine::Transform& part) {
  engine::Transform* layer = &part;
  while (layer->parent() && layer->parent() != panel.parent()) layer = layer->parent();
  return layer->parent() == panel.parent() && layer->GetSiblingIndex() > panel.GetSiblingIndex();
}

struct SceneWithNotifications {
  SceneWithNotifications() {
    RegisterGameScenes();
    GameProcessObject::Create(true);
    LevelController::ins->StartGame(GameMode::StoryMode, "song1", false);
  }

  // Loads `scene` and shows nine shipped achievements on its panel; answers
  // the panel, or none when the scene has no handler.
  AchievementNotificationController* LoadAndShowNine(const std::string& scene) {
    if (!app.LoadScene(scene)) return nullptr;
    app.RunFrames(3);
    auto* handler = engine::FindObjectOfType<AchievementEventHandler>();
    if (!handler || !handler->achievementNotificationController) return nullptr;
    AchievementNotificationController* panel = handler->achievementNotificationController.get();
    auto collection = engine::Resources::Load<AchievementCollection>(AchievementCollection::kResourcePath);
    std::vector<std::shared_ptr<IAchievement>> nine;
    for (const auto& achievement : collection->AllAchievements())
      if (nine.size() < 9) nine.push_back(achievement);
    EXPECT_EQ(nine.size(), 9u);
    panel->Show(nine);
    app.RunFrames(3);
    return panel;
  }

  static std::vector<engine::Rect> ItemRects(AchievementNotificationController& panel) {
    std::vector<engine::Rect> rects;
    engine::Transform* items = panel.collectedAchievementContainer.get();
    for (int i = 0; i < items->childCount(); ++i)
      if (items->GetChild(i)->gameObject()->GetComponent<AchievementNotificationItemController>())
        rects.push_back(ScreenRectOf(items->GetChild(i)->gameObject()));
    return rects;
  }

  engine::testing::HeadlessEngine app;
};

TEST(NotificationBands, NineItemsStayInTheirBandClearOfEveryControl) {
  for (const char* scene : {"GameResult", "TwoJiverGameResult", "ModeSelect2"}) {
    SCOPED_TRACE(scene);
    SceneWithNotifications w;
    AchievementNotificationController* panel = w.LoadAndShowNine(scene);
    ASSERT_NE(panel, nullptr);
    const engine::Rect band = ScreenRectOf(panel->gameObject());
    const std::vector<engine::Rect> items = SceneWithNotifications::ItemRects(*panel);
    ASSERT_EQ(items.size(), 9u);
    for (const engine::Rect& item : items)
      EXPECT_TRUE(Inside(item, band)) << Describe(item) << " outside the band " << Describe(band);
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>(true)) {
      if (DrawnOver(*panel->transform(), *button->transform())) continue;
      const engine::Rect control = ScreenRectOf(button->gameObject());
      for (const engine::Rect& item : items)
        EXPECT_FALSE(item.Overlaps(control))
            << button->gameObject()->name() << " " << Describe(control) << " under " << Describe(item);
    }
  }
}

TEST(NotificationBands, TheWeekClearsContinueNoticeAndMapAndTheResultsButtonsStayClear) {
  SceneWithNotifications w;
  AchievementNotificationController* panel = w.LoadAndShowNine("GameResult");
  ASSERT_NE(panel, nullptr);
  engine::Transform* canvas = panel->transform()->parent();
  const std::vector<engine::Rect> items = SceneWithNotifications::ItemRects(*panel);
  ASSERT_EQ(items.size(), 9u);
  for (const char* path : {"WeekClear/Continue", "WeekClear/UnlockWeek", "WeekClear/Map", "ResultPanel/Next",
                           "ResultPanel/Replay", "ResultPanel/Home"}) {
    engine::Transform* part = canvas->Find(path);
    ASSERT_NE(part, nullptr) << path;
    const engine::Rect rect = ScreenRectOf(part->gameObject());
    for (const engine::Rect& item : items)
      EXPECT_FALSE(item.Overlaps(rect)) << path << " " << Describe(rect) << " under " << Describe(item);
  }
  // At full size there: three rows of three.
  EXPECT_FLOAT_EQ(items.front().width, 172);
}

}  // namespace
