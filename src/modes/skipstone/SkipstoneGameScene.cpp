#include "modes/skipstone/SkipstoneGameScene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Collider.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRegistry.h"
#include "gameplay/BoxBase.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/GameScene.h"
#include "gameplay/RenderLayers.h"
#include "modes/skipstone/GameTheme.h"
#include "modes/skipstone/BallPicture.h"
#include "modes/skipstone/LevelGenerator.h"
#include "modes/skipstone/Platform.h"
#include "modes/skipstone/Player.h"
#include "modes/skipstone/Pool.h"
#include "modes/skipstone/RoundRingEffect.h"
#include "modes/skipstone/SkipstoneArt.h"
#include "modes/skipstone/SkipstoneGameController.h"
#include "modes/skipstone/SkipstoneGameManager.h"
#include "modes/skipstone/SkipstoneLevelData.h"
#include "modes/skipstone/SkipstoneMusicController.h"
#include "ui/MovingLoop.h"

namespace Skipstone {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace art = SkipstoneArt;

constexpr int kRoadLayer = RenderLayers::kPlatform;
constexpr int kRoadMask =
    RenderLayers::Mask(RenderLayers::kGround) | RenderLayers::Mask(RenderLayers::kPlatform) |
    RenderLayers::Mask(RenderLayers::kLuckyStar);

// A platform: 1.6 wide and deep, its top at y 0.
constexpr float kTileSize = 1.6f;
constexpr Vec3 kColliderSize{kTileSize, 0.2f, kTileSize};
constexpr Vec3 kColliderCentre{0, -0.1f, 0};
constexpr engine::Color kTileColor{0.82f, 0.9f, 1, 0.95f};
constexpr engine::Color kMovingTileColor{1, 0.86f, 0.6f, 0.95f};
constexpr float kIconSize = 0.9f;
// The back platform's flash: across the five lanes (with its 4.5 scale).
constexpr float kBackWidth = 2.1f;
constexpr engine::Color kFlashColor{1, 0.25f, 0.25f, 0.6f};
constexpr float kBallSize = 0.8f;
constexpr engine::Color kBallColor{1, 0.85f, 0.3f, 1};
constexpr float kRingSize = 1.4f;
enum SortingOrder { kBackOrder = 0, kTileOrder = 1, kIconOrder = 2, kRingOrder = 3, kBallOrder = 5, kBurstOrder = 6 };
// The floor the steering ray meets, from behind the ball to well ahead.
constexpr Vec3 kGroundSize{40, 1, 80};
constexpr Vec3 kGroundCentre{0, -0.5f, 20};
// The road camera: its view, and where it stands from the ball.
constexpr float kRoadCameraSize = 9;
constexpr Vec3 kRoadCameraOffset{0, 20, -5.7f};
constexpr float kRoadCameraSmoothing = 0.05f;
constexpr int kPlatformPoolSize = 8;
constexpr int kMovingPoolSize = 2;
constexpr int kRingPoolSize = 6;

GameObject* New(const std::string& name, engine::Transform* parent, int layer = kRoadLayer) {
  GameObject* object = GameObject::New(name, parent);
  object->set_layer(layer);
  return object;
}

engine::SpriteRenderer* Picture(const std::string& name, engine::Transform* parent,
                                std::shared_ptr<engine::Sprite> sprite, Vec3 scale, int order) {
  GameObject* object = New(name, parent);
  object->transform()->set_localScale(scale);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>(std::move(sprite));
  renderer->sortingOrder = order;
  return renderer;
}

// "Hit" bounces the tile, "Perfect" flashes it gold after the bounce,
// "Spawn" grows it in.
std::shared_ptr<engine::AnimatorController> PlatformAnimations() {
  const nlohmann::json rest = {kTileSize, kTileSize * art::kFlatStretch};
  const nlohmann::json squashed = {kTileSize * 0.85f, kTileSize * art::kFlatStretch * 0.85f};
  auto trigger = [](const char* name) { return nlohmann::json{{"name", name}, {"type", "trigger"}}; };
  auto when = [](const char* name) { return nlohmann::json::array({{{"parameter", name}, {"mode", "if"}}}); };
  const nlohmann::json back = {{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}};
  const nlohmann::json controller = {
      {"name", "Platform"},
      {"parameters", {trigger(Platform::kHitTrigger), trigger(Platform::kPerfectTrigger), trigger(Platform::kSpawnTrigger)}},
      {"clips",
       {{{"name", "Hit"}, {"length", 0.2}, {"curves", {{{"path", "Tile"}, {"property", "scale"}, {"keys", {{0, rest}, {0.1, squashed}, {0.2, rest}}}}}}},
        {{"name", "Perfect"},
         {"length", 0.3},
         {"curves", {{{"path", "Tile"}, {"property", "color"}, {"keys", {{0, {1, 0.95f, 0.45f, 1}}, {0.3, {1, 1, 1, 1}}}}}}}},
        {{"name", "Spawn"}, {"length", 0.2}, {"curves", {{{"path", "Tile"}, {"property", "scale"}, {"keys", {{0, {0, 0}}, {0.2, rest}}}}}}}}},
      {"states",
       {{{"name", "Idle"}},
        {{"name", "Hit"},
         {"transitions", {{{"to", "Perfect"}, {"conditions", when(Platform::kPerfectTrigger)}}, back}}},
        {{"name", "Perfect"}, {"transitions", {back}}},
        {{"name", "Spawn"}, {"transitions", {back}}}}},
      {"anyState",
       {{{"to", "Hit"}, {"conditions", when(Platform::kHitTrigger)}},
        {{"to", "Spawn"}, {"conditions", when(Platform::kSpawnTrigger)}}}}};
  return engine::AnimatorController::FromJson(controller);
}

GameObject* PlatformTemplate(const std::string& name, engine::Transform* templates, engine::Color color,
                             const std::shared_ptr<engine::AnimatorController>& animations) {
  GameObject* root = New(name, templates);
  auto* collider = root->AddComponent<engine::BoxCollider>();
  collider->size = kColliderSize;
  collider->center = kColliderCentre;
  Picture("Tile", root->transform(), art::Tile(color), {kTileSize, kTileSize * art::kFlatStretch, 1}, kTileOrder);
  engine::SpriteRenderer* icon =
      Picture("Icon", root->transform(), nullptr, {kIconSize, kIconSize * art::kFlatStretch, 1}, kIconOrder);
  icon->gameObject()->SetActive(false);
  auto* platform = root->AddComponent<Platform>();
  platform->sprite = engine::Ref<engine::SpriteRenderer>(icon);
  platform->anim = engine::Ref<engine::Animator>(root->AddComponent<engine::Animator>(animations));
  return root;
}

GameObject* BackTemplate(engine::Transform* templates) {
  GameObject* root = New("PlatformBack", templates);
  GameObject* flash = New("Flash", root->transform());
  auto* mesh = flash->AddComponent<engine::MeshRenderer>();
  const float half = kBackWidth / 2, deep = kTileSize * art::kFlatStretch / 2;
  const engine::Vec2 corners[4] = {{-half, -deep}, {-half, deep}, {half, deep}, {half, -deep}};
  mesh->AddQuad(mesh->AddPart(nullptr), corners, {0, 0, 1, 1}, kFlashColor);
  mesh->sortingOrder = kBackOrder;
  mesh->material().color.a = 0;
  auto* platform = root->AddComponent<Platform>();
  platform->meshRenderer = engine::Ref<engine::MeshRenderer>(mesh);
  return root;
}

Pool* NewPool(const std::string& name, engine::Transform* parent, GameObject* item, int startAmount) {
  auto* pool = New(name, parent)->AddComponent<Pool>();
  pool->itemPrefab = engine::Ref<GameObject>(item);
  pool->startAmount = startAmount;
  return pool;
}

LevelGenerator* BuildGenerator(engine::Transform* root, engine::Transform* templates, SkipstoneGameController& game) {
  auto* generator = New("LevelGenerator", root)->AddComponent<LevelGenerator>();
  const auto animations = PlatformAnimations();
  engine::Transform* at = generator->transform();
  generator->platformPool = engine::Ref<Pool>(
      NewPool("PlatformPool", at, PlatformTemplate("Platform", templates, kTileColor, animations), kPlatformPoolSize));
  GameObject* moving = PlatformTemplate("MovingPlatform", templates, kMovingTileColor, animations);
  moving->set_tag(std::string(LevelGenerator::kMovingTag));
  moving->AddComponent<MovingLoop>();
  generator->movingPlatformPool = engine::Ref<Pool>(NewPool("MovingPlatformPool", at, moving, kMovingPoolSize));
  generator->platformBackPool =
      engine::Ref<Pool>(NewPool("PlatformBackPool", at, BackTemplate(templates), kPlatformPoolSize));
  generator->gameController = engine::Ref<SkipstoneGameController>(&game);
  return generator;
}

engine::ParticleSystem* BuildHitEffect(engine::Transform* root) {
  auto* burst = New("HitEffect", root)->AddComponent<engine::ParticleSystem>();
  burst->playOnAwake = false;
  burst->looping = false;
  burst->duration = 0.5f;
  burst->rateOverTime = 0;
  burst->bursts = {engine::ParticleBurst{0, 12, 1, 0.01f}};
  burst->shape = engine::ParticleShape::Circle;
  burst->shapeRadius = 0.3f;
  burst->startLifetime = {0.3f, 0.5f};
  burst->startSpeed = {2, 4};
  burst->startSize = {0.12f, 0.22f};
  burst->startColor = {1, 0.95f, 0.6f, 1};
  burst->simulationSpace = engine::ParticleSimulationSpace::World;
  burst->colorOverLifetime = true;
  burst->maxParticles = 48;
  burst->sortingOrder = kBurstOrder;
  return burst;
}

Player* BuildBall(engine::Transform* root, engine::Transform* templates, SkipstoneGameController& game) {
  GameObject* ballRoot = New(SkipstoneGameScene::kBallName, root);
  GameObject* jumping = New("JumpingPart", ballRoot->transform());
  jumping->AddComponent<engine::Rigidbody>()->isKinematic = true;
  const Vec3 ballScale{kBallSize, kBallSize * art::kUprightStretch, 1};
  engine::SpriteRenderer* sphere =
      Picture("Sphere", ballRoot->transform(), art::Ball(kBallColor), ballScale, kBallOrder);
  auto* picture = sphere->gameObject()->AddComponent<BallPicture>();
  picture->follow = engine::Ref<engine::Transform>(jumping->transform());
  picture->restScale = ballScale;

  GameObject* ground = New("Ground", ballRoot->transform(), RenderLayers::kGround);
  auto* floor = ground->AddComponent<engine::BoxCollider>();
  floor->size = kGroundSize;
  floor->center = kGroundCentre;

  // The ring's renderer is on its own object, which Init tints.
  engine::SpriteRenderer* ring =
      Picture("Ring", templates, art::Ring(), {kRingSize, kRingSize * art::kFlatStretch, 1}, kRingOrder);
  ring->gameObject()->AddComponent<RoundRingEffect>();

  auto* ball = ballRoot->AddComponent<Player>();
  ball->gameController = engine::Ref<SkipstoneGameController>(&game);
  ball->jumpingPart = engine::Ref<GameObject>(jumping);
  ball->groundLayer = RenderLayers::Mask(RenderLayers::kGround);
  ball->platformLayer = RenderLayers::Mask(RenderLayers::kPlatform);
  ball->hitEffect = engine::Ref<engine::ParticleSystem>(BuildHitEffect(root));
  NewPool("RingPool", ballRoot->transform(), ring->gameObject(), kRingPoolSize);
  return ball;
}

engine::Camera* BuildRoadCamera(engine::Transform* ball) {
  GameObject* object = New(SkipstoneGameScene::kRoadCameraName, nullptr, RenderLayers::kDefault);
  object->transform()->set_position(ball->position() + kRoadCameraOffset);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->tiltDegrees = art::kRoadTilt;
  camera->orthographicSize = kRoadCameraSize;
  camera->depth = 1;
  camera->clearFlags = engine::CameraClearFlags::Nothing;
  camera->cullingMask = kRoadMask;
  auto* follow = object->AddComponent<CameraFollow>();
  follow->target = engine::Ref<engine::Transform>(ball);
  follow->smoothDamp = kRoadCameraSmoothing;
  return camera;
}

}  // namespace

void SkipstoneGameScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void SkipstoneGameScene::Build() {
  GameController* built = GameScene::BuildWith(
      [](GameObject& root) -> GameController* { return root.AddComponent<SkipstoneGameController>(); }, nullptr,
      [](GameObject& object) -> MusicController* {
        auto* clock = object.AddComponent<SkipstoneMusicController>();
        clock->levelData = engine::Ref<LevelData>(object.AddComponent<SkipstoneLevelData>());
        return clock;
      });
  auto& game = *static_cast<SkipstoneGameController*>(built);
  if (game.mainCamera) game.mainCamera->cullingMask = ~kRoadMask;
  if (BoxBase* note = game.boxSquarePrefab ? game.boxSquarePrefab->GetComponent<BoxBase>() : nullptr)
    for (int lane = 0; lane < 4; ++lane) note->iconSpriteList.push_back(art::LaneIcon(lane));

  GameObject* templates = GameObject::New("SkipstoneTemplates");
  templates->SetActive(false);
  GameObject* root = GameObject::New(kRootName);
  auto* manager = root->AddComponent<SkipstoneGameManager>();
  manager->gameController = engine::Ref<GameController>(&game);
  manager->gameTheme = engine::Ref<GameTheme>(root->AddComponent<GameTheme>());
  LevelGenerator* generator = BuildGenerator(root->transform(), templates->transform(), game);
  Player* ball = BuildBall(root->transform(), templates->transform(), game);
  generator->player = engine::Ref<Player>(ball);
  manager->levelGenerator = engine::Ref<LevelGenerator>(generator);
  manager->player = engine::Ref<Player>(ball);
  manager->roundRingPool =
      engine::Ref<Pool>(ball->transform()->Find("RingPool")->GetComponent<Pool>());
  ball->mainCamera = engine::Ref<engine::Camera>(BuildRoadCamera(ball->transform()));
}

}  // namespace Skipstone
