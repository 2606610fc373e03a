#include "modes/story/WeekItemTemplates.h"

#include <string>

#include "engine/core/Template.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/Character.h"
#include "gameplay/StageCharacterContent.h"
#include "modes/story/WeekMapContent.h"
#include "modes/story/WeekSelect.h"
#include "modes/story/WeekSelectItem.h"

namespace {

constexpr engine::Vec2 kItemSize{440, 200};
constexpr engine::Vec2 kTrackSize{300, 44};
constexpr int kTrackFontSize = 26;
constexpr float kTrackGap = 44;
constexpr engine::Color kWeek1CharacterColor{0.95f, 0.55f, 0.3f, 1};
// The placeholder character is a stage sprite of one world unit; this makes
// it a figure of the item's size beside the track labels.
constexpr float kCharacterScale = 90;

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

engine::GameObject* WeekItemTemplates::BuildWeek1(engine::Transform* parent) {
  WeekSelectItem* item = BuildItem("week1", parent, 3, -60);
  Character* character = StageCharacterContent::Build("Character", false, kWeek1CharacterColor, item->transform());
  character->transform()->set_localPosition({150, -40, 0});
  character->transform()->set_localScale({kCharacterScale, kCharacterScale, 1});
  item->character = character;
  return item->gameObject();
}
