#pragma once
// A dialogue box on its own in a headless world: a Dialog with a text, two
// portraits (the opponent left, the player right) and voices named after
// their role, fed a script given as text. Steps are 1/60 s.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/Dialog.h"
#include "media/AudioManager2.h"

namespace dialogtest {

// A clip of `seconds` of silence at 1000 Hz.
inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
  return engine::AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
}

inline std::shared_ptr<engine::TextAsset> Script(const std::string& text) {
  return std::make_shared<engine::TextAsset>("script", std::vector<uint8_t>(text.begin(), text.end()));
}

struct DialogBox {
  engine::testing::HeadlessEngine app;
  Dialog* dialog = nullptr;
  engine::GameObject* op = nullptr;
  engine::GameObject* me = nullptr;
  int closedCount = 0;

  DialogBox() {
    AudioManager2::Instance();
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    engine::GameObject* box = engine::GameObject::New("Box");
    dialog = box->AddComponent<Dialog>();
    dialog->dialogText = engine::Ref<engine::Text>(
        engine::NewLabel("Text", canvas->transform(), {400, 100}, {0, 0}, "", 20));
    op = engine::GameObject::New("dad");
    op->transform()->set_position({-3, 0, 0});
    me = engine::GameObject::New("bf");
    me->transform()->set_position({3, 0, 0});
    dialog->opPlayer = engine::Ref<engine::GameObject>(op);
    dialog->myPlayer = engine::Ref<engine::GameObject>(me);
    dialog->opPlayerSound = Clip("opVoice", 0.1f);
    dialog->myPlayerSound = Clip("myVoice", 0.1f);
    dialog->defaultPlayerSound = Clip("defaultVoice", 0.1f);
    box->SetActive(false);
  }

  void Load(const std::string& text) {
    dialog->dialogTextAsset = Script(text);
    dialog->Load("", [this] { ++closedCount; });
  }
  bool open() const { return dialog->gameObject()->activeSelf(); }
  const std::string& shown() const { return dialog->dialogText->text; }
  int Played(const std::string& clip) {
    int n = 0;
    for (const auto& shot : app.oneShots()) n += shot.clipName == clip;
    return n;
  }
};

}  // namespace dialogtest
