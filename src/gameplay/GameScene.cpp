/*
 * Assembles the playable scene in code and registers that one builder under two scene names.
 * Control runs straight down through BuildWith: camera and letter-game canvas, controller object,
 * lane points and lines, templates, music, HUD. Parts the game needs later are stored in the
 * controller's fields as they are made, which makes the controller the hub that joins them. The
 * HUD comes last because it is handed the controller with those fields already filled.
 */
#include "gameplay/GameScene.h"

#include <string>

#include "app/GameStatic.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameController.h"
#include "gameplay/GameSpectrumAnalyser.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"
#include "hud/GameUIBuilder.h"
#include "hud/RatingPopupTemplate.h"
#include "hud/TextScoreBonusEffect.h"
#include "hud/TouchEffectTemplate.h"
#include "media/MusicPlayer.h"
#include "rewards/lucky/LuckyItemsBuilder.h"

namespace {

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
  // Switched off before anything is parented under it, so the templates start out inactive in the
  // hierarchy.
  root->SetActive(false);
  return root->transform();
}

}  // namespace

void GameScene::Register() {
  engine::SceneRegistry::Register(kName, Build);
  engine::SceneRegistry::Register(kEventModeName, Build);
}

void GameScene::Build() {
  // A lambda without captures converts to the plain function pointer AddController. The three
  // other makers stay null, which selects the defaults.
  BuildWith([](engine::GameObject& root) -> GameController* { return root.AddComponent<GameController>(); });
}

// addController is called without a null check and its result is dereferenced, so it must be given
// and must return a live controller. The other makers may be null.
GameController* GameScene::BuildWith(AddController addController, GameUIBuilder::AddHealthBar addHealthBar,
                                     AddMusicController addMusicController, GameUIBuilder::AddGameUI addGameUI) {
  auto* camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  camera->backgroundColor = kSceneColor;
  // Dividing a width by the width-to-height ratio gives a height: 3.2 / 0.5625 is about 5.69.
  camera->orthographicSize = StageContent::kCameraWidth / kPortraitAspect;
  GameUIBuilder::BuildTextGame(camera);

  engine::GameObject* root = engine::GameObject::New("GameController");
  GameController* game = addController(*root);
  auto* statics = root->AddComponent<GameStatic>();
  // The event bus: the stage's chart events and note events go through it.
  root->AddComponent<Kovra::EventHandler>();
  statics->gameController = game;
  statics->currentScreen = ScreenKind::GAME_SCREEN;
  game->mainCamera = camera;

  game->boxsContainer = engine::GameObject::New("Boxes", root->transform());
  // Array index, object name and kLaneX entry share the lane number: lane 0 is named Lane0 and
  // stands at x -2.4.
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
  LuckyItemsBuilder::Build(templates);

  engine::GameObject* music = engine::GameObject::New("MusicController", root->transform());
  auto* player = music->AddComponent<MusicPlayer>();
  // The MusicPlayer is already on the object when a mode's maker runs, but the clock's own
  // reference to it is set only afterwards.
  MusicController* clock = addMusicController ? addMusicController(*music) : music->AddComponent<MusicController>();
  clock->musicPlayer = player;
  game->musicController = clock;

  // The stage's spectrum bars listen to the instrumental track.
  player->MakeSources();
  // This dereferences audioSource, so MakeSources has to run first.
  GameSpectrumAnalyser::AddTo(*player->audioSource);

  GameUIBuilder::Build(*game, camera, addHealthBar, addGameUI);
  return game;
}
