/*
 * Builds the food scene on top of the shared game scene. Callbacks put the food versions of the
 * controller, music controller and HUD into the shared builder, and the last two are then given a
 * reference back to the controller. Plates, table, player and videos are created next and handed
 * to the controller's fields, which it uses throughout the game. The shared scene has to come
 * first, because the later steps need its controller and camera.
 */
#include "modes/food/FoodGameScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIFactory.h"
#include "engine/video/VideoPlayer.h"
#include "gameplay/Character.h"
#include "gameplay/GameScene.h"
#include "gameplay/InGameAnimationControl.h"
#include "gameplay/StageContent.h"
#include "hud/GameUI.h"
#include "modes/food/Disk.h"
#include "modes/food/FoodGameController.h"
#include "modes/food/FoodGameUI.h"
#include "modes/food/FoodList.h"
#include "modes/food/FoodMusicController.h"
#include "modes/food/FoodPicture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

constexpr float kDiskScale = 1.6f;
constexpr Vec2 kDiskCollider{1, 0.9f};
constexpr Vec3 kLidPlace{0, 0.22f, 0};
constexpr Vec3 kFoodPlace{0, 0.12f, 0};
constexpr float kFoodScale = 0.6f;
// Behind the plates the table; the plate, its food, then its lid; a
// plate's opponent (sorting 21) stands in front of them all.
constexpr int kTableOrder = 2;
constexpr int kPlateOrder = 5;
constexpr int kFoodOrder = 6;
constexpr int kLidOrder = 7;
constexpr engine::Color kTableColor{0.45f, 0.28f, 0.16f, 1};
constexpr Vec3 kTablePlace{0, 0.95f, 0};
constexpr Vec3 kTableSize{6.6f, 0.8f, 1};
constexpr engine::Color kPlayerColor{0.35f, 0.65f, 1.0f, 1};
constexpr float kPlayerScale = 2;
constexpr Vec2 kScreen{540, 960};
constexpr Vec2 kEatVideoSize{300, 300};
// The canvas point over the player's place on a 540 x 960 portrait screen.
constexpr Vec2 kEatVideoPlace{0, -304};

