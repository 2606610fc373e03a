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
#include "gameplay/Dialog.h"

namespace {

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
constexpr float kPortraitX = 2.4f;

engine::GameObject* Portrait(const char* name, float x, engine::Transform* parent) {
  engine::GameObject* portrait = engine::GameObject::New(name, parent);
  portrait->transform()->set_localPosition({x, -1, 0});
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
  collider->size = {8, 6};
  auto* dialog = root->AddComponent<Dialog>();
  dialog->autoRun = options.autoRun;
  for (const char* voice : {"Audio/voiceA", "Audio/voiceB"})
    dialog->AddSound(engine::Resources::Load<engine::AudioClip>(voice));
  if (!options.scriptPath.empty()) dialog->dialogTextAsset = engine::Resources::Load<engine::TextAsset>(options.scriptPath);

  engine::GameObject* frame = engine::GameObject::New("Frame", root->transform());
  dialog->animBoxState = engine::Ref<engine::Animator>(
      frame->AddComponent<engine::Animator>(engine::AnimatorController::FromString(kFrameController)));
  dialog->myPlayer = engine::Ref<engine::GameObject>(Portrait("bf", kPortraitX, root->transform()));
  dialog->opPlayer = engine::Ref<engine::GameObject>(Portrait("dad", -kPortraitX, root->transform()));

  engine::Canvas* canvas = engine::NewCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay, kSortingOrder);
  canvas->transform()->SetParent(root->transform(), false);
  engine::Text* text = engine::NewLabel("Text", canvas->transform(), {480, 160}, {0, -200}, "", 28);
  // Taps go through the text to the box's collider.
  text->raycastTarget = false;
  dialog->dialogText = engine::Ref<engine::Text>(text);
  root->SetActive(false);
  return root;
}
