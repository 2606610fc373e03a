#include "gameplay/GameScene.h"

#include <string>

#include "app/GameStatic.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "gameplay/MusicTimeBar.h"
#include "gameplay/StageContent.h"
#include "hud/GameUI.h"
#include "hud/HealthBar.h"
#include "hud/RatingPopupTemplate.h"
#include "hud/TextScoreBonusEffect.h"
#include "hud/TouchEffectTemplate.h"
#include "media/MusicPlayer.h"

namespace {

constexpr float kSpawnRowY = 5.9f;
constexpr float kBottomLineY = -6.5f;
constexpr float kTopLineY = 6.0f;
constexpr float kPortraitAspect = 540.0f / 960.0f;
constexpr engine::Color kSceneColor{0.08f, 0.07f, 0.12f, 1};

engine::Transform* Point(const std::string& name, engine::Transform* parent, engine::Vec3 at) {
  engine::Transform* point = engine::GameObject::New(name, parent)->transform();
  point->set_localPosition(at);
  return point;
}

// An inactive root for the templates the controller copies from.
engine::Transform* TemplateRoot() {
  engine::GameObject* root = engine::GameObject::New("Templates");
  root->SetActive(false);
  return root->transform();
}

HealthBar* BuildHealthBar(engine::Transform* canvas) {
  engine::GameObject* object = engine::NewUIObject("HealthBar", canvas, {460, 28}, {0, -430});
  auto* bar = object->AddComponent<HealthBar>();
  auto* opHalf = object->AddComponent<engine::Image>();
  opHalf->color = {0.85f, 0.3f, 0.3f, 1};
  engine::GameObject* fill = engine::NewUIObject("Fill", object->transform(), {460, 28});
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->color = {0.3f, 0.6f, 0.95f, 1};
  fillImage->type = engine::ImageType::Filled;
  bar->fillImage = fillImage;
  bar->opHealthImage = opHalf;
  bar->myHealthImage = fillImage;
  bar->txtHealth = engine::NewLabel("Health", object->transform(), {80, 28}, {0, 0}, "15", 20);
  object->SetActive(false);
  return bar;
}

MusicTimeBar* BuildTimeBar(engine::Transform* canvas) {
  engine::GameObject* object = engine::NewUIObject("MusicTimeBar", canvas, {460, 16}, {0, 420});
  auto* bar = object->AddComponent<MusicTimeBar>();
  auto* track = object->AddComponent<engine::Image>();
  track->color = {0.2f, 0.2f, 0.25f, 1};
  engine::GameObject* fill = engine::NewUIObject("Fill", object->transform(), {460, 16});
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->color = {0.9f, 0.8f, 0.3f, 1};
  fillImage->type = engine::ImageType::Filled;
  auto* slider = object->AddComponent<engine::Slider>();
  slider->fillRect = fill->rectTransform();
  bar->sliderTime = slider;
  bar->txtTimeLeft = engine::NewLabel("TimeLeft", object->transform(), {80, 24}, {190, -22}, "", 18);
  bar->txtTime = engine::NewLabel("Time", object->transform(), {80, 24}, {-190, -22}, "", 18);
  object->SetActive(false);
  return bar;
}

}  // namespace

void GameScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void GameScene::Build() {
  auto* camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  camera->backgroundColor = kSceneColor;
  camera->orthographicSize = StageContent::kCameraWidth / kPortraitAspect;

  engine::GameObject* root = engine::GameObject::New("GameController");
  auto* game = root->AddComponent<GameController>();
  auto* statics = root->AddComponent<GameStatic>();
  // The event bus: the stage's chart events and note events go through it.
  root->AddComponent<Kovra::EventHandler>();
  statics->gameController = game;
  statics->currentScreen = ScreenKind::GAME_SCREEN;
  game->mainCamera = camera;

  game->boxsContainer = engine::GameObject::New("Boxes", root->transform());
  for (int lane = 0; lane < 4; ++lane)
    game->defaulBoxPos[lane] =
        Point("Lane" + std::to_string(lane), root->transform(), {StageContent::kLaneX[lane], kSpawnRowY, 0});
  game->bottom1Transform = Point("BottomLine", root->transform(), {0, kBottomLineY, 0});
  game->topTransform = Point("TopLine", root->transform(), {0, kTopLineY, 0});
  game->background = engine::GameObject::New("Background");

  engine::Transform* templates = TemplateRoot();
  game->boxSquarePrefab = DefaultNoteTemplates::BuildShort(templates);
  game->boxSquareLongPrefab = DefaultNoteTemplates::BuildLong(templates);
  game->touchEffectPrefab = TouchEffectTemplate::Build("TouchEffect", templates);
  game->gDefaultTapArea = StageContent::BuildTapArea("DefaultTapArea", templates);
  engine::GameObject* rating = engine::GameObject::New("DefaultRating", templates);
  game->defaultTextScoreBonusEffect = RatingPopupTemplate::Dress(*rating);

  engine::GameObject* music = engine::GameObject::New("MusicController", root->transform());
  auto* player = music->AddComponent<MusicPlayer>();
  auto* clock = music->AddComponent<MusicController>();
  clock->musicPlayer = player;
  game->musicController = clock;

  engine::Canvas* canvas = engine::NewCanvas("HUD");
  auto* hud = canvas->gameObject()->AddComponent<GameUI>();
  HealthBar* bar = BuildHealthBar(canvas->transform());
  game->healthBar = bar;
  hud->listStartGame.push_back(bar->gameObject());
  hud->listStartGame.push_back(BuildTimeBar(canvas->transform())->gameObject());
  engine::Text* countdown = engine::NewLabel("Countdown", canvas->transform(), {300, 80}, {0, 120}, "Ready", 48);
  countdown->gameObject()->SetActive(false);
  hud->countdown = countdown->gameObject();
  hud->infoText = engine::NewLabel("Info", canvas->transform(), {520, 30}, {0, 455}, "", 18);
  game->gameUI = hud;
}