engine::SpriteRenderer* Picture(const std::string& name, Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                                int order, Vec3 at = {}) {
  GameObject* object = GameObject::New(name, parent);
  object->transform()->set_localPosition(at);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

// Makes one closed plate. Lid and food are children of the plate, so their offsets and scales are
// multiplied by its 1.6: the food ends up at 0.6 * 1.6 = 0.96.
Disk* BuildDisk(int index, Transform* parent) {
  // Centres the row on x = 0: with three plates, indexes 0, 1 and 2 give -2.1, 0 and 2.1.
  const float x = (index - (FoodGameScene::kDisks - 1) / 2.0f) * FoodGameScene::kDiskSpacing;
  engine::SpriteRenderer* plate =
      Picture("Disk" + std::to_string(index), parent, FoodPicture::Plate(), kPlateOrder, {x, FoodGameScene::kDiskY, 0});
  Transform* at = plate->transform();
  at->set_localScale({kDiskScale, kDiskScale, 1});
  plate->gameObject()->AddComponent<engine::BoxCollider2D>()->size = kDiskCollider;
  auto* disk = plate->gameObject()->AddComponent<Disk>();
  disk->diskUp = Picture("Lid", at, FoodPicture::Lid(), kLidOrder, kLidPlace)->gameObject();
  // Has no sprite yet, as a plate's food is known only once its stage has loaded; it stays hidden
  // until then.
  engine::SpriteRenderer* food = Picture("Food", at, nullptr, kFoodOrder, kFoodPlace);
  food->transform()->set_localScale({kFoodScale, kFoodScale, 1});
  food->gameObject()->SetActive(false);
  disk->sprFood = food;
  return disk;
}

// Puts the table and the player under one parent. That parent matters later: LoadOpponentCharacter
// finds it through the player and places each opponent under it.
Character* BuildStand(FoodGameController& game) {
  Transform* stand = GameObject::New("FoodStage")->transform();
  engine::SpriteRenderer* table = Picture("Table", stand, StageContent::Quad(kTableColor), kTableOrder, kTablePlace);
  table->transform()->set_localScale(kTableSize);
  Character* player = StageContent::BuildCharacter("Player", true, kPlayerColor, stand);
  player->transform()->set_localPosition(FoodGameScene::kPlayerPlace);
  player->transform()->set_localScale({kPlayerScale, kPlayerScale, 1});
  game.defaultPlayer = player;
  return player;
}

// Makes a hidden video object that shows the player's target texture on a UI picture. If the file
// is not found the object is still created, just without a URL, so the controller's references are
// set either way.
GameObject* Video(const std::string& name, const std::string& file, Transform* canvas, Vec2 size, Vec2 at) {
  GameObject* object = engine::NewUIObject(name, canvas, size, at);
  auto* player = object->AddComponent<engine::VideoPlayer>();
  player->playOnAwake = false;
  if (auto path = engine::Resources::Locate(file, {""})) player->set_url(path->string());
  auto* picture = object->AddComponent<engine::RawImage>();
  picture->texture = player->targetTexture();
  // Lets presses pass through the picture to whatever lies under it.
  picture->raycastTarget = false;
  object->AddComponent<InGameAnimationControl>();
  object->SetActive(false);
  return object;
}

void BuildVideos(FoodGameController& game) {
  // Order -1 keeps the videos under the HUD, so its buttons stay visible and usable during a clip.
  engine::Canvas* canvas = engine::NewCanvas("Videos", engine::RenderMode::ScreenSpaceCamera, -1);
  canvas->worldCamera = game.mainCamera;
  Transform* root = canvas->transform();
  game.videoPlayerEnter = Video("EnterVideo", "Video/food_enter.mp4", root, kScreen, {});
  // The place follows from the player's y of -3.6: the camera's half height on a 540 x 960 screen
  // is about 5.69, and -3.6 / 5.69 * 480 is about -304. Moving the player or changing kCameraWidth
  // means working it out again.
  game.videoPlayerEat = Video("EatVideo", "Video/food_eat.mp4", root, kEatVideoSize, kEatVideoPlace);
  game.videoPlayerEndGame = Video("EndGameVideo", "Video/food_end.mp4", root, kScreen, {});
}

}  // namespace

void FoodGameScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void FoodGameScene::Build() {
  // The cast holds because the first callback is what creates the controller, as a
  // FoodGameController.
  auto* game = static_cast<FoodGameController*>(GameScene::BuildWith(
      [](GameObject& root) -> GameController* { return root.AddComponent<FoodGameController>(); }, nullptr,
      [](GameObject& object) -> MusicController* { return object.AddComponent<FoodMusicController>(); },
      [](GameObject& canvas) -> GameUI* { return canvas.AddComponent<FoodGameUI>(); }));
  const engine::Ref<FoodGameController> food(game);
  game->musicController->GetComponent<FoodMusicController>()->foodGame = food;
  game->gameUI->GetComponent<FoodGameUI>()->foodGame = food;

  Transform* disks = GameObject::New("Disks")->transform();
  // Added in index order, so that IndexOf returns the same number as the plate's object name
  // carries.
  for (int i = 0; i < kDisks; ++i) game->disks.emplace_back(BuildDisk(i, disks));
  BuildStand(*game);
  BuildVideos(*game);
  // Without the list the default foods stay empty, GetFood returns none, and only stages with
  // their own food can fill a plate.
  if (auto foods = engine::Resources::Load<FoodList>(std::string(FoodList::kDefaultPath)))
    game->listFoodDefault = foods->list;

  // Until a plate is opened the score line tells a new player what to do.
  if (game->gameUI && game->gameUI->textInfo) game->gameUI->textInfo->text = kChoosingHint;
}
