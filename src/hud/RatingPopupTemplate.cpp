/*
 * Builds the rating popup's object tree in code and wires each part into the TextScoreBonusEffect
 * on the root. Dress works from the outside in: the container, the rating pictures, the combo
 * digits, then the main text on its own canvas. Group and Picture make the plain nodes, and
 * PixelLettering supplies the images. The container is switched off at the end, and the popup's
 * full play switches it on again.
 */
#include "hud/RatingPopupTemplate.h"

#include <array>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "hud/PixelLettering.h"
#include "hud/TextScoreBonusEffect.h"

namespace {

constexpr float kWordPixelsPerUnit = 24;
constexpr float kDigitPixelsPerUnit = 16;
constexpr float kDigitSpacing = 0.34f;
constexpr int kDigitPlaces = 4;
constexpr int kListedPlaces = 3;
constexpr engine::Vec3 kRatingPlace{0, 0.45f, 0};
constexpr engine::Vec3 kMainTextPlace{0, -0.45f, 0};
constexpr float kCanvasUnitsPerPixel = 0.01f;
constexpr engine::Vec2 kMainTextSize{240, 48};
constexpr int kMainTextFontSize = 32;
constexpr engine::Color kDigitColor{1, 1, 1, 1};

// One table drives both the picture and the effect colour. Dress assigns the entries to the
// popup's fields by index, so a reordered row would put the wrong word on a rating.
struct RatingLook {
  const char* word;
  engine::Color color;
};
// In HitRating order.
constexpr std::array<RatingLook, 4> kRatings = {{
    {"PERFECT", {1.0f, 0.85f, 0.25f, 1}},
    {"GOOD", {0.4f, 0.9f, 0.45f, 1}},
    {"COOL", {0.35f, 0.75f, 1.0f, 1}},
    {"BAD", {0.95f, 0.4f, 0.4f, 1}},
}};

engine::GameObject* Group(const std::string& name, engine::Transform* parent, engine::Vec3 place) {
  engine::GameObject* group = engine::GameObject::New(name, parent);
  group->transform()->set_localPosition(place);
  return group;
}

engine::SpriteRenderer* Picture(const std::string& name, engine::Transform* parent, engine::Vec3 place,
                                std::shared_ptr<engine::Sprite> sprite) {
  engine::GameObject* object = Group(name, parent, place);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  return renderer;
}

engine::Text* MainText(engine::Transform* parent) {
  engine::Canvas* canvas = engine::NewCanvas("MainTextCanvas", engine::RenderMode::WorldSpace);
  engine::Transform* root = canvas->transform();
  // Parented before the local place and scale are set, so both are relative to the container. At
  // 0.01 units per pixel, the 240 by 48 text area covers 2.4 by 0.48 units of the container's
  // space.
  root->SetParent(parent, false);
  root->set_localPosition(kMainTextPlace);
  root->set_localScale({kCanvasUnitsPerPixel, kCanvasUnitsPerPixel, 1});
  canvas->gameObject()->rectTransform()->set_sizeDelta(kMainTextSize);
  engine::Text* text = engine::NewLabel("MainText", root, kMainTextSize, {}, "", kMainTextFontSize);
  text->alignment = engine::TextAnchor::MiddleCenter;
  return text;
}

}  // namespace

TextScoreBonusEffect* RatingPopupTemplate::Dress(engine::GameObject& root) {
  auto* popup = root.GetComponent<TextScoreBonusEffect>();
  // A component added here can wake before it has any parts; its Start prepares again once they
  // are in place.
  if (!popup) popup = root.AddComponent<TextScoreBonusEffect>();

  engine::GameObject* container = Group("Container", root.transform(), {});
  popup->container = engine::Ref<engine::GameObject>(container);

  engine::GameObject* ratings = Group("Rating", container->transform(), kRatingPlace);
  popup->ratingContainer = engine::Ref<engine::GameObject>(ratings);
  std::array<engine::GameObject*, 4> shown{};
  for (size_t i = 0; i < kRatings.size(); ++i) {
    shown[i] = Picture(kRatings[i].word, ratings->transform(), {},
                       PixelLettering::Draw(kRatings[i].word, kRatings[i].color, kWordPixelsPerUnit))
                   ->gameObject();
    shown[i]->SetActive(false);
  }
  popup->gTextPerfect = engine::Ref<engine::GameObject>(shown[0]);
  popup->gTextGood = engine::Ref<engine::GameObject>(shown[1]);
  popup->gTextCool = engine::Ref<engine::GameObject>(shown[2]);
  popup->gTextBad = engine::Ref<engine::GameObject>(shown[3]);
  popup->colorEffectPerfect = kRatings[0].color;
  popup->colorEffectGood = kRatings[1].color;
  popup->colorEffectCool = kRatings[2].color;
  popup->colorEffectBad = kRatings[3].color;

  popup->numSpritesSource.clear();
  // Pushed in ascending order because the popup uses a digit's value as its index into this list.
  for (char digit = '0'; digit <= '9'; ++digit)
    popup->numSpritesSource.push_back(PixelLettering::Draw(std::string(1, digit), kDigitColor, kDigitPixelsPerUnit));
  engine::GameObject* combo = Group("Combo", container->transform(), {});
  popup->comboContainer = engine::Ref<engine::GameObject>(combo);
  popup->numSprites.clear();
  for (int place = 0; place < kDigitPlaces; ++place) {
    // Centres the row on the group: places 0 to 3 land at x = -0.51, -0.17, 0.17 and 0.51.
    const float x = (static_cast<float>(place) - (kDigitPlaces - 1) * 0.5f) * kDigitSpacing;
    engine::SpriteRenderer* digit =
        Picture("Digit" + std::to_string(place), combo->transform(), {x, 0, 0}, popup->numSpritesSource[0]);
    // The popup finds the unlisted place as child 3 of the group, and only while exactly three are
    // listed. Keep the digits as the group's first children, in this order.
    if (place < kListedPlaces) popup->numSprites.emplace_back(digit);
  }

  popup->mainText = engine::Ref<engine::Text>(MainText(container->transform()));
  container->SetActive(false);
  return popup;
}
