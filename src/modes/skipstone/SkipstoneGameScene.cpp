/*
 * Builds the mode's scene in two steps: the core game scene comes first, with this mode's
 * controller and clock put in, and the road, ball, pools, theme and second camera are then laid
 * around it and wired together. Pooled items have their templates under one inactive object. The
 * main camera and the road camera split the layers between them, so the stage shows behind the
 * road. Child names, shared materials and layer masks tie the pieces together, so a change to one
 * has to be followed where it is looked up.
 */
#include "modes/skipstone/SkipstoneGameScene.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/fx/Collider.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "gameplay/BoxBase.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/GameScene.h"
#include "gameplay/RenderLayers.h"
#include "hud/GameUI.h"
#include "hud/TextScoreBonusEffect.h"
#include "modes/skipstone/BallPicture.h"
#include "modes/skipstone/GameTheme.h"
#include "modes/skipstone/GameUI.h"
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
#include "modes/skipstone/Star.h"
#include "ui/MovingLoop.h"

namespace Skipstone {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace art = SkipstoneArt;

constexpr int kRoadLayer = RenderLayers::kPlatform;
// What the road camera draws. BuildAround gives the main camera the complement of this mask, so no
// layer is drawn by both; a new road object on a layer outside it would appear in the stage's view
// instead.
constexpr int kRoadMask =
    RenderLayers::Mask(RenderLayers::kGround) | RenderLayers::Mask(RenderLayers::kPlatform) |
    RenderLayers::Mask(RenderLayers::kLuckyStar);

// A platform: 1.6 wide and deep, its top at y 0.
constexpr float kTileSize = 1.6f;
constexpr Vec3 kColliderSize{kTileSize, 0.2f, kTileSize};
// Half the collider's height below zero, so the box spans y -0.2 to 0 and its upper face is level
// with the drawn tile.
constexpr Vec3 kColliderCentre{0, -0.1f, 0};
constexpr engine::Color kTileColor{0.82f, 0.9f, 1, 0.95f};
constexpr engine::Color kMovingTileColor{1, 0.86f, 0.6f, 0.95f};
constexpr float kIconSize = 0.9f;
// The back platform's flash: across the five lanes (with its 4.5 scale).
constexpr float kBackWidth = 2.1f;
constexpr engine::Color kFlashColor{1, 0.25f, 0.25f, 0.6f};
constexpr float kBallSize = 0.8f;
constexpr engine::Color kBallColor{1, 0.85f, 0.3f, 1};
// The road's lines between the lanes and its edges beside the outer lanes.
constexpr float kRoadLineX[] = {-3, -1, 1, 3};
constexpr float kRoadLineWidth = 0.15f;
// With its width of 0.25 an edge covers x 4.775 to 5.025 on its side, clear of the outermost lane
// lines at 3.
constexpr float kEdgeX = 4.9f;
constexpr float kRoadLength = 60;
// Half the length either way gives a road from z -5 to z 55, measured from the ball's root.
constexpr float kRoadCentreZ = 25;
constexpr float kEdgeWidth = 0.25f;
constexpr engine::Vec2 kThemeBandSize{540, 10};
constexpr engine::Vec2 kThemeBandAt{0, -475};
constexpr float kProgressBarWidth = 400;
constexpr const char* kLeftEdgeName = "LeftEdge";
constexpr const char* kRightEdgeName = "RightEdge";
enum SortingOrder { kRoadOrder = -1, kBackOrder = 0, kTileOrder = 1, kIconOrder = 2, kRingOrder = 3, kBallOrder = 5, kBurstOrder = 6 };
// The floor the steering ray meets, from behind the ball to well ahead.
constexpr Vec3 kGroundSize{40, 1, 80};
// With the size above, the box spans z -20 to 60 and y -1 to 0, so its upper face lies in the
// plane of the platforms' tops.
constexpr Vec3 kGroundCentre{0, -0.5f, 20};
// The road camera: its view, and where it stands from the ball.
constexpr float kRoadCameraSize = 9;
constexpr Vec3 kRoadCameraOffset{0, 20, -5.7f};
constexpr float kRoadCameraSmoothing = 0.05f;
// The share of the screen's height under the HUD's top band.
constexpr float kRoadViewportHeight = 0.855f;
// Starting amounts only: SkipstoneGameManager::StartGame asks for more moving platforms and rings
// once the chart is known.
constexpr int kPlatformPoolSize = 8;
constexpr int kMovingPoolSize = 2;
constexpr int kRingPoolSize = 6;

// The layer goes on this one object and is not taken from the parent, so a child that needs
// another layer, such as the ground, must name it. A null parent makes a root object.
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
  // The scale curves write absolute values, so this must equal the scale PlatformTemplate gives
  // the tile, or the tile would change size after its first bounce. In nlohmann's brace lists,
  // pairs led by a string make an object and anything else an array, so this is an array of two
  // numbers.
  const nlohmann::json rest = {kTileSize, kTileSize * art::kFlatStretch};
  // Both axes shrink to 85 percent, which takes the width from 1.6 to 1.36 at the middle of the
  // bounce.
  const nlohmann::json squashed = {kTileSize * 0.85f, kTileSize * art::kFlatStretch * 0.85f};
  auto trigger = [](const char* name) { return nlohmann::json{{"name", name}, {"type", "trigger"}}; };
  auto when = [](const char* name) { return nlohmann::json::array({{{"parameter", name}, {"mode", "if"}}}); };
  // Exit time 1 is the end of the clip, so the state plays through once before it falls back to
  // Idle.
  const nlohmann::json back = {{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}};
  // Hit and Spawn can start from any state, but Perfect is entered only from Hit, so its trigger
  // has no effect unless a hit is triggered too. The curves find their target by the child name
  // "Tile", which PlatformTemplate must keep.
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

// Makes the pattern for both the still and the moving platforms. The collider sits on the root
// while the animations scale the Tile child, so a squashed or growing tile never changes the
// surface the ball lands on.
GameObject* PlatformTemplate(const std::string& name, engine::Transform* templates, engine::Color color,
                             const std::shared_ptr<engine::AnimatorController>& animations,
                             const std::shared_ptr<engine::Material>& themed) {
  GameObject* root = New(name, templates);
  auto* collider = root->AddComponent<engine::BoxCollider>();
  collider->size = kColliderSize;
  collider->center = kColliderCentre;
  // The material is shared, not copied, so one change of its colour by the theme reaches every
  // platform that uses it.
  Picture("Tile", root->transform(), art::Tile(color), {kTileSize, kTileSize * art::kFlatStretch, 1}, kTileOrder)
      ->sharedMaterial = themed;
  engine::SpriteRenderer* icon =
      Picture("Icon", root->transform(), nullptr, {kIconSize, kIconSize * art::kFlatStretch, 1}, kIconOrder);
  // The icon has no sprite yet, so it stays off until a platform is given one.
  icon->gameObject()->SetActive(false);
  auto* platform = root->AddComponent<Platform>();
  platform->sprite = engine::Ref<engine::SpriteRenderer>(icon);
  platform->anim = engine::Ref<engine::Animator>(root->AddComponent<engine::Animator>(animations));
  return root;
}

// The back platform has no collider, animator or icon: its Platform component gets only the mesh
// renderer, and the ball cannot land on it.
GameObject* BackTemplate(engine::Transform* templates) {
  GameObject* root = New("PlatformBack", templates);
  GameObject* flash = New("Flash", root->transform());
  auto* mesh = flash->AddComponent<engine::MeshRenderer>();
  const float half = kBackWidth / 2, deep = kTileSize * art::kFlatStretch / 2;
  const engine::Vec2 corners[4] = {{-half, -deep}, {-half, deep}, {half, deep}, {half, -deep}};
  mesh->AddQuad(mesh->AddPart(nullptr), corners, {0, 0, 1, 1}, kFlashColor);
  mesh->sortingOrder = kBackOrder;
  // The red stays in the quad's own colour while the material starts fully transparent, so the
  // flash is unseen until the material's alpha is raised.
  mesh->material().color.a = 0;
  auto* platform = root->AddComponent<Platform>();
  platform->meshRenderer = engine::Ref<engine::MeshRenderer>(mesh);
  return root;
}

// The pool refers to the item and does not take it as a child, so a template stays where it was
// built, under the inactive templates object.
Pool* NewPool(const std::string& name, engine::Transform* parent, GameObject* item, int startAmount) {
  auto* pool = New(name, parent)->AddComponent<Pool>();
  pool->itemPrefab = engine::Ref<GameObject>(item);
  pool->startAmount = startAmount;
  return pool;
}

// The generator's player is left empty here, because the ball is built later; BuildAround fills it
// in. Both platform kinds share one animator controller and one material.
LevelGenerator* BuildGenerator(engine::Transform* root, engine::Transform* templates, SkipstoneGameController& game,
                               const std::shared_ptr<engine::Material>& platformMaterial) {
  auto* generator = New("LevelGenerator", root)->AddComponent<LevelGenerator>();
  const auto animations = PlatformAnimations();
  engine::Transform* at = generator->transform();
  generator->platformPool = engine::Ref<Pool>(NewPool(
      "PlatformPool", at, PlatformTemplate("Platform", templates, kTileColor, animations, platformMaterial),
      kPlatformPoolSize));
  // A moving platform is the ordinary template in another colour, with a looping movement and a
  // tag that tells the two kinds apart.
  GameObject* moving = PlatformTemplate("MovingPlatform", templates, kMovingTileColor, animations, platformMaterial);
  moving->set_tag(std::string(LevelGenerator::kMovingTag));
  moving->AddComponent<MovingLoop>();
  generator->movingPlatformPool = engine::Ref<Pool>(NewPool("MovingPlatformPool", at, moving, kMovingPoolSize));
  generator->platformBackPool =
      engine::Ref<Pool>(NewPool("PlatformBackPool", at, BackTemplate(templates), kPlatformPoolSize));
  generator->gameController = engine::Ref<SkipstoneGameController>(&game);
  return generator;
}

// With no steady rate and no play on waking, particles come only from the burst list, each time
// something plays the effect.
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
  // In world space the sparks stay where the ball struck instead of being dragged along when the
  // emitter moves.
  burst->simulationSpace = engine::ParticleSimulationSpace::World;
  burst->colorOverLifetime = true;
  burst->maxParticles = 48;
  burst->sortingOrder = kBurstOrder;
  return burst;
}

