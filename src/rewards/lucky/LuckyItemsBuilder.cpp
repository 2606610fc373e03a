/*
 * Assembles a scene's lucky items from code alone: sprites painted pixel by pixel, two item
 * templates and the two controllers that copy them. Build creates the manager's object first, then
 * fills each controller's settings and makes its template on the way, and lists both controllers
 * in the manager at the end. The templates go under the caller's root, the controllers under the
 * manager's object. The numbers set here are the balance of the game's lucky items, since the
 * settings record has no useful defaults.
 */
#include "rewards/lucky/LuckyItemsBuilder.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/audio/AudioResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/ui/EventAction.h"
#include "gameplay/OnTapSprite.h"
#include "media/AudioPrefKeys.h"
#include "rewards/lucky/LuckyItemManager.h"
#include "rewards/lucky/LuckyStarBoostItem.h"
#include "rewards/lucky/LuckyStarItem.h"
#include "rewards/lucky/LuckyStarItemController.h"

namespace {

constexpr int kStarPixels = 64;
constexpr float kStarPixelsPerUnit = 53;  // a star about 1.2 units wide at scale 1

// Whether (x, y), centred and scaled to -1..1, lies inside a five-pointed star.
bool InStar(float x, float y) {
  const float radius = std::sqrt(x * x + y * y);
  if (radius > 1) return false;
  const float angle = std::atan2(x, y);  // 0 at the top point
  // One fifth of the full circle, 72 degrees in radians: the star repeats itself once per sector.
  const float sector = 2 * std::numbers::pi_v<float> / 5;
  // std::fmod keeps the sign of its first argument and atan2 can give down to minus pi, so ten
  // whole sectors are added to make the angle positive without changing its place in a sector. At
  // angle 0 the remainder is 0, half a sector from the middle, which gives 1; at 36 degrees it is
  // the middle itself, which gives 0.
  const float within = std::fabs(std::fmod(angle + 10 * sector, sector) - sector / 2) / (sector / 2);
  // within: 1 at a point, 0 halfway between two points.
  const float edge = 0.45f + 0.55f * within * within;
  // The allowed radius runs from 0.45 between two points to 1 at a point. Squaring bends the sides
  // inwards: at within 0.5 the edge is 0.45 + 0.55 * 0.25 = 0.5875, below the straight middle of
  // 0.725.
  return radius <= edge;
}

std::shared_ptr<engine::Sprite> StarSprite(engine::Color color) {
  auto texture = std::make_shared<engine::Texture2D>(kStarPixels, kStarPixels);
  // Pixels are sampled at their centres, hence the added 0.5: column 0 maps to (0.5 - 32) / 32 =
  // -0.984 and column 63 to 0.984, so the star is centred in the texture.
  const float half = kStarPixels / 2.0f;
  for (int y = 0; y < kStarPixels; ++y)
    for (int x = 0; x < kStarPixels; ++x)
      if (InStar((x + 0.5f - half) / half, (y + 0.5f - half) / half)) texture->SetPixel(x, y, color);
  texture->Apply();
  return engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, kStarPixelsPerUnit);
}

// A hand pointing up, standing on its pivot (its palm's bottom edge): the
// hint bobs just under the star with its finger on the star, inside the
// screen even when the star stands at the screen's bottom edge.
std::shared_ptr<engine::Sprite> HandSprite() {
  auto texture = std::make_shared<engine::Texture2D>(24, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 24; ++x) {
      // Finger and palm share the middle column line at 12 of 24, and their rows 16 to 19 overlap
      // so that no gap shows between them.
      const bool finger = x >= 9 && x < 15 && y < 20;
      const bool palm = y >= 16 && x >= 3 && x < 21;
      if (finger || palm) texture->SetPixel(x, y, {1, 1, 1, 0.9f});
    }
  texture->Apply();
  return engine::Sprite::Create(texture, {}, {0.5f, 0}, kStarPixelsPerUnit);
}

engine::SpriteRenderer* Icon(const char* name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                             int orderOffset) {
  engine::GameObject* icon = engine::GameObject::New(name, parent);
  auto* renderer = icon->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  // The offsets stack the boost item's icons: unlit star at 20, lit star at 21, hand at 22.
  renderer->sortingOrder = LuckyItemsBuilder::kSortingOrder + orderOffset;
  return renderer;
}

std::shared_ptr<engine::AudioClip> LuckySound() { return engine::Resources::Load<engine::AudioClip>(std::string(AudioPrefKeys::SFX_PATH) + "luckyStar"); }

