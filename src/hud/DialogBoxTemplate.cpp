#include "hud/DialogBoxTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/DataResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/Collider.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "gameplay/Dialog.h"
#include "hud/DialogPortrait.h"
#include "ui/ColliderOverRect.h"
#include "ui/PanelParts.h"

namespace {

using engine::Color;

// The frame's triggers: a text script has no box state ("-open"), the JSON
// scripts use "normal"; "center-" for a speaker near the middle.
constexpr std::string_view kFrameController = R"({"name": "DialogFrame",
  "parameters": [{"name": "-open", "type": "trigger"}, {"name": "center--open", "type": "trigger"},
                 {"name": "normal-open", "type": "trigger"}, {"name": "center-normal-open", "type": "trigger"},
                 {"name": "normal", "type": "trigger"}, {"name": "center-normal", "type": "trigger"}],
  "clips": [{"name": "idle", "length": 1}], "states": [{"name": "idle"}]})";
// The expressions the built-in scripts name; the portrait rests between lines.
constexpr std::string_view kPortraitController = R"({"name": "Portrait",
  "clips": [{"name": "happy", "length": 0.5}, {"name": "smile", "length": 0.5}],
  "states": [{"name": "happy"}, {"name": "smile"}]})";
// The box on the overlay canvas (canvas units from the centre): over the
// upper screen, above the characters, clear of the lanes' tap area and the
// hints on it. The opponent's face at its left end, the player's at its
// right, the text between them.
constexpr engine::Vec2 kBoxSize{520, 170};
constexpr engine::Vec2 kBoxPosition{0, 270};
constexpr engine::Vec2 kPortraitSize{104, 104};
constexpr float kPortraitX = 192;
constexpr engine::Vec2 kTextSize{270, 150};
constexpr int kTextFontSize = 24;
// The frame picture is a nine-slice: its rim keeps its width at any size.
constexpr engine::SpriteBorder kFrameBorder{18, 18, 18, 18};
constexpr const char* kFramePicture = "ui/dialog-frame";
constexpr engine::Color kPortraitFallback{0.45f, 0.4f, 0.6f, 1};

std::shared_ptr<engine::Sprite> FrameSprite() {
  auto texture = engine::Resources::Load<engine::Texture2D>(kFramePicture);
  return texture ? engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100, kFrameBorder) : nullptr;
}

// A picture that leaves taps to the box's collider.
engine::Image* Picture(const char* name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 position) {
  return PanelParts::NewPicture(name, parent, size, position, engine::Color::White());
}

engine::GameObject* Portrait(const char* name, bool playerSide, float x, engine::Transform* parent) {
  engine::Image* face = Picture(name, parent, kPortraitSize, {x, 0});
  face->color = kPortraitFallback;
  face->preserveAspect = true;
  engine::GameObject* portrait = face->gameObject();
  auto* looks = portrait->AddComponent<DialogPortrait>();
  looks->image = engine::Ref<engine::Image>(face);
  looks->isPlayerSide = playerSide;
  portrait->AddComponent<engine::Animator>(engine::AnimatorController::FromString(kPortraitController))
      ->set_enabled(false);
  portrait->SetActive(false);
  return portrait;
}

}  // namespace

engine::GameObject* DialogBoxTemplate::Build(const std::string& name, engine::Transform* parent,
                                             const Options& options) {
  engine::GameObject* root = engine::GameObject::New(name, parent);
  auto* collider = root->AddComponent<engine::BoxCollider2D>();
  auto* dialog = root->AddComponent<Dialog>();
  dialog->autoRun = options.autoRun;
  for (const char* voice : {"Audio/voiceA", "Audio/voiceB"})
    dialog->AddSound(engine::Resources::Load<engine::AudioClip>(voice));
  if (!options.scriptPath.empty()) dialog->dialogTextAsset = engine::Resources::Load<engine::TextAsset>(options.scriptPath);

  engine::Canvas* canvas = engine::NewCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, kSortingOrder);
  canvas->transform()->SetParent(root->transform(), false);
  engine::GameObject* box = engine::NewUIObject("Box", canvas->transform(), kBoxSize, kBoxPosition);
  engine::Image* frame = Picture("Frame", box->transform(), kBoxSize, {});
  frame->sprite = FrameSprite();
  frame->type = engine::ImageType::Sliced;
  if (!frame->sprite) frame->color = Color{0.16f, 0.12f, 0.28f, 0.95f};
  dialog->animBoxState = engine::Ref<engine::Animator>(
      frame->gameObject()->AddComponent<engine::Animator>(engine::AnimatorController::FromString(kFrameController)));
  dialog->opPlayer = engine::Ref<engine::GameObject>(Portrait("dad", false, -kPortraitX, box->transform()));
  dialog->myPlayer = engine::Ref<engine::GameObject>(Portrait("bf", true, kPortraitX, box->transform()));
  engine::Text* text = engine::NewLabel("Text", box->transform(), kTextSize, {}, "", kTextFontSize);
  text->raycastTarget = false;
  dialog->dialogText = engine::Ref<engine::Text>(text);

  // Taps reach the box through its world collider, kept over the drawn box.
  auto* follow = root->AddComponent<ColliderOverRect>();
  follow->target = engine::Ref<engine::RectTransform>(box->rectTransform());
  follow->collider = engine::Ref<engine::BoxCollider2D>(collider);
  root->SetActive(false);
  return root;
}
