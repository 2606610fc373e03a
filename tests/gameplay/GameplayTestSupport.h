#pragma once
// Small helpers of the gameplay tests: compact charts from note lists, a
// beat recorder, stage characters, a stage on its own, a tap area's second
// layer and a common popup.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/LevelController.h"
#include "catalogue/SongData.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/World.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/Character.h"
#include "gameplay/MapData.h"
#include "gameplay/TapAreaController.h"
#include "ui/CommonPopup.h"
#include "ui/IBeatTickListener.h"

namespace gameplay_test {

// One chart note: start, length, lane id, player side, tag, and a pitch
// (0: none written).
struct N {
  N(float start, float noteLength = 0, int noteId = 0, bool isPlayer = true, std::string noteTag = {}, int key = 0)
      : time(start), length(noteLength), id(noteId), player(isPlayer), tag(std::move(noteTag)), midi(key) {}
  float time;
  float length;
  int id;
  bool player;
  std::string tag;
  int midi;
};

// A compact chart text with `notes` in one section.
inline std::string Chart(int tempo, const std::vector<N>& notes) {
  std::ostringstream out;
  out << R"({"bpm": )" << tempo << R"(, "e1": )" << notes.size() << R"(, "g1": [{"o1": [)";
  for (size_t i = 0; i < notes.size(); ++i) {
    const N& n = notes[i];
    out << (i ? ", " : "") << R"([{"b1": )" << n.time << R"(, "n1": )" << n.length << R"(, "h1": )" << n.id
        << R"(, "f1": )" << (n.player ? "true" : "false");
    if (!n.tag.empty()) out << R"(, "q1": ")" << n.tag << '"';
    if (n.midi != 0) out << R"(, "midi": )" << n.midi;
    out << "}]";
  }
  out << "]}]}";
  return out.str();
}

inline std::shared_ptr<engine::TextAsset> Text(const std::string& name, const std::string& text) {
  return std::make_shared<engine::TextAsset>(name, std::vector<uint8_t>(text.begin(), text.end()));
}

class BeatCounter : public engine::Component, public IBeatTickListener {
  ENGINE_COMPONENT(BeatCounter)

 public:
  int ticks = 0;
  void Tick(int /*bpm*/) override { ++ticks; }
};

// A character whose looks sit on a child named "sprite", as a stage has them.
inline Character* NewCharacter(const std::string& name, bool hero, engine::Transform* parent = nullptr) {
  engine::GameObject* object = engine::GameObject::New(name, parent);
  engine::GameObject::New("sprite", object->transform())->AddComponent<engine::SpriteRenderer>();
  auto* character = object->AddComponent<Character>();
  character->isHeroTemplate = hero;
  return character;
}

// A stage with its player and opponent.
inline MapData* NewStage() {
  auto* stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
  stage->myPlayer = engine::Ref<Character>(NewCharacter("Hero", true, stage->transform()));
  stage->opPlayer = engine::Ref<Character>(NewCharacter("Rival", false, stage->transform()));
  return stage;
}

// `count` second-layer sprites on a tap area (its TapAreaController), each
// its own object under the area, at x 0 and with a sprite of its own.
inline void AddSecondLayer(engine::GameObject& area, int count) {
  auto* controller = area.GetComponent<TapAreaController>();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* object = engine::GameObject::New("Layer2_" + std::to_string(i), area.transform());
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
    controller->sNotesLayer2.emplace_back(sprite);
  }
}

// A play state over `catalogue` (an empty one when none), as the app has it.
inline LevelController* MakePlayState(std::shared_ptr<SongData> catalogue = nullptr) {
  if (!catalogue) catalogue = std::make_shared<SongData>();
  return engine::World::Current()->BuildWithHooksHeld([&] {
    auto* level = engine::GameObject::New("Play state")->AddComponent<LevelController>();
    level->songData = std::move(catalogue);
    return level;
  });
}

// A popup kept across scenes: its box and its message.
inline CommonPopup* MakePopup() {
  return engine::World::Current()->BuildWithHooksHeld([] {
    engine::Canvas* canvas = engine::NewCanvas("PopupCanvas");
    engine::DontDestroyOnLoad(canvas->gameObject());
    engine::GameObject* root = engine::NewUIObject("CommonPopup", canvas->transform(), {540, 960});
    auto* popup = root->AddComponent<CommonPopup>();
    engine::GameObject* box = engine::NewUIObject("Container", root->transform(), {540, 960});
    popup->container = engine::Ref<engine::GameObject>(box);
    popup->messageText = engine::Ref<engine::Text>(
        engine::NewUIObject("Message", box->transform(), {400, 200})->AddComponent<engine::Text>());
    box->SetActive(false);
    return popup;
  });
}

}  // namespace gameplay_test
