#pragma once
// PlayerNamePopup: the popup where the player types the display name of the
// online leaderboards (the profile store's "PlayerNameKey").
//
// The first time it is shown (at once, so that nothing typed in its first
// frame is lost) it shows the stored name in `nameField` and keeps
// the field to letters a-z and A-Z, digits and blanks: every other run of
// characters (accents, punctuation, emoji) is dropped as it is typed or
// pasted. An empty name may be saved.
//
// SaveName stores the field's text, hides the popup (which runs onClose at
// once), raises ChangePlayerNameEvent with the saved name, then calls
// onPlayerNameChanged. Whenever the popup is hidden (saved, closed, or the
// scene left) onClose runs. Both callbacks are plain slots an opener assigns.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

class PlayerNamePopup : public engine::Component {
  ENGINE_COMPONENT(PlayerNamePopup)

 public:
  engine::Ref<engine::InputField> nameField;
  std::function<void(std::string)> onPlayerNameChanged;
  std::function<void()> onClose;
  engine::Event<std::string> ChangePlayerNameEvent;

  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const engine::CloneMap& map) override { map.Remap(nameField); }

  void SaveName();
  void Show();
  void Hide();

  // `text` without the characters a name may not hold.
  static std::string FilterName(std::string_view text);

 private:
  void FirstShow();
  void OnNameChanged(const std::string& text);

  bool shown_ = false;
};
