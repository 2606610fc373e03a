/*
 * Makes the loading overlay in code: a root canvas with a backdrop and a content holder, both
 * switched off, and a SceneLoading component that is handed references to them. Register stores
 * the builder under the template path, and whoever instantiates that template gets the finished
 * root. The pictures are drawn pixel by pixel during the build, so each overlay owns its own set.
 */
#include "app/scenes/SceneLoadingCanvas.h"

#include <array>
#include <memory>
#include <string>

#include "app/SceneLoading.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/PanelParts.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr int kPictureSize = 128;
constexpr int kStripeWidth = 16;

// A square of diagonal stripes in two tones of `tone`.
std::shared_ptr<engine::Sprite> StripedPicture(const std::string& name, Color tone) {
  auto texture = std::make_shared<engine::Texture2D>(kPictureSize, kPictureSize);
  texture->name = name;
  // The darker tone is 55% of each channel, and it is opaque whatever alpha `tone` has.
  const Color dark{tone.r * 0.55f, tone.g * 0.55f, tone.b * 0.55f, 1};
  // The stripe number is (x + y) / 16 and its parity picks the tone: x + y = 20 gives 1, the full
  // tone, and x + y = 40 gives 2, the dark one. Points with an equal sum share a stripe, which
  // makes the stripes diagonal.
  for (int y = 0; y < kPictureSize; ++y)
    for (int x = 0; x < kPictureSize; ++x) texture->SetPixel(x, y, ((x + y) / kStripeWidth) % 2 ? tone : dark);
  // The pixels must all be written before Apply, which commits them to the texture.
  texture->Apply();
  return engine::Sprite::Create(texture);
}

std::vector<std::shared_ptr<engine::Sprite>> LoadingPictures() {
  static const std::array<Color, SceneLoadingCanvas::kPictureCount> kTones{
      Color{0.95f, 0.35f, 0.55f, 1}, Color{0.3f, 0.65f, 0.95f, 1}, Color{0.98f, 0.8f, 0.25f, 1}};
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  for (size_t i = 0; i < kTones.size(); ++i) pictures.push_back(StripedPicture("loading" + std::to_string(i + 1), kTones[i]));
  return pictures;
}

}  // namespace

void SceneLoadingCanvas::Register() {
  engine::Template::Register(std::string(SceneLoading::kTemplatePath), &SceneLoadingCanvas::Build);
}

GameObject* SceneLoadingCanvas::Build(engine::Transform* parent) {
  engine::Canvas* canvas =
      engine::NewCanvas(std::string(SceneLoading::kTemplatePath), engine::RenderMode::ScreenSpaceOverlay, kSortingOrder);
  GameObject* root = canvas->gameObject();
  // False keeps the local placement instead of preserving the world position. Without a parent the
  // canvas stays a root object.
  if (parent) root->transform()->SetParent(parent, false);

  GameObject* bg = engine::NewUIObject("bg", root->transform(), {0, 0});
  bg->rectTransform()->StretchToParent();
  bg->AddComponent<engine::Image>()->color = Color(0.05f, 0.04f, 0.08f, 1);  // takes touches: nothing below is tapped
  // Only the two children start inactive; the root stays active, and so does the component added
  // to it below.
  bg->SetActive(false);

  GameObject* content = engine::NewUIObject("content", root->transform(), {0, 0});
  content->rectTransform()->StretchToParent();
  content->SetActive(false);

  GameObject* pictureObject = engine::NewUIObject("loadingImage", content->transform(), {240, 240}, {0, 60});
  auto* picture = pictureObject->AddComponent<engine::Image>();
  picture->preserveAspect = true;
  // Touches pass through the picture to the backdrop behind it.
  picture->raycastTarget = false;

  // Two lines of its size under the picture, and smaller for a longer message
  // ("Downloading map <song>...<n>%").
  engine::Text* label = PanelParts::ShrinkToFit(
      engine::NewLabel("loadingText", content->transform(), {500, 100}, {0, -150}, "0%", 36), 20);

  // The fields are filled after AddComponent returns, so nothing that runs while the component is
  // being added can rely on them.
  auto* overlay = root->AddComponent<SceneLoading>();
  overlay->bg = bg;
  overlay->content = content;
  overlay->loadingText = label;
  overlay->loadingImage = picture;
  overlay->loadingSprites = LoadingPictures();
  return root;
}
