/*
 * Builds the song list screen in code: camera, scene controller, canvas with title and Back
 * button, then the scrolling-free stack of rows. The rows' look is set once in an inactive
 * template, which Build hands to SongManager together with the content area. The content area must
 * exist first, because the template is created inside it.
 */
#include "modes/skipstone/SkipstoneSongsScene.h"

#include <string>

#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIFactory.h"
#include "modes/skipstone/SkipstoneSceneController.h"
#include "modes/skipstone/SongHolder.h"
#include "modes/skipstone/SongManager.h"
#include "ui/ScreenCanvas.h"

namespace Skipstone {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;

constexpr Color kBackdrop{0.1f, 0.12f, 0.22f, 1};
constexpr Color kRowColour{0.2f, 0.24f, 0.4f, 1};
constexpr Color kButtonColour{0.3f, 0.28f, 0.5f, 1};
constexpr engine::Vec2 kRowSize{460, 90};
constexpr float kStarSize = 34;

// The SongHolder is added before the label and stars because it keeps references to them and
// supplies the stars' starting colour.
GameObject* RowTemplate(Transform* content) {
  GameObject* row = engine::NewUIObject("SongHolder", content, kRowSize);
  auto* plate = row->AddComponent<engine::Image>();
  plate->color = kRowColour;
  plate->raycastTarget = false;
  auto* holder = row->AddComponent<SongHolder>();
  holder->songName = engine::Ref<engine::Text>(
      engine::NewLabel("SongName", row->transform(), {260, 60}, {-80, 0}, "", 30));
  holder->songName->alignment = engine::TextAnchor::MiddleLeft;
  for (int i = 0; i < 3; ++i) {
    // The star marks sit at x 110, 154 and 198, each 34 wide with 10 between them.
    GameObject* star = engine::NewUIObject("Star" + std::to_string(i + 1), row->transform(), {kStarSize, kStarSize},
                                           {110 + i * (kStarSize + 10), 0});
    auto* mark = star->AddComponent<engine::Image>();
    mark->raycastTarget = false;
    mark->color = holder->inactiveStars;
    holder->stars[i] = engine::Ref<engine::Image>(mark);
  }
  // Kept inactive because it is a pattern for rows and not a song of its own.
  row->SetActive(false);
  return row;
}

}  // namespace

void SkipstoneSongsScene::Register() { engine::SceneRegistry::Register(kName, Build); }

void SkipstoneSongsScene::Build() {
  GameObject::New("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = kBackdrop;
  auto* controller = GameObject::New("SkipstoneSceneController")->AddComponent<SkipstoneSceneController>();

  engine::Canvas* canvas = ScreenCanvas::New();
  Transform* root = canvas->transform();
  engine::NewLabel("Title", root, {360, 70}, {40, 420}, "Skipstone songs", 36);
  // The listener holds a Ref and tests it on each click, so a click without a live controller does
  // nothing.
  engine::Ref<SkipstoneSceneController> leave(controller);
  engine::NewButton("Back", root, {100, 70}, {-210, 420}, kButtonColour, "Back", 26)->onClick.AddListener([leave] {
    if (leave) leave->LoadScene(std::string(SceneController::SCENE_HOME));
  });

  // Takes its width from kRowSize, so a change to the row size carries over to the area.
  GameObject* content = engine::NewUIObject("Content", root, {kRowSize.x, 700}, {0, -20});
  auto* stack = content->AddComponent<engine::VerticalLayoutGroup>();
  stack->spacing = 16;
  // Child control and expansion are off so that the group only places the rows and they keep
  // kRowSize; with the spacing, one row starts 90 + 16 = 106 below the last.
  stack->childControlWidth = false;
  stack->childControlHeight = false;
  stack->childForceExpandWidth = false;
  stack->childForceExpandHeight = false;

  auto* manager = GameObject::New("SongManager")->AddComponent<SongManager>();
  manager->contentHolder = engine::Ref<Transform>(content->transform());
  manager->songHolderPrefab = engine::Ref<GameObject>(RowTemplate(content->transform()));
}

}  // namespace Skipstone
