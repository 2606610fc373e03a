/*
 * Edits the stored player name through a filtered field. The first enabling fills the field and
 * attaches the filter, each later edit passes through OnNameChanged, and SaveName stores the
 * result before it tells the listeners.
 */
#include "online/support/PlayerNamePopup.h"

#include "engine/core/GameObject.h"
#include "save/IProfileStore.h"
#include "save/StoreRegistry.h"

std::string PlayerNamePopup::FilterName(std::string_view text) {
  std::string kept;
  for (char c : text) {
    // Works byte by byte: the bytes of a multi-byte UTF-8 character fall outside these ranges, so
    // it vanishes whole.
    const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ';
    if (allowed) kept += c;
  }
  return kept;
}

void PlayerNamePopup::OnEnable() {
  // Guards against a second listener on later showings. Without a field `shown_` stays false, so
  // the next enabling tries again.
  if (shown_ || !nameField) return;
  shown_ = true;
  FirstShow();
}

void PlayerNamePopup::FirstShow() {
  if (!nameField) return;
  nameField->SetTextWithoutNotify(StoreRegistry::Instance().GetProfileStore().GetPlayerName());
  engine::Ref<PlayerNamePopup> self(this);
  nameField->onValueChanged.AddListener([self](const std::string& text) {
    if (PlayerNamePopup* popup = self.get()) popup->OnNameChanged(text);
  });
}

void PlayerNamePopup::OnNameChanged(const std::string& text) {
  std::string kept = FilterName(text);
  // Written back silently so the change does not call this method again; "Al-1!" becomes "Al1".
  if (kept != text) nameField->SetTextWithoutNotify(std::move(kept));
}

void PlayerNamePopup::OnDisable() {
  if (onClose) onClose();
}

void PlayerNamePopup::Show() { gameObject()->SetActive(true); }

void PlayerNamePopup::Hide() { gameObject()->SetActive(false); }

void PlayerNamePopup::SaveName() {
  const std::string name = nameField ? nameField->text() : std::string();
  StoreRegistry::Instance().GetProfileStore().SetPlayerName(name);
  // Copies: a callback may replace the slots or leave the scene.
  auto changed = onPlayerNameChanged;
  Hide();
  ChangePlayerNameEvent.Invoke(name);
  if (changed) changed(name);
}
