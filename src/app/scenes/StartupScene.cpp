/*
 * Assembles the boot scene: first the objects that carry the long-lived services, then a canvas
 * whose loader shows progress and leads to the next scene. The asset manager made at the start is
 * handed to the loader at the end, so the two work on the same instance. The bar and its labels
 * are built by local helpers, and registration ties the builder to the scene's name.
 */
#include "app/scenes/StartupScene.h"

#include "ads/AdsManager.h"
#include "app/LevelController.h"
#include "app/LoadingSceneTransition.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/GameAssetManager.h"
#include "catalogue/SongData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "media/SoundManager.h"
#include "online/RemoteConfig.h"
#include "ui/ProgressBar.h"
#include "ui/ScreenCanvas.h"

using engine::Color;
using engine::GameObject;

namespace {

// The loader rewrites these labels as it goes: a longer text runs past the
// box instead of wrapping.
engine::Text* NewLabel(const char* name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 position,
                       int fontSize) {
  // Starts empty, as the text arrives later.
  engine::Text* label = engine::NewLabel(name, parent, size, position, "", fontSize);
  label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  return label;
}

// A bar that only shows progress: the player cannot drag it.
ProgressBar* NewProgressBar(engine::Transform* parent) {
  // The track image, the slider and the ProgressBar share this one object; only the fill is a
  // child of its own.
  GameObject* root = engine::NewUIObject("ProgressBar", parent, {400, 24}, {0, -20});
  auto* track = root->AddComponent<engine::Image>();
  track->color = Color(1, 1, 1, 0.2f);
  track->raycastTarget = false;

  GameObject* fillObject = engine::NewUIObject("Fill", root->transform(), {0, 0});
  // The zero size is replaced by stretching, so the fill follows the track's 400 x 24 area.
  fillObject->rectTransform()->StretchToParent();
  auto* fill = fillObject->AddComponent<engine::Image>();
  fill->color = Color(0.98f, 0.76f, 0.22f, 1);
  fill->raycastTarget = false;

  auto* slider = root->AddComponent<engine::Slider>();
  // This blocks the player's input only; code can still set the value.
  slider->interactable = false;
  // The slider shows its value through this rect, so the fill object must exist before this line.
  slider->fillRect = engine::Ref<engine::RectTransform>(fillObject->rectTransform());

  auto* bar = root->AddComponent<ProgressBar>();
  bar->slider = engine::Ref<engine::Slider>(slider);
  // The label is a child of `parent`, not of the bar, so its position counts from the parent's
  // centre. The bar at -20 with height 24 reaches down to -32, and the label at -60 with height 40
  // starts at -40, which leaves a gap of 8.
  bar->percentLabel = engine::Ref<engine::Text>(NewLabel("Percent", parent, {400, 40}, {0, -60}, 24));
  return bar;
}

}  // namespace

void StartupScene::Build() {
  engine::Screen::set_orientation(engine::ScreenOrientation::Portrait);

  auto* assets = GameObject::New("GameAssetManager")->AddComponent<GameAssetManager>();
  // Both lists are set once the component is on its object, so code running during AddComponent
  // still sees them without these names.
  assets->installtimeAssetPackNameList = {kInstallTimeBundle};
  assets->discreteAssetNameList = {kLogoImage, kSplashImage};

  GameObject::New("RemoteConfig")->AddComponent<RemoteConfig>();

  auto* level = GameObject::New("LevelController")->AddComponent<LevelController>();
  level->songData = engine::Resources::Load<SongData>(CatalogueContent::kMainCatalogue);
  level->eventSongData = engine::Resources::Load<SongData>(CatalogueContent::kEventCatalogue);

  GameObject::New("AdsManager")->AddComponent<AdsManager>();

  GameObject::New("SoundManager")->AddComponent<SoundManager>();

  engine::Canvas* canvas = ScreenCanvas::New("LoadingCanvas");
  engine::Transform* root = canvas->transform();

  // Made as the canvas's first child, so the header and the bar are drawn over it.
  GameObject* backdrop = engine::NewUIObject("Background", root, {0, 0});
  backdrop->rectTransform()->StretchToParent();
  auto* backdropImage = backdrop->AddComponent<engine::Image>();
  backdropImage->color = Color(0.08f, 0.06f, 0.16f, 1);
  backdropImage->raycastTarget = false;

  // The loader sits on the canvas object itself, so it goes away together with the screen it
  // drives.
  auto* loader = canvas->gameObject()->AddComponent<LoadingSceneTransition>();
  loader->sceneToLoad = kNextScene;
  loader->usingAssetPacks = false;
  loader->headerText = engine::Ref<engine::Text>(NewLabel("Header", root, {500, 50}, {0, 40}, 30));
  loader->progressBar = engine::Ref<ProgressBar>(NewProgressBar(root));
  // Header, bar and manager are passed as Refs, which can be tested after their objects are gone.
  loader->gameAssetManager = engine::Ref<GameAssetManager>(assets);
}

void RegisterStartupScene() {
  engine::SceneRegistry::Register(StartupScene::kName, &StartupScene::Build);
}
