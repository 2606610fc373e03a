/*
 * Shows an exit question on the back key; its buttons quit the game or hide the question again.
 */
#include "app/ExitGamePopup.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "ui/AlphaLoading.h"

void ExitGamePopup::Awake() {
  // The click handler holds this reference instead of the bare pointer, so it can tell whether the
  // popup still exists.
  engine::Ref<ExitGamePopup> self(this);
  if (btnYes) btnYes->onClick.AddListener([] { engine::Application::Quit(); });
  if (btnNo)
    btnNo->onClick.AddListener([self] {
      if (self) self->Hide();
    });
}

void ExitGamePopup::Update() {
  // A back press that ends a wait on the loading overlay does only that.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !AlphaLoading::HoldsBackKey()) Show();
}

void ExitGamePopup::Show() {
  if (gShow) gShow->SetActive(true);
}

void ExitGamePopup::Hide() {
  if (gShow) gShow->SetActive(false);
}

// A new reference field needs its own line here to be remapped on cloning.
void ExitGamePopup::RemapReferences(const engine::CloneMap& map) {
  map.Remap(btnYes);
  map.Remap(btnNo);
  map.Remap(gShow);
}
