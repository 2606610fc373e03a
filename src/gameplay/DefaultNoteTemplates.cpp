#include "gameplay/DefaultNoteTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "gameplay/BoxBase.h"
#include "gameplay/StageContent.h"

namespace DefaultNoteTemplates {
namespace {

using engine::Sprite;
using SpriteList = std::vector<std::shared_ptr<Sprite>>;

constexpr int kLanes = 4;
constexpr int kHeadSortingOrder = 10;
// The body under its cap, both under the head.
constexpr int kBodySortingOrder = 8;
constexpr int kCapSortingOrder = 9;
constexpr float kQuadWidth = 1.2f;
constexpr engine::Color kQuadShortColour{1, 1, 1, 1};
constexpr engine::Color kQuadLongColour{0.85f, 0.85f, 1, 0.9f};
// Without its picture a piece is drawn in its lane's colour, the
// opponent's darker, never in plain white.
constexpr float kOpponentShade = 0.35f;

// The body grows from its bottom edge (the head's centre) and the cap
// stands on the body's far end: a box stretches the body and the cap keeps
// its size (BoxBase::setScaleBox).
engine::Vec2 Pivot(ArtPiece piece) { return piece == ArtPiece::Note ? engine::Vec2{0.5f, 0.5f} : engine::Vec2{0.5f, 0}; }

std::shared_ptr<Sprite> Solid(ArtPiece piece, int lane, bool opponent) {
  constexpr float kPixelsPerUnit = 10;
  const engine::Color c = StageContent::kLaneColors[lane];
  const float shade = opponent ? kOpponentShade : 1.0f;
  const engine::Vec2 size = ArtSize(piece);
  const int width = static_cast<int>(size.x * kPixelsPerUnit + 0.5f);
  const int height = static_cast<int>(size.y * kPixelsPerUnit + 0.5f);
  auto texture = std::make_shared<engine::Texture2D>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, {c.r * shade, c.g * shade, c.b * shade, 1});
  texture->Apply();
  return Sprite::Create(texture, {}, Pivot(piece), kPixelsPerUnit);
}

// The piece's pictures per lane, for one side: the drawn ones, or plain
// lane-coloured ones (with one warning) where a picture is missing.
SpriteList LoadPiece(ArtPiece piece, bool opponent) {
  SpriteList sprites;
  for (int lane = 0; lane < kLanes; ++lane) {
    const std::string path = std::string(kArtFolder) + "/" + ArtName(piece, lane, opponent);
    std::shared_ptr<engine::Texture2D> texture = engine::Resources::Load<engine::Texture2D>(path);
    if (texture) {
      sprites.push_back(Sprite::Create(texture, {}, Pivot(piece), kArtPixelsPerUnit));
    } else {
      engine::Log::Warning("Default note picture missing: " + path);
      sprites.push_back(Solid(piece, lane, opponent));
    }
  }
  return sprites;
}

engine::SpriteRenderer* AddRenderer(engine::GameObject& object, const std::shared_ptr<Sprite>& sprite, int order) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->sortingOrder = order;
  return renderer;
}

// A note whose icon is the lane's drawn note, on the object itself.
BoxBase* BuildNote(const std::string& name, engine::Transform* parent) {
  engine::GameObject* note = engine::GameObject::New(name, parent);
  auto* box = note->AddComponent<BoxBase>();
  box->iconSpriteList = LoadPiece(ArtPiece::Note, false);
  box->iconSpriteListOpponent = LoadPiece(ArtPiece::Note, true);
  box->icon = engine::Ref<engine::SpriteRenderer>(AddRenderer(*note, box->iconSpriteList[0], kHeadSortingOrder));
  note->SetActive(false);
  return box;
}

engine::GameObject* BuildQuad(const std::string& name, engine::Color color, engine::Transform* parent) {
  engine::GameObject* note = engine::GameObject::New(name, parent);
  note->transform()->set_localScale({kQuadWidth, 1, 1});
  auto* sprite = AddRenderer(*note, StageContent::Quad(color), kHeadSortingOrder);
  note->AddComponent<BoxBase>()->icon = engine::Ref<engine::SpriteRenderer>(sprite);
  note->SetActive(false);
  return note;
}

}  // namespace

engine::GameObject* BuildShort(engine::Transform* parent) { return BuildNote("BoxSquare", parent)->gameObject(); }

engine::GameObject* BuildLong(engine::Transform* parent) {
  BoxBase* box = BuildNote("BoxSquareLong", parent);
  box->lineSpriteList = LoadPiece(ArtPiece::Body, false);
  box->lineSpriteListOpponent = LoadPiece(ArtPiece::Body, true);
  box->lineEndSpriteList = LoadPiece(ArtPiece::Cap, false);
  box->lineEndSpriteListOpponent = LoadPiece(ArtPiece::Cap, true);
  engine::GameObject* body = engine::GameObject::New("Line", box->transform());
  box->lineObj = engine::Ref<engine::GameObject>(body);
  box->line = engine::Ref<engine::SpriteRenderer>(AddRenderer(*body, box->lineSpriteList[0], kBodySortingOrder));
  engine::GameObject* cap = engine::GameObject::New("End", body->transform());
  cap->transform()->set_localPosition({0, 1, 0});
  box->lineEnd = engine::Ref<engine::SpriteRenderer>(AddRenderer(*cap, box->lineEndSpriteList[0], kCapSortingOrder));
  return box->gameObject();
}

engine::GameObject* BuildQuadShort(engine::Transform* parent) { return BuildQuad("BoxSquare", kQuadShortColour, parent); }

engine::GameObject* BuildQuadLong(engine::Transform* parent) {
  return BuildQuad("BoxSquareLong", kQuadLongColour, parent);
}

void RegisterAltNote() {
  engine::Template::Register(kAltNotePath, [](engine::Transform* parent) {
    engine::GameObject* note = BuildQuad("AltNote", {1, 0.8f, 0.2f, 1}, parent);
    note->SetActive(true);
    return note;
  });
}

}  // namespace DefaultNoteTemplates
