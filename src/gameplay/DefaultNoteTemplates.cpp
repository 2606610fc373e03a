#include "gameplay/DefaultNoteTemplates.h"

#include <string>

#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/BoxBase.h"
#include "gameplay/StageContent.h"

namespace DefaultNoteTemplates {
namespace {

constexpr float kNoteWidth = 1.2f;
constexpr int kNoteSortingOrder = 10;

engine::GameObject* Build(const std::string& name, engine::Color color, engine::Transform* parent) {
  engine::GameObject* note = engine::GameObject::New(name, parent);
  note->transform()->set_localScale({kNoteWidth, 1, 1});
  auto* sprite = note->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = StageContent::Quad(color);
  sprite->sortingOrder = kNoteSortingOrder;
  note->AddComponent<BoxBase>()->icon = engine::Ref<engine::SpriteRenderer>(sprite);
  note->SetActive(false);
  return note;
}

}  // namespace

engine::GameObject* BuildShort(engine::Transform* parent) { return Build("BoxSquare", {1, 1, 1, 1}, parent); }

void RegisterAltNote() {
  engine::Template::Register(kAltNotePath, [](engine::Transform* parent) {
    engine::GameObject* note = Build("AltNote", {1, 0.8f, 0.2f, 1}, parent);
    note->SetActive(true);
    return note;
  });
}

engine::GameObject* BuildLong(engine::Transform* parent) {
  return Build("BoxSquareLong", {0.85f, 0.85f, 1, 0.9f}, parent);
}

}  // namespace DefaultNoteTemplates
