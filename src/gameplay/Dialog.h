#pragma once
// Dialog: the story dialogue. Load(path, onDone) reads the dialogue text at
// that resource path and shows it; the dialogue object deactivates when it
// ends and onDone runs. A path that gives no text closes the box at once
// without running onDone (the caller's wait sees the box inactive). The story
// work adds the lines and their pacing; until then a loaded dialogue ends
// when Finish is called.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextAsset;
}

class Dialog : public engine::Component {
  ENGINE_COMPONENT(Dialog)

 public:
  std::string loadedText;
  // The script itself; when set it is read instead of the path given to Load.
  std::shared_ptr<engine::TextAsset> dialogTextAsset;

  void Load(const std::string& path, std::function<void()> onDone);
  void Finish();

 private:
  std::function<void()> onDone_;
};
