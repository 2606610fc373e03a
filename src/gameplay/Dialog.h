#pragma once
// Dialog: the story dialogue. Load(path, onDone) reads the dialogue text at
// that resource path and shows it; the dialogue object deactivates when it
// ends and onDone runs. A path that gives no text ends at once. The story
// work adds the lines and their pacing; until then a loaded dialogue ends
// when Finish is called.
#include <functional>
#include <string>

#include "engine/core/Component.h"

class Dialog : public engine::Component {
  ENGINE_COMPONENT(Dialog)

 public:
  std::string loadedText;

  void Load(const std::string& path, std::function<void()> onDone);
  void Finish();

 private:
  std::function<void()> onDone_;
};
