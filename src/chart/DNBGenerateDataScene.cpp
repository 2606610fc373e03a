/*
 * Builds the recording tool's scene in code and registers it under its name. Build creates the
 * camera, then one object holding audio source, detector and recorder, then the canvas with its
 * buttons. The recorder has to exist before the buttons, because each button binds to a method of
 * that instance. Detector and recorder refer to the same source, so the beats heard come from the
 * track the recorder starts and stops.
 */
#include "chart/DNBGenerateDataScene.h"

#include "catalogue/Song.h"
#include "chart/DNBGenerateDataController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/BeatDetector.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/store/AppPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "media/MusicPlayer.h"

namespace {

// The built-in song the tool records: the catalogue's "song1", with vocals.
Song RecordedSong() {
  Song song;
  song.id = "song1";
  song.songName = "Song One";
  song.singer = "First Singer";
  song.hasVocal = true;
  return song;
}

// The action is a member function pointer called on `recorder`, and actionName is the text
// registered with it. Both are passed separately, so a renamed method needs its text changed at
// the call as well.
void AddButton(const char* name, const char* label, engine::Vec2 position, engine::Transform* parent,
               DNBGenerateDataController* recorder, void (DNBGenerateDataController::*action)(),
               const char* actionName) {
  engine::GameObject* object = engine::NewUIObject(name, parent, {220, 80}, position);
  object->AddComponent<engine::Image>()->color = engine::Color{0.15f, 0.15f, 0.2f, 1};
  auto* button = object->AddComponent<engine::Button>();
  button->onClick.AddPersistentListener(actionName, recorder, action);
  // The label has the button's own size, so centred text sits in the middle of the button.
  auto* text = engine::NewUIObject("Label", object->transform(), {220, 80})->AddComponent<engine::Text>(label);
  text->fontSize = 30;
  text->alignment = engine::TextAnchor::MiddleCenter;
}

void Build() {
  const Song song = RecordedSong();

  // The spectrum's 16 bands stand on y = 0 at x = 0 .. 15.
  engine::GameObject* cameraObject = engine::GameObject::New("Main Camera");
  cameraObject->set_tag("MainCamera");
  // x = 7.5 is the middle of the bands' range 0 .. 15.
  cameraObject->transform()->set_localPosition({7.5f, 5, -10});
  cameraObject->AddComponent<engine::Camera>()->orthographicSize = 15;

  engine::GameObject* root = engine::GameObject::New(DNBGenerateDataScene::kRecorderObject);
  auto* source = root->AddComponent<engine::AudioSource>();
  // The audio must wait for StartGenerateData, which plays it and sets the clock to 0 together;
  // playing earlier would shift every recorded time against the track.
  source->set_playOnAwake(false);
  const auto track = engine::AppPaths::streamingAssetsPath() / MusicPlayer::kMusicFolder /
                     (song.GetInstrumentalFileName() + ".mp3");
  source->set_clip(engine::AudioClip::LoadFromFile(track.string()));
  auto* detector = root->AddComponent<engine::BeatDetector>();
  detector->audioSource = engine::Ref<engine::AudioSource>(source);
  auto* recorder = root->AddComponent<DNBGenerateDataController>();
  recorder->songID = song.id;
  recorder->songName = song.songName;
  recorder->singer = song.singer;
  recorder->audioSource = engine::Ref<engine::AudioSource>(source);
  recorder->audioProcessor = engine::Ref<engine::BeatDetector>(detector);

  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  // The two centres are 260 apart and each button is 220 wide, which leaves a gap of 40 between
  // them.
  AddButton(DNBGenerateDataScene::kStartButton, "Start", {-130, -380}, canvas->transform(), recorder,
            &DNBGenerateDataController::StartGenerateData, "DNBGenerateDataController.StartGenerateData");
  AddButton(DNBGenerateDataScene::kFinishButton, "Finish", {130, -380}, canvas->transform(), recorder,
            &DNBGenerateDataController::FinishGenerateData, "DNBGenerateDataController.FinishGenerateData");
}

}  // namespace

// Hands over the Build function itself; no scene object is created by this call.
void DNBGenerateDataScene::Register() { engine::SceneRegistry::Register(kName, Build); }
