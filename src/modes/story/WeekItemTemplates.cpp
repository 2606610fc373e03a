#include "modes/story/WeekItemTemplates.h"

#include <string>

#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/Character.h"
#include "gameplay/StageCharacterContent.h"
#include "modes/story/WeekMapContent.h"
#include "modes/story/WeekSelect.h"
#include "modes/story/WeekSelectItem.h"
#include "ui/SpriteRendererPicture.h"

namespace {

constexpr engine::Vec2 kItemSize{440, 200};
constexpr engine::Vec2 kTrackSize{300, 44};
constexpr int kTrackFontSize = 26;
constexpr float kTrackGap = 44;
constexpr engine::Color kWeek1CharacterColor{0.95f, 0.55f, 0.3f, 1};
// The character's figure beside the track labels, in the item's units.
constexpr engine::Vec2 kCharacterSize{130, 170};
constexpr engine::Vec2 kCharacterPosition{150, -10};

// An item object with `tracks` labels, stacked from the top, at `trackX`.
WeekSelectItem* BuildItem(const std::string& name, engine::Transform* parent, int tracks, float trackX) {
  engine::GameObject* root = engine::NewUIObject(name, parent, kItemSize);
  auto* item = root->AddComponent<WeekSelectItem>();
  const float top = (tracks - 1) * kTrackGap / 2;
  for (int i = 0; i < tracks; ++i)
    item->listTrack.emplace_back(engine::NewLabel("Track" + std::to_string(i), root->transform(), kTrackSize,
                                                  {trackX, top - i * kTrackGap}, "", kTrackFontSize));
  return item;
}

}  // namespace

void WeekItemTemplates::Register() {
  engine::Template::Register(WeekSelect::kDefaultTemplatePath, &BuildDefault);
  engine::Template::Register(kWeek1Path, &BuildWeek1);
  WeekMapContent::RegisterNodeTemplate();
}

engine::GameObject* WeekItemTemplates::BuildDefault(engine::Transform* parent) {
  return BuildItem(WeekSelect::kDefaultItemName, parent, 4, 0)->gameObject();
}

// The character is a stage character (its animator and beat as on a stage),
// drawn by a picture on the panel's canvas, where no camera would see a
// world sprite.
engine::GameObject* WeekItemTemplates::BuildWeek1(engine::Transform* parent) {
  WeekSelectItem* item = BuildItem("week1", parent, 3, -60);
  Character* character = StageCharacterContent::Build("Character", false, kWeek1CharacterColor, item->transform());
  item->character = character;
  auto* image = engine::NewUIObject("CharacterPicture", item->transform(), kCharacterSize, kCharacterPosition)
                    ->AddComponent<engine::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  auto* picture = image->gameObject()->AddComponent<SpriteRendererPicture>();
  picture->source = engine::Ref<engine::SpriteRenderer>(character->GetComponentInChildren<engine::SpriteRenderer>(true));
  picture->image = engine::Ref<engine::Image>(image);
  return item->gameObject();
}
