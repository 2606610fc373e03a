/*
 * Assembles the week panel in code: it sets the panel's size, attaches WeekSelect and its beat
 * clock, then creates labels, step buttons, item holder, banner, controls and map, storing in
 * WeekSelect's fields the parts it later updates. No particular week is chosen here; RefreshWeek
 * fills the parts in. WeekSelect and the map get no reference to each other here and meet through
 * their static ins.
 */
#include "modes/story/WeekSelectPanel.h"

#include <string>

#include "ads/BannerAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/BPMTick.h"
#include "modes/story/WeekItemTemplates.h"
#include "modes/story/WeekMapContent.h"
#include "modes/story/WeekSelect.h"
#include "select/HighScore.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kButtonColor{0.25f, 0.25f, 0.4f, 0.95f};
constexpr Color kLockColor{0.1f, 0.08f, 0.16f, 0.9f};
constexpr Color kBannerColor{0.2f, 0.15f, 0.35f, 0.95f};
constexpr Vec2 kItemsAt{0, 150};
constexpr Vec2 kItemsSize{440, 200};
// Shared by the start button and the lock panel, since RefreshWeek shows just one of them.
constexpr Vec2 kControlAt{0, -30};
constexpr Vec2 kMapAt{0, -230};
constexpr Vec2 kMapSize{520, 250};
constexpr Vec2 kControlSize{240, 70};

// `button` (or a new one) as `name` under `parent`, at `at`.
engine::Button* Place(engine::Button* button, const std::string& name, engine::Transform* parent, Vec2 at,
                      const std::string& caption) {
  // Size, colour and caption apply only to a new button; one handed in is moved here, not copied,
  // and those three are left alone.
  if (!button) return engine::NewButton(name, parent, kControlSize, at, kButtonColor, caption, 26);
  engine::GameObject* object = button->gameObject();
  object->set_name(name);
  object->transform()->SetParent(parent, false);
  // Set after the reparenting, as the anchored position is relative to the parent.
  if (auto* rect = object->rectTransform()) rect->set_anchoredPosition(at);
  object->SetActive(true);
  return button;
}

}  // namespace

WeekSelect* WeekSelectPanel::Build(engine::GameObject& panel, engine::Button* start, engine::Button* tryWeek) {
  if (auto* rect = panel.rectTransform()) rect->set_sizeDelta(kSize);
  engine::Transform* at = panel.transform();
  auto* week = panel.AddComponent<WeekSelect>();
  week->bPMTick = panel.AddComponent<BPMTick>();

  week->currentWeek = engine::NewLabel("WeekLabel", at, {360, 56}, {0, kCornerControlAt.y}, "", 36);
  engine::Text* best = engine::NewLabel("HighScore", at, {480, 36}, {0, 280}, "", 22);
  week->highScore = best->gameObject()->AddComponent<HighScore>();

  // The click handlers may run after the component is gone, so both hold a Ref and then do
  // nothing.
  engine::Ref<WeekSelect> self(week);
  engine::Button* prev = engine::NewButton("Prev", at, {60, 90}, {-235, kItemsAt.y}, kButtonColor, "<", 36);
  prev->onClick.AddListener([self] {
    if (WeekSelect* live = self.get()) live->PrevWeek();
  });
  engine::Button* next = engine::NewButton("Next", at, {60, 90}, {235, kItemsAt.y}, kButtonColor, ">", 36);
  next->onClick.AddListener([self] {
    if (WeekSelect* live = self.get()) live->NextWeek();
  });
  week->gPrevWeek = prev->gameObject();
  week->gNextWeek = next->gameObject();

  engine::GameObject* items = engine::NewUIObject("Items", at, kItemsSize, kItemsAt);
  week->tWeekItemHolder = items->transform();
  // Having a default item from the start lets LoadWeekSelect fall back to it without loading the
  // default template.
  week->defaultItem = WeekItemTemplates::BuildDefault(items->transform())->GetComponent<WeekSelectItem>();

  engine::GameObject* banner = engine::NewUIObject("Banner", at, kItemsSize, kItemsAt);
  banner->AddComponent<engine::Image>()->color = kBannerColor;
  auto* bannerAds = banner->AddComponent<BannerAds>();
  bannerAds->id = std::string(BannerAds::kWeekBannerId);
  bannerAds->text = engine::NewLabel("Text", banner->transform(), {400, 200}, {}, "", 26);
  // Stays hidden until RefreshWeek meets a banner week; it takes the same place and size as the
  // items.
  banner->SetActive(false);
  week->bannerAds = bannerAds;

  week->gStartGame = Place(start, "Start", at, kControlAt, "Start")->gameObject();
  engine::GameObject* lock = engine::NewUIObject("Lock", at, {360, 120}, kControlAt);
  lock->AddComponent<engine::Image>()->color = kLockColor;
  engine::NewLabel("Caption", lock->transform(), {340, 36}, {0, 32}, "LOCKED", 24);
  // A child of the lock panel, so it appears and vanishes with it; its position counts from there.
  Place(tryWeek, "Try", lock->transform(), {0, -18}, "Try (ad)");
  lock->SetActive(false);
  week->gLockWeek = lock;

  WeekMapContent::BuildMap(at, kMapSize, kMapAt);
  return week;
}