// Builds the ball as a root with separate parts: JumpingPart carries the body and collider, Sphere
// is only the picture, and Ground holds the floor and the road's drawing. The floor hangs under
// the root, so it travels with the ball and the steering ray keeps something to meet however far
// the run goes.
Player* BuildBall(engine::Transform* root, engine::Transform* templates, SkipstoneGameController& game,
                  const std::shared_ptr<engine::Material>& roadMaterial) {
  GameObject* ballRoot = New(SkipstoneGameScene::kBallName, root);
  GameObject* jumping = New("JumpingPart", ballRoot->transform());
  // Kinematic, so that gravity and collisions do not move the part and its height is left to the
  // code.
  jumping->AddComponent<engine::Rigidbody>()->isKinematic = true;
  // What a star on the road recognises the ball by. Its collider is off
  // the platform and ground layers, so the landing test and the steering
  // ray never meet the ball itself; the part draws nothing of its own.
  jumping->set_tag(Star::kPlayerTag);
  jumping->set_layer(RenderLayers::kDefault);
  jumping->AddComponent<engine::BoxCollider>()->size = {kBallSize, kBallSize, kBallSize};
  const Vec3 ballScale{kBallSize, kBallSize * art::kUprightStretch, 1};
  engine::SpriteRenderer* sphere =
      Picture("Sphere", ballRoot->transform(), art::Ball(kBallColor), ballScale, kBallOrder);
  // The picture is a sibling of the jumping part, not its child, so it must be told what to
  // follow; restScale repeats the scale set above, which is the shape to return to.
  auto* picture = sphere->gameObject()->AddComponent<BallPicture>();
  picture->follow = engine::Ref<engine::Transform>(jumping->transform());
  picture->restScale = ballScale;

  GameObject* ground = New("Ground", ballRoot->transform(), RenderLayers::kGround);
  auto* floor = ground->AddComponent<engine::BoxCollider>();
  floor->size = kGroundSize;
  floor->center = kGroundCentre;
  // The road: lines between the lanes, tinted by the theme through their
  // shared material, and its two edges, which the theme recolours as
  // background objects; all lie flat from behind the ball to the far end of
  // the view, leaving the stage seen between them.
  for (float x : kRoadLineX) {
    engine::SpriteRenderer* line = Picture("RoadLine", ground->transform(), art::Band(),
                                           {kRoadLineWidth, kRoadLength * art::kFlatStretch, 1}, kRoadOrder);
    line->sharedMaterial = roadMaterial;
    line->transform()->set_localPosition({x, 0, kRoadCentreZ});
  }
  for (float side : {-1.0f, 1.0f}) {
    engine::SpriteRenderer* edge = Picture(side < 0 ? kLeftEdgeName : kRightEdgeName, ground->transform(), art::Band(),
                                           {kEdgeWidth, kRoadLength * art::kFlatStretch, 1}, kRoadOrder);
    edge->transform()->set_localPosition({side * kEdgeX, 0, kRoadCentreZ});
  }

  // The ring's renderer is on its own object, which Init tints; the effect
  // sizes it.
  engine::SpriteRenderer* ring = Picture("Ring", templates, art::Ring(), {1, 1, 1}, kRingOrder);
  ring->gameObject()->AddComponent<RoundRingEffect>();

  auto* ball = ballRoot->AddComponent<Player>();
  ball->gameController = engine::Ref<SkipstoneGameController>(&game);
  ball->jumpingPart = engine::Ref<GameObject>(jumping);
  // These masks must match the layers used above: Ground is on kGround, and the platforms get
  // kPlatform as the default of New.
  ball->groundLayer = RenderLayers::Mask(RenderLayers::kGround);
  ball->platformLayer = RenderLayers::Mask(RenderLayers::kPlatform);
  ball->hitEffect = engine::Ref<engine::ParticleSystem>(BuildHitEffect(root));
  // BuildAround finds this pool under the ball by its name, so the two strings must stay the same.
  NewPool("RingPool", ballRoot->transform(), ring->gameObject(), kRingPoolSize);
  return ball;
}

