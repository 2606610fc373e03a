#pragma once
// SceneLoading: the loading overlay, one for the whole process. So far the
// least that download progress needs: the instance and the custom text; the
// scene-flow item adds raising and lowering, the climbing percentage and the
// pictures.
//
// Instance(): the registered overlay; when there is none, the template
// "SceneLoadingCanvas" is built and kept across scene changes, or, while no
// such template is registered, a bare kept object with a label. A
// SceneLoading created while there is none registers itself; a second one
// does not replace it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class SceneLoading : public engine::Component {
  ENGINE_COMPONENT(SceneLoading)

 public:
  static SceneLoading* Instance();

  engine::Ref<engine::Text> loadingText;  // the percentage or the custom text
  bool hasCustomText = false;             // set by the first custom text, never cleared

  void Awake() override;

  // Sets hasCustomText and writes `text` into the label at once.
  void ShowCustomLoadingText(const std::string& text);
  // What the label shows now ("" without a label).
  std::string shownText() const;

 private:
  static engine::Ref<SceneLoading>& Stored();
};
