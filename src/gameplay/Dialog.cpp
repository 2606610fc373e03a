#include "gameplay/Dialog.h"

#include "engine/assets/DataResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

void Dialog::Load(const std::string& path, std::function<void()> onDone) {
  const auto text = dialogTextAsset ? dialogTextAsset : engine::Resources::Load<engine::TextAsset>(path);
  if (!text) {
    onDone_ = nullptr;
    gameObject()->SetActive(false);
    return;
  }
  onDone_ = std::move(onDone);
  loadedText = std::string(text->text());
  gameObject()->SetActive(true);
}

void Dialog::Finish() {
  gameObject()->SetActive(false);
  auto done = std::move(onDone_);
  onDone_ = nullptr;
  if (done) done();
}