// The road camera draws below the HUD's top band (title, score line and
// time bar), so far platforms never run under those lines; the part it
// keeps shows the world at the same place and scale as a full view would.
engine::Camera* BuildRoadCamera(engine::Transform* ball) {
  // A root object, not a child of the ball: as a child it would be carried along rigidly and the
  // follower's smoothing would be lost.
  GameObject* object = New(SkipstoneGameScene::kRoadCameraName, nullptr, RenderLayers::kDefault);
  // The cut moves the view's centre down the screen by this much of the
  // full view's height, in world units on the camera's plane.
  const float drop = (1 - kRoadViewportHeight) * kRoadCameraSize;
  const float tilt = art::kRoadTilt * engine::kDeg2Rad;
  // Moving the camera by d along z shifts its view by d times the sine of the tilt, hence the
  // division. The drop itself is 0.145 * 9 = 1.305: a full view reaches 9 either side of its
  // centre, and the lower 85.5 percent of it runs from -9 to 6.39, whose middle is -1.305.
  object->transform()->set_position(ball->position() + kRoadCameraOffset + Vec3{0, 0, -drop / std::sin(tilt)});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->tiltDegrees = art::kRoadTilt;
  // The half height shrinks by the same share as the viewport, from 9 to 7.695, which keeps a
  // world unit the same size on screen; changing only one of the two would rescale the road.
  camera->orthographicSize = kRoadCameraSize * kRoadViewportHeight;
  camera->rect = {0, 0, 1, kRoadViewportHeight};
  camera->depth = 1;
  // Clearing nothing leaves the picture of the stage in place, and the road is drawn over it.
  camera->clearFlags = engine::CameraClearFlags::Nothing;
  camera->cullingMask = kRoadMask;
  auto* follow = object->AddComponent<CameraFollow>();
  follow->target = engine::Ref<engine::Transform>(ball);
  follow->smoothDamp = kRoadCameraSmoothing;
  return camera;
}

