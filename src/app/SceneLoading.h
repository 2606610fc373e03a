#pragma once
// SceneLoading: the full-screen loading overlay, one for the whole process.
// It covers scene changes, song downloads and screens that prepare their
// content; raised in one scene, it stays up until a controller of the next
// scene ends it.
//
// Instance(): the registered overlay. When there is none, the template
// "SceneLoadingCanvas" is built and kept across scene changes; when that
// template is missing, one error is logged and a bare kept overlay (a label,
// empty `bg` and `content` objects, no pictures) takes its place, so
// Instance() never gives null while a world runs. A SceneLoading created
// while there is none registers itself; a second one does not replace it.
//
// While up, the label shows `progress` followed by `progressSuffix`: 0 when
// raised, then each frame one of `progressSteps` (drawn with equal chance)
// is added, capped at 99, so the label never reaches 100 by itself. The
// first custom text (ShowCustomLoadingText) sets `hasCustomText`, which is
// never cleared: from then on the frame step no longer writes the label, and
// each StartLoading writes "0%" once.
//
// EndLoading sets 100, raises `onHide`, logs "On hide sceneloading" and
// switches `bg` and `content` off `animTime` seconds of game time later. A
// StartLoading during that wait stops the pending hide, so an overlay raised
// again stays up. The calls keep no count: the first EndLoading after any
// number of StartLoading calls lowers the overlay.
//
// Each StartLoading shows one of `loadingSprites` in `loadingImage`, drawn
// with RandomUtil from all of them (the last one included).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventAction.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class SceneLoading : public engine::Component {
  ENGINE_COMPONENT(SceneLoading)

 public:
  static constexpr std::string_view kTemplatePath = "SceneLoadingCanvas";
  static constexpr std::string_view kHideLog = "On hide sceneloading";
  static constexpr std::string_view kNoTemplateError =
      "Can not load loading overlay template: SceneLoadingCanvas; using a bare overlay";

  // The overlay; never null while a world runs (see above).
  static SceneLoading* Instance();

  engine::Ref<engine::Text> loadingText;  // the percentage or the custom text
  engine::Ref<engine::GameObject> bg;       // the backdrop, active only while up
  engine::Ref<engine::GameObject> content;  // the visible contents, active only while up
  engine::EventAction<> onHide;             // raised when hiding begins
  float animTime = 0.2f;                    // seconds from onHide to switching off
  engine::Ref<engine::Image> loadingImage;  // shows one of loadingSprites; may be unset
  std::vector<std::shared_ptr<engine::Sprite>> loadingSprites;
  int progress = 0;
  std::string progressSuffix = "%";
  std::vector<int> progressSteps{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
  bool hasCustomText = false;  // set by the first custom text, never cleared

  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void StartLoading();
  void EndLoading();
  // Sets hasCustomText and writes `text` into the label at once.
  void ShowCustomLoadingText(const std::string& text);

  // What the label shows now ("" without a label).
  std::string shownText() const;
  // Raised by StartLoading and not ended since.
  bool isLoading() const { return isLoading_; }

 private:
  static engine::Ref<SceneLoading>& Stored();
  static engine::GameObject* BuildBareOverlay();

  void RefreshProgressText();
  void ShowOverlay();
  void HideOverlay();
  void ShowRandomPicture();
  engine::Routine HideCor();

  bool isLoading_ = false;
  engine::RoutineHandle hideRoutine_;
};
