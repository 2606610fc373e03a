#pragma once
// CommonPopup: a screen's generic message box: title, message, up to four
// buttons (caption and action each), an optional icon and a close control.
// The newest one registers itself in `ins`, a Ref that reads empty once its
// object is destroyed: callers test it before use.
//
//   if (CommonPopup* popup = CommonPopup::ins.get())
//     popup->ShowWithIcon("Oops", "Download failed", popup->iconNoWifi,
//                         "OK", [p = CommonPopup::ins] { if (p) p->Hide(); },
//                         "Contact", openSupport, false);
//
// - A Show with N buttons (1 to 4) writes title, message and
//   closeWhenTouchOut, sets caption, action and shows button i for i <= N,
//   hides buttons N+1..4 (keeping their old captions and actions), and opens
//   `container`. The Show without buttons leaves every button as it was.
// - ShowWithIcon runs the matching Show, then sets the icon: a sprite shows
//   it (aspect kept); an empty sprite hides it and keeps the old picture.
//   Show never touches the icon.
// - A button tap only runs its action (an empty action does nothing); it
//   never closes the popup: an action that should close calls Hide. The
//   close control (OnClickOutContainer) closes only with closeWhenTouchOut,
//   and runs no action.
// - The taps are wired in Start; actions are kept until a later Show
//   replaces them.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CommonPopup : public engine::Component {
  ENGINE_COMPONENT(CommonPopup)

 public:
  using Action = std::function<void()>;
  using SpriteRef = std::shared_ptr<engine::Sprite>;

  static inline engine::Ref<CommonPopup> ins;

  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Text> button1Text, button2Text, button3Text, button4Text;
  Action button1Action, button2Action, button3Action, button4Action;
  engine::Ref<engine::Button> button1, button2, button3, button4;
  engine::Ref<engine::Button> buttonClose;
  engine::Ref<engine::Image> icon;
  bool closeWhenTouchOut = false;
  SpriteRef iconNoWifi;

  void Show(const std::string& title, const std::string& message, bool closeWhenTouchOut);
  void Show(const std::string& title, const std::string& message, const std::string& caption1, Action action1,
            bool closeWhenTouchOut);
  void Show(const std::string& title, const std::string& message, const std::string& caption1, Action action1,
            const std::string& caption2, Action action2, bool closeWhenTouchOut);
  void Show(const std::string& title, const std::string& message, const std::string& caption1, Action action1,
            const std::string& caption2, Action action2, const std::string& caption3, Action action3,
            bool closeWhenTouchOut);
  void Show(const std::string& title, const std::string& message, const std::string& caption1, Action action1,
            const std::string& caption2, Action action2, const std::string& caption3, Action action3,
            const std::string& caption4, Action action4, bool closeWhenTouchOut);

  void ShowWithIcon(const std::string& title, const std::string& message, SpriteRef sprite, bool closeWhenTouchOut);
  void ShowWithIcon(const std::string& title, const std::string& message, SpriteRef sprite,
                    const std::string& caption1, Action action1, bool closeWhenTouchOut);
  void ShowWithIcon(const std::string& title, const std::string& message, SpriteRef sprite,
                    const std::string& caption1, Action action1, const std::string& caption2, Action action2,
                    bool closeWhenTouchOut);
  void ShowWithIcon(const std::string& title, const std::string& message, SpriteRef sprite,
                    const std::string& caption1, Action action1, const std::string& caption2, Action action2,
                    const std::string& caption3, Action action3, bool closeWhenTouchOut);
  void ShowWithIcon(const std::string& title, const std::string& message, SpriteRef sprite,
                    const std::string& caption1, Action action1, const std::string& caption2, Action action2,
                    const std::string& caption3, Action action3, const std::string& caption4, Action action4,
                    bool closeWhenTouchOut);

  void Hide();
  void OnClickButton1();
  void OnClickButton2();
  void OnClickButton3();
  void OnClickButton4();
  void OnClickOutContainer();

  void Awake() override;
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  struct ButtonSlot {
    engine::Ref<engine::Text> CommonPopup::*text;
    Action CommonPopup::*action;
    engine::Ref<engine::Button> CommonPopup::*button;
  };
  static constexpr int kButtons = 4;
  static const std::array<ButtonSlot, kButtons> kSlots;
  struct Choice {
    const std::string& caption;
    Action action;
  };

  // Title, message, flag; the given buttons shown, the rest hidden; open.
  void ShowButtons(const std::string& title, const std::string& message, std::initializer_list<Choice> choices,
                   bool closeWhenTouchOut);
  void WriteTexts(const std::string& title, const std::string& message, bool closeWhenTouchOut);
  void Open();
  void SetIcon(const SpriteRef& sprite);
  void RunAction(int index);
};