// A thin band along the bottom of the HUD in the theme colour.
GameObject* BuildThemeBand(engine::Transform* hud) {
  GameObject* band = engine::NewUIObject("ThemeBand", hud, kThemeBandSize, kThemeBandAt);
  auto* image = band->AddComponent<engine::Image>();
  // The band is decoration, so it must not catch touches meant for the controls or the steering.
  image->raycastTarget = false;
  return band;
}

// The mode's own HUD panel, held inactive: no controller drives it.
Skipstone::GameUI* BuildPanel(engine::Transform* hud, GameController& game) {
  GameObject* root = engine::NewUIObject("SkipstoneGameUI", hud, {540, 200}, {0, 330});
  auto* panel = root->AddComponent<Skipstone::GameUI>();
  panel->scoreText = engine::Ref<engine::Text>(engine::NewLabel("ScoreText", root->transform(), {300, 50}, {0, 60}, "0", 32));
  GameObject* bar = engine::NewUIObject("ProgressBar", root->transform(), {kProgressBarWidth, 16}, {0, 10});
  bar->AddComponent<engine::Image>()->color = engine::Color{0.15f, 0.15f, 0.2f, 0.8f};
  GameObject* fill = engine::NewUIObject("ProgressStar", bar->transform(), {0, 16});
  // Anchors and pivot all sit on the bar's left end, so a growing width extends the fill to the
  // right only: a width of 200 covers the left half of the 400 wide bar.
  fill->rectTransform()->set_anchorMin({0, 0.5f});
  fill->rectTransform()->set_anchorMax({0, 0.5f});
  fill->rectTransform()->set_pivot({0, 0.5f});
  fill->AddComponent<engine::Image>()->color = engine::Color{1, 0.85f, 0.3f, 1};
  panel->progressStar = engine::Ref<engine::RectTransform>(fill->rectTransform());
  panel->progressWidth = kProgressBarWidth;
  engine::Ref<engine::GameObject>* marks[] = {&panel->star1, &panel->star2, &panel->star3};
  for (int i = 0; i < 3; ++i) {
    // The stars stand at each third of the bar, measured from its centre: x is about -66.7, 66.7
    // and 200, the last one on the right end.
    GameObject* star = engine::NewUIObject("Star" + std::to_string(i + 1), bar->transform(), {28, 28},
                                           {kProgressBarWidth * (i + 1) / 3 - kProgressBarWidth / 2, 24});
    star->AddComponent<engine::Image>()->color = engine::Color{1, 0.85f, 0.3f, 1};
    star->SetActive(false);
    *marks[i] = engine::Ref<GameObject>(star);
  }
  engine::Text* loading = engine::NewLabel("LoadingText", root->transform(), {300, 40}, {0, -40}, "Loading...", 24);
  loading->gameObject()->SetActive(false);
  panel->loadingTextObj = engine::Ref<GameObject>(loading->gameObject());
  // The panel gets its own copy of the core's bonus popup, so using one does not disturb the
  // other; without a default popup scoreBonusText stays empty.
  if (game.defaultTextScoreBonusEffect)
    if (GameObject* popup = engine::Instantiate(*game.defaultTextScoreBonusEffect->gameObject(), root->transform()))
      panel->scoreBonusText = engine::Ref<TextScoreBonusEffect>(popup->GetComponent<TextScoreBonusEffect>());
  root->SetActive(false);
  return panel;
}

}  // namespace

