/*
 * Builds the support button, the support screen with its two panels, and the contact notice
 * entirely in code. Build calls one builder per part, and each builder adds its component first,
 * then the child objects, and binds the buttons to that component's methods. References between
 * parts are filled in as soon as both ends exist. The screen, its panels and the notice's backing
 * are left inactive, to be activated later by the components wired here. Creation order matters
 * throughout, since later siblings lie over earlier ones.
 */
#include "online/support/CustomerSupportView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "online/support/CustomerSupportButton.h"
#include "online/support/CustomerSupportController.h"
#include "online/support/NoticeContactAdmin.h"
#include "online/support/SubmitEmailUI.h"
#include "online/support/SubmitFeedbackUI.h"
#include "ui/PanelColours.h"
#include "ui/PanelParts.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

namespace {

constexpr Color kBackdropColour{0.08f, 0.06f, 0.16f, 1};
// With positions measured from the centre, the frame reaches from -320 to 320. The title, 60 high
// at 270, takes 240 to 300 and leaves 20 above it.
constexpr Vec2 kFrameSize{520, 640};
constexpr float kTitleY = 270;

// One size for the buttons of the screen, the panels and the notice. At 180 wide, a pair placed at
// x -100 and 100 has inner edges at -10 and 10, a gap of 20; a wider button needs new positions.
engine::Button* NewButton(const std::string& name, Transform* parent, Vec2 position, const std::string& caption) {
  return engine::NewButton(name, parent, {180, 60}, position, PanelColours::kButton, caption, 24);
}

// For panels centred on their parent; it takes no position, so BuildFeedbackPanel, which needs an
// offset, calls PanelParts itself.
GameObject* NewPanel(const std::string& name, Transform* parent, Vec2 size) {
  return PanelParts::NewPanel(name, parent, size, {}, PanelColours::kPanel);
}

// The width passed on after the position is 20 less than the field's: 400 for the 420 wide e-mail
// field.
engine::InputField* NewField(const std::string& name, Transform* parent, Vec2 size, Vec2 position) {
  return PanelParts::NewInputField(name, parent, size, position, size.x - 20, 24);
}

// Returns the component rather than the object, because the controller opens the panel through
// SubmitEmailUI::Show.
SubmitEmailUI* BuildEmailPanel(Transform* parent) {
  // Reaches from -150 to 150, so it covers the four link buttons but leaves the E-mail and
  // Feedback buttons, whose lower edge is at 150, in reach.
  GameObject* panel = NewPanel("SubmitEmail", parent, {480, 300});
  auto* ui = panel->AddComponent<SubmitEmailUI>();
  engine::NewLabel("Title", panel->transform(), {440, 50}, {0, 100}, "Your e-mail", 30);
  ui->emailInput = NewField("EmailInput", panel->transform(), {420, 60}, {0, 20});
  NewButton("Submit", panel->transform(), {-100, -90}, "Submit")
      ->onClick.AddPersistentListener("SubmitEmailUI.OnSubmitEmail", ui, &SubmitEmailUI::OnSubmitEmail);
  NewButton("Close", panel->transform(), {100, -90}, "Close")
      ->onClick.AddPersistentListener("SubmitEmailUI.Hide", ui, &SubmitEmailUI::Hide);
  panel->SetActive(false);
  return ui;
}

// Below the screen's title, whose lower edge is 240 pixels from the top.
SubmitFeedbackUI* BuildFeedbackPanel(Transform* parent) {
  // 520 high and centred at -40, it reaches from 220 down to -300: 20 below the title's lower edge
  // and 20 above the frame's bottom at -320. Making it taller means moving it or the title.
  GameObject* panel = PanelParts::NewPanel("SubmitFeedback", parent, {500, 520}, {0, -40}, PanelColours::kPanel);
  auto* ui = panel->AddComponent<SubmitFeedbackUI>();
  engine::NewLabel("Title", panel->transform(), {460, 50}, {0, 220}, "Feedback", 30);
  ui->emailInput = NewField("EmailInput", panel->transform(), {440, 60}, {0, 150});
  GameObject* kind = PanelParts::NewPanel("FeedbackType", panel->transform(), {440, 60}, {0, 75}, PanelColours::kField);
  // Gets no options here; SubmitFeedbackUI::Start appends them. Adding some here would shift the
  // positions that are sent as the kind.
  auto* dropdown = kind->AddComponent<engine::Dropdown>();
  dropdown->captionText = PanelParts::NewCaption("Label", kind->transform(), {420, 60}, {}, 24);
  dropdown->captionText->color = PanelColours::kDarkText;
  ui->feedbackType = dropdown;
  // Takes 40 down to -160, between the drop-down, which ends at 45, and the buttons, which begin
  // at -180.
  ui->feedbackInput = NewField("FeedbackInput", panel->transform(), {440, 200}, {0, -60});
  NewButton("Submit", panel->transform(), {-100, -210}, "Send")
      ->onClick.AddPersistentListener("SubmitFeedbackUI.OnSubmitFeedback", ui, &SubmitFeedbackUI::OnSubmitFeedback);
  NewButton("Close", panel->transform(), {100, -210}, "Close")
      ->onClick.AddPersistentListener("SubmitFeedbackUI.Hide", ui, &SubmitFeedbackUI::Hide);
  panel->SetActive(false);
  return ui;
}

// The screen covers the whole of Home and takes every touch over it: its
// backdrop stretches over the canvas, the panel "Frame" lies in the middle.
GameObject* BuildScreen(Transform* root) {
  GameObject* screen = engine::NewUIObject("CustomerSupport", root, {0, 0});
  // Replaces the zero size given at creation, so the backdrop follows the canvas whatever its
  // size.
  screen->rectTransform()->StretchToParent();
  screen->AddComponent<engine::Image>()->color = kBackdropColour;
  auto* support = screen->AddComponent<CustomerSupportController>();
  Transform* t = screen->transform();
  // A sibling of the title and buttons, not their parent, so it has to be created before them to
  // lie underneath.
  PanelParts::NewPicture("Frame", t, kFrameSize, {}, PanelColours::kPanel);
  engine::NewLabel("Title", t, {480, 60}, {0, kTitleY}, "Support", 34);
  NewButton("EmailButton", t, {-100, 180}, "E-mail")
      ->onClick.AddPersistentListener("CustomerSupportController.ShowSubmitEmailScreen", support,
                                      &CustomerSupportController::ShowSubmitEmailScreen);
  NewButton("FeedbackButton", t, {100, 180}, "Feedback")
      ->onClick.AddPersistentListener("CustomerSupportController.ShowFeedbackScreen", support,
                                      &CustomerSupportController::ShowFeedbackScreen);
  NewButton("Facebook", t, {-100, 60}, "Facebook")
      ->onClick.AddPersistentListener("CustomerSupportController.OnClickFacebook", support,
                                      &CustomerSupportController::OnClickFacebook);
  NewButton("Youtube", t, {100, 60}, "YouTube")
      ->onClick.AddPersistentListener("CustomerSupportController.OnClickYoutube", support,
                                      &CustomerSupportController::OnClickYoutube);
  NewButton("Discord", t, {-100, -40}, "Discord")
      ->onClick.AddPersistentListener("CustomerSupportController.OnClickDiscord", support,
                                      &CustomerSupportController::OnClickDiscord);
  NewButton("Tiktok", t, {100, -40}, "TikTok")
      ->onClick.AddPersistentListener("CustomerSupportController.OnClickTiktok", support,
                                      &CustomerSupportController::OnClickTiktok);
  // Takes -220 to -280. The open feedback panel, which ends at -300, covers it, while the e-mail
  // panel, which ends at -150, does not.
  NewButton("Close", t, {0, -250}, "Close")
      ->onClick.AddPersistentListener("CustomerSupportController.Close", support, &CustomerSupportController::Close);
  // Built after the screen's own buttons so that the open panels lie over them, with the feedback
  // panel over the e-mail panel.
  support->submitEmailUI = BuildEmailPanel(t);
  support->submitFeedbackUI = BuildFeedbackPanel(t);
  // Inactive from the start, so the controller's Start, and with it the request for the
  // information, waits until the player first opens the screen.
  screen->SetActive(false);
  return screen;
}

// A modal popup: the dimmed full-screen backing takes every touch, so the
// screen and popups below wait for its OK.
void BuildNotice(Transform* root) {
  GameObject* holder = engine::NewUIObject("ContactAdminNotice", root, {0, 0});
  holder->rectTransform()->StretchToParent();
  // The component sits on the holder, which stays active, and not on the hidden backing: its Start
  // has to run, and its routine has to go on, while the notice is not showing.
  auto* notice = holder->AddComponent<NoticeContactAdmin>();
  GameObject* backing = engine::NewUIObject("ContactAdminPanel", notice->transform(), {0, 0});
  backing->rectTransform()->StretchToParent();
  backing->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};
  // Reaches from -130 to 130; the text takes 115 to -35 and the OK button -50 to -110, leaving 15
  // between them.
  NewPanel("Frame", backing->transform(), {480, 260});
  engine::NewLabel("Text", backing->transform(), {440, 150}, {0, 40},
                   "Please contact the administrator to keep playing online.", 24);
  engine::Button* close = NewButton("Close", backing->transform(), {0, -80}, "OK");
  // OK deactivates the backing directly with the bound argument false, so NoticeContactAdmin needs
  // no method for hiding. The holder stays active.
  close->onClick.AddPersistentListener("GameObject.SetActive", backing, &GameObject::SetActive, false);
  notice->bg = backing;
  backing->SetActive(false);
}

}  // namespace

void CustomerSupportView::Build(Transform* root) {
  engine::Button* open =
      engine::NewButton("SupportButton", root, {160, 60}, kButtonPosition, PanelColours::kButton, "Support", 24);
  GameObject* screen = BuildScreen(root);
  BuildNotice(root);
  // Added only now because it needs the screen, while the button itself had to be created before
  // the screen to lie beneath it.
  auto* button = open->gameObject()->AddComponent<CustomerSupportButton>();
  button->screen = screen;
  open->onClick.AddPersistentListener("CustomerSupportButton.Open", button, &CustomerSupportButton::Open);
}