LuckyStarItem* BuildStar(engine::Transform* templates, GameMode gameMode) {
  engine::GameObject* root = engine::GameObject::New("LuckyStar", templates);
  auto* renderer = root->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = StarSprite({1, 0.85f, 0.2f, 1});
  renderer->sortingOrder = LuckyItemsBuilder::kSortingOrder;
  auto* star = root->AddComponent<LuckyStarItem>();
  star->speedRate = 2;
  // With 4 the star changes lane on every fourth beat; the member's own default of 0 would make it
  // hop on each one.
  star->numBpmChangeLane = 4;
  star->speedChangeLane = 3;
  star->defaultPosY = 10;
  star->gameMode = gameMode;
  star->activateSoundEff = LuckySound();
  return star;
}

LuckyStarBoostItem* BuildBoostItem(engine::Transform* templates, GameMode gameMode) {
  engine::GameObject* root = engine::GameObject::New("LuckyStarBoostItem", templates);
  auto* item = root->AddComponent<LuckyStarBoostItem>();
  item->iconOn = engine::Ref<engine::SpriteRenderer>(Icon("iconOn", root->transform(), StarSprite({1, 0.85f, 0.2f, 1}), 1));
  item->iconOff = engine::Ref<engine::SpriteRenderer>(Icon("iconOff", root->transform(), StarSprite({0.6f, 0.6f, 0.7f, 1}), 0));
  engine::SpriteRenderer* hand = Icon("iconHand", root->transform(), HandSprite(), 2);
  // This is the upper end of the hint's movement in LuckyStarBoostItem::Init, which runs between
  // -0.5 and -0.8 in the same local units.
  hand->transform()->set_localPosition({0.3f, -0.5f, 0});
  item->iconHand = engine::Ref<engine::SpriteRenderer>(hand);
  item->activateSoundEff = LuckySound();
  item->gameMode = gameMode;
  // Slightly larger than the star, which is about 1.2 units wide at the same scale.
  root->AddComponent<engine::BoxCollider2D>()->size = {1.4f, 1.4f};
  auto* tap = root->AddComponent<OnTapSprite>();
  // A tap on the item calls OnActivate directly, without passing through
  // LuckyItemManager::HandleTouch.
  tap->onTap.AddPersistentListener("LuckyStarBoostItem.OnActivate", item, &LuckyStarBoostItem::OnActivate);
  return item;
}

}  // namespace

LuckyItemManager* LuckyItemsBuilder::Build(engine::Transform* templates, GameMode gameMode) {
  engine::GameObject* root = engine::GameObject::New("LuckyItems");
  auto* manager = root->AddComponent<LuckyItemManager>();

  engine::GameObject* starObject = engine::GameObject::New("LuckyStarController", root->transform());
  auto* stars = starObject->AddComponent<LuckyStarItemController>();
  // probabilityActive is not set for this kind: the star's controller overrides
  // GetSpawnProbability and works from the player's health instead.
  stars->itemInfo.type = LuckyItemKind::LuckyStar;
  stars->itemInfo.numberItemMax = 3;
  stars->itemInfo.timeActivating = 5;
  stars->itemInfo.scoreBoostRate = 1;
  stars->itemInfo.isNotLoseHPWhenMissNote = true;
  stars->itemInfo.itemPrefab = engine::Ref<LuckyItem>(BuildStar(templates, gameMode));
  // percentHp1 has to stay above percentHp2, or the middle chance could not be reached. With 50
  // and 20, a health of 60 percent takes probability_hp1, 35 percent probability_hp2 and 20
  // percent probability_hp3.
  stars->percentHp1 = 50;
  stars->percentHp2 = 20;

  engine::GameObject* boostObject = engine::GameObject::New("LuckyStarBoostController", root->transform());
  auto* boost = boostObject->AddComponent<LuckyItemController>();
  boost->itemInfo.type = LuckyItemKind::LuckyStarItemBoost;
  boost->itemInfo.numberItemMax = 1;
  boost->itemInfo.probabilityActive = 100;
  boost->itemInfo.timeActivating = 10;
  // While a star and the boost item are activating together, the score multiplier is 1 + 1 + 1 =
  // 3, and missed notes and wrong touches are both covered.
  boost->itemInfo.scoreBoostRate = 1;
  boost->itemInfo.isNotLoseHpWhenTouchWrong = true;
  boost->itemInfo.itemPrefab = engine::Ref<LuckyItem>(BuildBoostItem(templates, gameMode));

  // The order matters for touches: of two items at equal height, HandleTouch keeps the one listed
  // first, here the falling star.
  manager->luckyItemsController = {engine::Ref<LuckyItemController>(stars), engine::Ref<LuckyItemController>(boost)};
  return manager;
}