void SkipstoneGameScene::Register() { engine::SceneRegistry::Register(kName, Build); }

// The core scene is built by GameScene::BuildWith, which is handed two hooks: one adds this mode's
// controller to the root, the other its clock.
void SkipstoneGameScene::Build() {
  BuildAround([](GameScene::AddMusicController addMusicController) {
    return GameScene::BuildWith(
        [](GameObject& root) -> GameController* { return root.AddComponent<SkipstoneGameController>(); }, nullptr,
        addMusicController);
  });
}

MusicController* SkipstoneGameScene::AddMusicController(GameObject& object) {
  auto* clock = object.AddComponent<SkipstoneMusicController>();
  // SkipstoneGameManager::FillRingPool casts this level data to SkipstoneLevelData to read the
  // tiles; with another type it would return early and leave the ring pool at its starting size.
  clock->levelData = engine::Ref<LevelData>(object.AddComponent<SkipstoneLevelData>());
  return clock;
}

// Takes the core builder as a parameter, so the same road can be laid around a differently built
// core. That builder must return a SkipstoneGameController, since the cast below is unchecked,
// with its musicController set up through AddMusicController.
SkipstoneGameController* SkipstoneGameScene::BuildAround(BuildCore buildCore) {
  GameController* built = buildCore(AddMusicController);
  auto& game = *static_cast<SkipstoneGameController*>(built);
  game.skipstoneMusic = engine::Ref<SkipstoneMusicController>(game.musicController->GetComponent<SkipstoneMusicController>());
  if (game.mainCamera) game.mainCamera->cullingMask = ~kRoadMask;
  // The icons go on the note prefab in lane order, behind whatever its list already holds.
  if (BoxBase* note = game.boxSquarePrefab ? game.boxSquarePrefab->GetComponent<BoxBase>() : nullptr)
    for (int lane = 0; lane < 4; ++lane) note->iconSpriteList.push_back(art::LaneIcon(lane));

  GameObject* templates = GameObject::New("SkipstoneTemplates");
  // Children of an inactive object are inactive too, so the templates are neither drawn nor hit
  // while they wait to be copied.
  templates->SetActive(false);
  GameObject* root = GameObject::New(kRootName);
  auto* manager = root->AddComponent<SkipstoneGameManager>();
  manager->gameController = engine::Ref<GameController>(&game);
  auto* theme = root->AddComponent<GameTheme>();
  manager->gameTheme = engine::Ref<GameTheme>(theme);
  // White until the first theme fades them; the road starts unseen.
  auto platformMaterial = engine::Material::Create(engine::Color::White(), "SkipstonePlatform");
  auto roadMaterial = engine::Material::Create(engine::Color{1, 1, 1, 0}, "SkipstoneRoad");
  // The theme holds the very materials the platforms and road lines are given below, so fading one
  // here recolours them without a list of renderers.
  theme->platformShaderList = {platformMaterial};
  theme->roadShaderList = {roadMaterial};
  LevelGenerator* generator = BuildGenerator(root->transform(), templates->transform(), game, platformMaterial);
  Player* ball = BuildBall(root->transform(), templates->transform(), game, roadMaterial);
  // Generator and ball are built one after the other and refer to the same game, so this link can
  // be made only now that both exist.
  generator->player = engine::Ref<Player>(ball);
  manager->levelGenerator = engine::Ref<LevelGenerator>(generator);
  manager->player = engine::Ref<Player>(ball);
  manager->roundRingPool =
      engine::Ref<Pool>(ball->transform()->Find("RingPool")->GetComponent<Pool>());
  // The camera takes its starting place from the ball's position, so the ball has to be built
  // first.
  ball->mainCamera = engine::Ref<engine::Camera>(BuildRoadCamera(ball->transform()));

  // The core's HUD is optional: without it neither the panel nor the theme band is made, and the
  // road still works.
  Skipstone::GameUI* panel = game.gameUI ? BuildPanel(game.gameUI->transform(), game) : nullptr;
  engine::Transform* ground = ball->transform()->Find("Ground");
  // Objects the theme recolours directly, not through a material. A missing HUD or effect still
  // puts a null entry in the list, so code that walks bgList has to test each one. The edges are
  // looked up by the same name constants that BuildBall uses.
  for (engine::GameObject* themed :
       {game.gameUI ? BuildThemeBand(game.gameUI->transform()) : nullptr,
        panel && panel->scoreText ? panel->scoreText->gameObject() : nullptr,
        ground->Find(kLeftEdgeName)->gameObject(), ground->Find(kRightEdgeName)->gameObject(),
        ball->hitEffect ? ball->hitEffect->gameObject() : nullptr})
    theme->bgList.emplace_back(themed);
  return &game;
}

}  // namespace Skipstone
