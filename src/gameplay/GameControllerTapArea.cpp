// GameController: replacing the tap area during a game (the stage animation
// tool does it), and the tap-button groups beside it.
#include "engine/core/Objects.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "ui/ImageAnimate.h"

namespace {

// Copies `source` in place of `*area` (its parent, its world position, the
// source's own local scale; under `fallbackParent` when there was none),
// moves the beat listener over, and takes the copy's frame animators as the
// lane targets.
void ReplaceTapArea(engine::GameObject& source, engine::Ref<engine::Transform>& area,
                    std::vector<engine::Ref<ImageAnimate>>& targets, MusicController* beat,
                    engine::Transform* fallbackParent) {
  engine::Transform* old = area.get();
  engine::GameObject* copy = engine::Instantiate(source, old ? old->parent() : fallbackParent);
  copy->transform()->set_localScale(source.transform()->localScale());
  if (old) {
    copy->transform()->set_position(old->position());
    if (beat) beat->Remove(engine::Ref<engine::GameObject>(old->gameObject()));
    engine::Destroy(old->gameObject());
  }
  area = engine::Ref<engine::Transform>(copy->transform());
  targets.clear();
  for (ImageAnimate* target : copy->GetComponentsInChildren<ImageAnimate>(true)) targets.emplace_back(target);
  if (beat) beat->Add(engine::Ref<engine::GameObject>(copy));
  copy->SetActive(true);
}

}  // namespace

void GameController::ChangeTapArea(engine::GameObject* tapArea) {
  if (!tapArea) return;
  MusicController* beat = musicController.get();
  ReplaceTapArea(*tapArea, tTapArea, listTouchEffect, beat, transform());
  if (IsReversedLayout()) ReplaceTapArea(*tapArea, tTapArea2, listNoteTargetEffect, beat, transform());
  AttachLanePushes();
  OnTapAreaChanged();
}

// A hook for the mode controllers.
void GameController::OnTapAreaChanged() {}

