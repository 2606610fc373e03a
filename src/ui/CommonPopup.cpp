/*
 * Fills a popup with a title, a message and up to four choices, then opens it by activating its
 * container. The Show overloads with choices meet in ShowButtons, and the ShowWithIcon overloads
 * call Show and then set the icon. Clicks reach RunAction through listeners added once in Start,
 * which look up the stored action at the moment of the click. The member table kSlots ties each
 * button to its caption and action.
 */
#include "ui/CommonPopup.h"

// The row number is the index used throughout: row 0 serves button 1 and row 3 serves button 4.
// Reordering the rows would make the OnClickButton methods run the wrong actions.
const std::array<CommonPopup::ButtonSlot, CommonPopup::kButtons> CommonPopup::kSlots = {{
    {&CommonPopup::button1Text, &CommonPopup::button1Action, &CommonPopup::button1},
    {&CommonPopup::button2Text, &CommonPopup::button2Action, &CommonPopup::button2},
    {&CommonPopup::button3Text, &CommonPopup::button3Action, &CommonPopup::button3},
    {&CommonPopup::button4Text, &CommonPopup::button4Action, &CommonPopup::button4},
}};

// With several popups, `ins` names the one that awoke last.
void CommonPopup::Awake() { ins = this; }

void CommonPopup::Start() {
  engine::Ref<CommonPopup> self(this);
  for (int i = 0; i < kButtons; ++i) {
    // The listener holds an index, not an action, so each Show can replace the actions without
    // touching the listeners. The checked reference makes a click do nothing once the popup is
    // gone.
    if (engine::Button* button = (this->*kSlots[i].button).get())
      button->onClick.AddListener([self, i] {
        if (self) self->RunAction(i);
      });
  }
  if (buttonClose)
    buttonClose->onClick.AddListener([self] {
      if (self) self->OnClickOutContainer();
    });
}

// Does not pass through ShowButtons, so buttons, captions and actions keep the state they had.
void CommonPopup::Show(const std::string& title, const std::string& message, bool flag) {
  WriteTexts(title, message, flag);
  Open();
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& c1, Action a1,
                       bool flag) {
  // One choice fills row 0, and ShowButtons hides the buttons of rows 1 to 3.
  ShowButtons(title, message, {{c1, std::move(a1)}}, flag);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& c1, Action a1,
                       const std::string& c2, Action a2, bool flag) {
  ShowButtons(title, message, {{c1, std::move(a1)}, {c2, std::move(a2)}}, flag);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& c1, Action a1,
                       const std::string& c2, Action a2, const std::string& c3, Action a3, bool flag) {
  ShowButtons(title, message, {{c1, std::move(a1)}, {c2, std::move(a2)}, {c3, std::move(a3)}}, flag);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& c1, Action a1,
                       const std::string& c2, Action a2, const std::string& c3, Action a3, const std::string& c4,
                       Action a4, bool flag) {
  ShowButtons(title, message, {{c1, std::move(a1)}, {c2, std::move(a2)}, {c3, std::move(a3)}, {c4, std::move(a4)}},
              flag);
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message, SpriteRef sprite, bool flag) {
  Show(title, message, flag);
  // Set after the popup opens but within the same call.
  SetIcon(sprite);
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message, SpriteRef sprite,
                               const std::string& c1, Action a1, bool flag) {
  Show(title, message, c1, std::move(a1), flag);
  SetIcon(sprite);
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message, SpriteRef sprite,
                               const std::string& c1, Action a1, const std::string& c2, Action a2, bool flag) {
  Show(title, message, c1, std::move(a1), c2, std::move(a2), flag);
  SetIcon(sprite);
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message, SpriteRef sprite,
                               const std::string& c1, Action a1, const std::string& c2, Action a2,
                               const std::string& c3, Action a3, bool flag) {
  Show(title, message, c1, std::move(a1), c2, std::move(a2), c3, std::move(a3), flag);
  SetIcon(sprite);
}

void CommonPopup::ShowWithIcon(const std::string& title, const std::string& message, SpriteRef sprite,
                               const std::string& c1, Action a1, const std::string& c2, Action a2,
                               const std::string& c3, Action a3, const std::string& c4, Action a4, bool flag) {
  Show(title, message, c1, std::move(a1), c2, std::move(a2), c3, std::move(a3), c4, std::move(a4), flag);
  SetIcon(sprite);
}

void CommonPopup::Hide() {
  // Only the container is switched off; the texts and actions stay stored until a later Show
  // replaces them.
  if (container) container->SetActive(false);
}

// These four lead to the same RunAction as the listeners from Start, so a button wired to both
// would run its action twice per click.
void CommonPopup::OnClickButton1() { RunAction(0); }
void CommonPopup::OnClickButton2() { RunAction(1); }
void CommonPopup::OnClickButton3() { RunAction(2); }
void CommonPopup::OnClickButton4() { RunAction(3); }

void CommonPopup::OnClickOutContainer() {
  // The flag comes from the latest Show. Closing this way runs none of the button actions.
  if (closeWhenTouchOut) Hide();
}

void CommonPopup::RemapReferences(const engine::CloneMap& map) {
  map.Remap(container);
  map.Remap(titleText);
  map.Remap(messageText);
  // Each row's text and button are remapped; the stored actions are plain functions and hold
  // nothing the map could be given here.
  for (const ButtonSlot& slot : kSlots) {
    map.Remap(this->*slot.text);
    map.Remap(this->*slot.button);
  }
  map.Remap(buttonClose);
  map.Remap(icon);
}

void CommonPopup::ShowButtons(const std::string& title, const std::string& message,
                              std::initializer_list<Choice> choices, bool flag) {
  WriteTexts(title, message, flag);
  int i = 0;
  for (const Choice& choice : choices) {
    // There must be at most kButtons choices, since a fifth would index past the table; the Show
    // overloads pass one to four.
    const ButtonSlot& slot = kSlots[i++];
    if (engine::Text* caption = (this->*slot.text).get()) caption->text = choice.caption;
    // Copied, because the elements of an initializer list are const and cannot be moved from.
    this->*slot.action = choice.action;
    if (engine::Button* button = (this->*slot.button).get()) button->gameObject()->SetActive(true);
  }
  // Carries on from the first unused row: after two choices `i` is 2, so buttons 3 and 4 are
  // hidden.
  for (; i < kButtons; ++i)
    if (engine::Button* button = (this->*kSlots[i].button).get()) button->gameObject()->SetActive(false);
  // Opened last, so the container appears with its texts and buttons already set.
  Open();
}

void CommonPopup::WriteTexts(const std::string& title, const std::string& message, bool flag) {
  if (titleText) titleText->text = title;
  if (messageText) messageText->text = message;
  closeWhenTouchOut = flag;
}

void CommonPopup::Open() {
  if (container) container->SetActive(true);
}

void CommonPopup::SetIcon(const SpriteRef& sprite) {
  if (!icon) return;
  if (sprite) {
    icon->sprite = sprite;
    icon->preserveAspect = true;
  }
  // A null sprite hides the icon's object and leaves the image's previous sprite in place.
  icon->gameObject()->SetActive(sprite != nullptr);
}

// Takes an index from 0 to 3; a row without an action does nothing. The popup is not closed here,
// so an action that should close it has to call Hide itself.
void CommonPopup::RunAction(int index) {
  // A copy: the action may show the popup again with new actions.
  Action action = this->*kSlots[static_cast<size_t>(index)].action;
  if (action) action();
}
