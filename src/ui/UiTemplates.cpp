/*
 * Builds two UI object trees in code and registers their builder functions by path, so that a
 * template is made by calling its builder. Each builder creates the root first, adds the children
 * under it, then wires the components to one another and returns the root. Sizes and limits shared
 * with other code come from constants of UiTemplates, Toast and AlphaLoading.
 */
#include "ui/UiTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "ui/AlphaLoading.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"
#include "ui/Toast.h"
#include "ui/ToastManager.h"

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Transform;

void UiTemplates::Register() {
  engine::Template::Register(std::string(ToastManager::kTemplatePath), &UiTemplates::BuildToast);
  engine::Template::Register(std::string(AlphaLoading::kTemplatePath), &UiTemplates::BuildAlphaLoadingCanvas);
}

GameObject* UiTemplates::BuildToast(Transform* parent) {
  // The toast hangs from its top edge, so that a longer message grows it
  // downward from where a one-line toast stands.
  constexpr engine::Vec2 kTop{0.5f, 1};
  GameObject* root = engine::NewUIObject("Toast", parent, {300, 60});
  root->rectTransform()->set_pivot(kTop);
  auto* background = root->AddComponent<engine::Image>();
  background->color = Color(0.1f, 0.1f, 0.12f, 0.85f);
  background->raycastTarget = false;
  root->AddComponent<Toast>()->startPosition = -400;

  // Half of the fit margin goes above the label; the other half is left below it once the toast is
  // kFitMargin taller than its text.
  const float inset = Toast::kFitMargin / 2;
  Text* label = engine::NewLabel("Label", root->transform(), {kToastTextWidth, 50}, {}, "", kToastFontSize);
  engine::RectTransform* labelRect = label->rectTransform();
  // Anchors and pivot all sit at top centre, so when the fitter resizes the label its top edge
  // stays `inset` below the toast's top, and it grows downward and evenly to both sides.
  labelRect->set_anchorMin(kTop);
  labelRect->set_anchorMax(kTop);
  labelRect->set_pivot(kTop);
  labelRect->set_anchoredPosition({0, -inset});
  label->alignment = engine::TextAnchor::UpperCenter;
  label->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  // Overflow lets wrapped lines run past the rectangle's initial height of 50; maxLines is what
  // bounds the text.
  label->verticalOverflow = engine::VerticalWrapMode::Overflow;
  label->maxLines = kToastMaxLines;
  auto* fit = label->gameObject()->AddComponent<engine::ContentSizeFitter>();
  fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  // Without this cap the preferred width would follow the whole message on one line, and wrapping
  // would have no width to work against.
  fit->maxWidth = kToastTextWidth;
  return root;
}

GameObject* UiTemplates::BuildAlphaLoadingCanvas(Transform* parent) {
  engine::Canvas* canvas =
      engine::NewCanvas("AlphaLoadingCanvas", engine::RenderMode::ScreenSpaceOverlay, kLoadingSortingOrder);
  GameObject* root = canvas->gameObject();
  // The false keeps the local placement instead of the world one, so the canvas takes its position
  // relative to the new parent.
  if (parent) root->transform()->SetParent(parent, false);

  GameObject* bgObject = engine::NewUIObject("bg", root->transform(), {0, 0});
  // Stretching makes the backdrop follow the canvas size, which is why it can be created with size
  // 0 x 0.
  bgObject->rectTransform()->StretchToParent();
  auto* bg = bgObject->AddComponent<engine::Image>();
  bg->color = Color(0, 0, 0, 0);

  // Two lines of its size, and smaller for a longer message ("Loading map <name> - progress <n>").
  Text* label =
      PanelParts::ShrinkToFit(engine::NewLabel("loadingText", root->transform(), {480, 100}, {}, "0%", 36), 20);

  auto* overlay = root->AddComponent<AlphaLoading>();
  overlay->maxTimeDestroy = 999999;
  overlay->loadingText = label;
  overlay->bg = bg;
  engine::Button* close = engine::NewButton(std::string(AlphaLoading::kCloseButtonName), root->transform(), {200, 64},
                                            {0, -120}, PanelColours::kButton, "Close", 30);
  // The overlay component must exist before this line, since it is the listener's target.
  close->onClick.AddPersistentListener("AlphaLoading.CloseByPlayer", overlay, &AlphaLoading::CloseByPlayer);
  // The button starts hidden; the overlay is given its object below, so it can still reach it
  // while inactive.
  close->gameObject()->SetActive(false);
  overlay->closeButton = close->gameObject();
  return root;
}
