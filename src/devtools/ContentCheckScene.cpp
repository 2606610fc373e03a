/*
 * Registers a scene builder that assembles the objects for the sound check in code. Build creates
 * the sound sources first, hands references to them to the ContentCheck script, and adds the
 * delivery check, whose own routine runs beside the script's. Nothing is played here; the script
 * sets off the sounds once it has started.
 */
#include "devtools/ContentCheckScene.h"

#include "devtools/ContentCheck.h"
#include "devtools/ContentCheckDelivery.h"
#include "engine/audio/AudioResources.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "gameplay/MusicController.h"
#include "media/AudioManager2.h"
#include "media/ButtonController.h"
#include "media/ButtonSound.h"
#include "media/MusicPlayer.h"
#include "media/PlaySoundOnEnable.h"
#include "media/SoundManager.h"

namespace {

engine::Button* MakeButton(const char* name, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::NewUI(name, parent);
  return object->AddComponent<engine::Button>();
}

void Build() {
  // These calls are made for their effect alone, ahead of the components that play sounds.
  AudioManager2::Instance();
  SoundManager::Instance();

  engine::GameObject* root = engine::GameObject::New("ContentCheck");
  auto* script = root->AddComponent<ContentCheck>();

  engine::Button* click = MakeButton("ClickButton", root->transform());
  click->gameObject()->AddComponent<ButtonController>();
  engine::Button* ok = MakeButton("OkButton", root->transform());
  ok->gameObject()->AddComponent<ButtonSound>()->buttonType = ButtonSoundType::se_bt_ok;

  engine::GameObject* onEnable = engine::GameObject::New("SoundOnEnable", root->transform());
  auto* play = onEnable->AddComponent<PlaySoundOnEnable>();
  play->listAudioClip.push_back(engine::Resources::Load<engine::AudioClip>("Audio/cheeringppl"));
  // Switched off so that the script's later SetActive(true) is a real change of state and sets off
  // the sound.
  onEnable->SetActive(false);

  engine::GameObject* music = engine::GameObject::New("MusicController", root->transform());
  auto* player = music->AddComponent<MusicPlayer>();
  auto* clock = music->AddComponent<MusicController>();
  // The controller plays through the MusicPlayer on the same object.
  clock->musicPlayer = engine::Ref<MusicPlayer>(player);

  script->clickButton = engine::Ref<engine::Button>(click);
  script->okButton = engine::Ref<engine::Button>(ok);
  script->soundOnEnable = engine::Ref<engine::GameObject>(onEnable);
  script->musicController = engine::Ref<MusicController>(clock);
  root->AddComponent<ContentCheckDelivery>();
}

}  // namespace

// Hands Build over as a function; the scene is not built by this call.
void ContentCheckScene::Register() { engine::SceneRegistry::Register(kName, Build); }
