#include "cosmetics/NoteThemeContent.h"

#include <string>

#include "cosmetics/NoteThemeData.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/StageContent.h"
#include "gameplay/TapAreaController.h"
#include "ui/ImageAnimate.h"

namespace NoteThemeContent {
namespace {

constexpr float kPastelLaneScale = 1.5f;
constexpr engine::Color kPastelIdle = {0.85f, 0.8f, 0.95f, 1};
constexpr engine::Color kPastelPressed = {1, 0.95f, 1, 1};

engine::GameObject* BuildPastel(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::New(std::string(kPastelId), parent);
  auto* theme = root->AddComponent<NoteThemeData>();
  engine::GameObject* area = StageContent::BuildTapArea("TapArea", root->transform());
  for (auto& lane : area->GetComponent<TapAreaController>()->firstLayer) {
    lane->sprite = StageContent::Quad(kPastelIdle);
    const engine::Vec3 size = lane->transform()->localScale();
    lane->transform()->set_localScale({size.x * kPastelLaneScale, size.y * kPastelLaneScale, 1});
    lane->gameObject()->GetComponent<ImageAnimate>()->spriteList = {lane->sprite, StageContent::Quad(kPastelPressed)};
  }
  theme->tapArea = engine::Ref<engine::GameObject>(area);
  theme->shortNote = engine::Ref<engine::GameObject>(DefaultNoteTemplates::BuildShort(root->transform()));
  theme->longNote = engine::Ref<engine::GameObject>(DefaultNoteTemplates::BuildLong(root->transform()));
  return root;
}

}  // namespace

void Register() { engine::Template::Register("notes/" + std::string(kPastelId), BuildPastel); }

}  // namespace NoteThemeContent
