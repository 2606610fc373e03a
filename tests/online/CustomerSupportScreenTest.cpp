// The support screen as Home builds it, against the loopback supporter
// function: the e-mail and feedback panels' answers to input and to the
// server, the user information asked once, the panel routines, the links
// and the support button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackendFixture.h"
#include "app/ExitGamePopup.h"
#include "app/scenes/ExitGamePopupView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/services/LinkOpener.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIFactory.h"
#include "online/support/CustomerSupportButton.h"
#include "online/support/CustomerSupportController.h"
#include "online/support/CustomerSupportView.h"
#include "ui/AlphaLoading.h"
#include "ui/UiTemplates.h"

namespace {

using engine::LogLevel;
using online_test::BackendFixture;

// Builds the support screen and its button under a new canvas and keeps plain pointers to the
// controller, the button and the two panels. A test calls Open first, then OpenEmail or
// OpenFeedback, then drives a panel through its public members. What came of it is read from two
// records: the app's log for toasts and the loopback server's list for requests. Both records only
// grow during a test, so counts add up over several submits.
class Support {
 public:
  explicit Support(const std::string& scenario, int cloudCalls = 1, const char* timeoutSeconds = "2")
      : f(scenario, timeoutSeconds) {
    // The switch is written after the fixture exists but before the screen is built and the first
    // frame runs, so the button already finds it when it settles whether to show.
    GameConstants::ISCLLAPI = cloudCalls;
    UiTemplates::Register();
    engine::World::Current()->BuildWithHooksHeld([this] {
      root = engine::NewCanvas("Canvas")->transform();
      CustomerSupportView::Build(root);
      return root;
    });
    // Both objects are looked up by name, so these names must stay the ones that
    // CustomerSupportView::Build gives them. The two panels are then taken from the controller's
    // own references.
    screen = root->Find("CustomerSupport")->gameObject()->GetComponent<CustomerSupportController>();
    button = root->Find("SupportButton")->gameObject()->GetComponent<CustomerSupportButton>();
    email = screen->submitEmailUI.get();
    feedback = screen->submitFeedbackUI.get();
    f.app.RunFrame();
  }
  // Calls the button's method instead of tapping it, so it also works while the button object is
  // hidden, as it is with cloud calls off.
  void Open() {
    button->Open();
    f.app.RunFrame();
  }
  // The panel does not show within the call: the controller first brings up the loading overlay
  // and waits for the user information, so frames must run until the panel is active. The fatal
  // assertion needs a void function, and when it fails it leaves only this helper, not the calling
  // test.
  void OpenEmail() {
    screen->ShowSubmitEmailScreen();
    ASSERT_TRUE(f.RunUntil([&] { return email->gameObject()->activeSelf(); }));
  }
  void OpenFeedback() {
    screen->ShowFeedbackScreen();
    ASSERT_TRUE(f.RunUntil([&] { return feedback->gameObject()->activeSelf(); }));
    f.app.RunFrame();  // its first frame builds the kinds
  }
  // Counts Info lines whose whole text is the prefix plus `text`, so a longer toast that merely
  // contains it does not count.
  int Toasts(const std::string& text) {
    int n = 0;
    for (const auto& line : f.app.logs().lines()) n += line.level == LogLevel::Info && line.text == "toast: " + text;
    return n;
  }
  // Requests to the supporter path `path` ("/follow-us" ...).
  std::vector<nlohmann::json> Sent(const std::string& path) {
    std::vector<nlohmann::json> found;
    for (const auto& r : f.server().Records()) {
      // Only the end of the path is compared, so the part before "/supporter" may differ between
      // scenarios. The records are copied in the server's order, which lets callers use back() for
      // the latest one.
      if (r["path"].get<std::string>().ends_with("/supporter" + path)) found.push_back(r);
    }
    return found;
  }
  // Waits for `count` toasts of `text`, then lets late answers arrive.
  bool ToastArrives(const std::string& text, int count = 1) {
    const bool arrived = f.RunUntil([&] { return Toasts(text) >= count; }, 5);
    // Without this extra run a second toast for the same press could come after the caller had
    // counted, and a check for exactly one would miss it. The result is taken before, so late
    // toasts do not change it.
    f.RunReal(0.2);
    return arrived;
  }

  BackendFixture f;
  engine::Transform* root = nullptr;
  CustomerSupportController* screen = nullptr;
  CustomerSupportButton* button = nullptr;
  SubmitEmailUI* email = nullptr;
  SubmitFeedbackUI* feedback = nullptr;
};

TEST(SupportEmailPanel, AnswersEachInputAndServerBehaviour) {
  // `sent` is the number of follow-us requests the row must cause, and `open` tells whether the
  // panel is still shown after the answer.
  struct Case {
    const char* scenario;
    const char* typed;
    const char* toast;
    size_t sent;
    bool open;
  };
  for (const Case& c : {Case{"sup-ok", "a b@c.de", SubmitEmailUI::kInvalidEmail, 0, true},
                        Case{"sup-ok", "old@example.com", SubmitEmailUI::kAlreadySubmitted, 0, true},
                        Case{"sup-ok", "OLD@example.com", SubmitEmailUI::kSuccess, 1, false},
                        Case{"sup-html", "zoe@example.com", SubmitEmailUI::kFailed, 1, true},
                        Case{"sup-refuse", "zoe@example.com", SubmitEmailUI::kFailed, 1, true},
                        Case{"sup-no", "zoe@example.com", SubmitEmailUI::kFailed, 1, true},
                        Case{"sup-500", "zoe@example.com", SubmitEmailUI::kFailed, 1, true}}) {
    SCOPED_TRACE(std::string(c.scenario) + " " + c.typed);
    // Each row gets its own fixture, so toasts and requests start from zero and the exact counts
    // below hold for this row alone.
    Support s(c.scenario);
    s.Open();
    s.OpenEmail();
    // In the other scenarios the field is filled with the held address, which shows that the
    // information came before the submit. The "already submitted" row depends on that.
    if (std::string(c.scenario) != "sup-no") {
      EXPECT_EQ(s.email->emailInput->text(), "old@example.com");
    }
    s.email->emailInput->set_text(c.typed);
    s.email->OnSubmitEmail();
    ASSERT_TRUE(s.ToastArrives(c.toast));
    EXPECT_EQ(s.Toasts(c.toast), 1);
    if (c.open) {
      EXPECT_EQ(s.Toasts(SubmitEmailUI::kSuccess), 0);
    }
    // Fatal because the next check reads element 0, which exists only if the count is right.
    ASSERT_EQ(s.Sent("/follow-us").size(), c.sent);
    if (c.sent) {
      EXPECT_NE(s.Sent("/follow-us")[0]["body"].get<std::string>().find(c.typed), std::string::npos);
    }
    EXPECT_EQ(s.email->gameObject()->activeSelf(), c.open);
    EXPECT_EQ(s.email->emailInput->text(), c.typed) << "texts stay";
  }
}

TEST(SupportFeedbackPanel, AnswersEachInputAndServerBehaviour) {
  struct Case {
    const char* scenario;
    const char* content;
    const char* toast;
    size_t sent;
    bool open;
  };
  // An empty text is stopped before anything is sent. With "sup-refuse" the toast is a text of its
  // own instead of kFailed, unlike in the e-mail panel, which shows kFailed for the same scenario.
  // An HTML page or a status 500 gives kFailed here too.
  for (const Case& c : {Case{"sup-ok", "", SubmitFeedbackUI::kNoFeedback, 0, true},
                        Case{"sup-ok", "Zoë: notes drift", SubmitFeedbackUI::kSuccess, 1, false},
                        Case{"sup-refuse", "Zoë: notes drift", "Try again tomorrow", 1, true},
                        Case{"sup-no", "Zoë: notes drift", "", 1, true},
                        Case{"sup-html", "Zoë: notes drift", SubmitFeedbackUI::kFailed, 1, true},
                        Case{"sup-500", "Zoë: notes drift", SubmitFeedbackUI::kFailed, 1, true}}) {
    SCOPED_TRACE(std::string(c.scenario) + " " + c.content);
    Support s(c.scenario);
    s.Open();
    s.OpenFeedback();
    // The address is filled in for each row, so the first row tests the missing feedback text
    // alone.
    s.feedback->emailInput->set_text("zoe@example.com");
    s.feedback->feedbackInput->set_text(c.content);
    // The last of the three positions is chosen, so a reset to the first one after the submit
    // would show in the final check.
    s.feedback->feedbackType->set_value(2);
    s.feedback->OnSubmitFeedback();
    ASSERT_TRUE(s.ToastArrives(c.toast));
    EXPECT_EQ(s.Toasts(c.toast), 1);
    if (c.open) {
      EXPECT_EQ(s.Toasts(SubmitFeedbackUI::kSuccess), 0);
    }
    EXPECT_EQ(s.Sent("/feedback").size(), c.sent);
    EXPECT_EQ(s.feedback->gameObject()->activeSelf(), c.open);
    EXPECT_EQ(s.feedback->feedbackInput->text(), c.content);
    EXPECT_EQ(s.feedback->feedbackType->value(), 2) << "the kind stays";
  }
}

TEST(SupportFeedbackPanel, TheKindsAreTheDropDownPositions) {
  Support s("sup-ok");
  s.Open();
  s.OpenFeedback();
  const auto& options = s.feedback->feedbackType->options;
  ASSERT_EQ(options.size(), 3u);
  EXPECT_EQ(options[0].text, "Others");
  EXPECT_EQ(options[1].text, "Bug");
  EXPECT_EQ(options[2].text, "NewFeature");
  s.feedback->emailInput->set_text("zoe@example.com");
  s.feedback->feedbackInput->set_text("x");
  // The address and the text are set once before the loop, because a submit leaves the fields as
  // they are. Only the drop-down changes between rounds.
  for (int kind : {0, 1, 2}) {
    s.feedback->feedbackType->set_value(kind);
    s.feedback->OnSubmitFeedback();
    // Waits for the request itself: kind 0 needs one record in all, kind 1 two and kind 2 three.
    // After that, back() is the request of this round.
    ASSERT_TRUE(s.f.RunUntil([&] { return s.Sent("/feedback").size() == static_cast<size_t>(kind + 1); }));
    // The record holds the body as a string, so it has to be parsed again before its fields can be
    // read.
    const auto body = nlohmann::json::parse(s.Sent("/feedback").back()["body"].get<std::string>());
    EXPECT_EQ(body["feedback"]["type"], kind);
  }
}

TEST(SupportScreen, WithCloudCallsOffThePanelsOpenUnfilledAndSubmitsFailAtOnce) {
  Support s("sup-ok", 0);
  EXPECT_FALSE(s.button->gameObject()->activeSelf()) << "the button hides while cloud calls are off";
  s.Open();
  s.OpenEmail();
  EXPECT_EQ(s.email->emailInput->text(), "");
  s.email->emailInput->set_text("zoe@example.com");
  s.email->OnSubmitEmail();
  // Checked with no frame or wait in between: the failure must be reported inside OnSubmitEmail
  // itself.
  EXPECT_EQ(s.Toasts(SubmitEmailUI::kFailed), 1);
  EXPECT_TRUE(s.email->gameObject()->activeSelf());
  s.OpenFeedback();
  EXPECT_EQ(s.feedback->emailInput->text(), "");
  s.feedback->emailInput->set_text("zoe@example.com");
  s.feedback->feedbackInput->set_text("x");
  s.feedback->OnSubmitFeedback();
  EXPECT_EQ(s.Toasts(SubmitFeedbackUI::kFailed), 1);
  EXPECT_TRUE(s.feedback->gameObject()->activeSelf());
  // Gives a stray request time to reach the server, so the empty list below also proves that the
  // user information was never asked for.
  s.f.RunReal(0.3);
  EXPECT_TRUE(s.f.server().Records().empty());
}

TEST(SupportScreen, TheInformationIsAskedOnceAndAFailedAskLetsAnyValidEmailGo) {
  Support s("sup-info-fail");
  s.Open();
  s.OpenEmail();
  // This is the second of three asks, between the two panel openings. Together they may cause one
  // request, and its failure does not lead to another try.
  s.screen->GetUserInformation();
  s.OpenFeedback();
  s.f.RunReal(0.3);
  EXPECT_EQ(s.Sent("/user-information").size(), 1u);
  EXPECT_FALSE(s.screen->userInformation.has_value());
  s.email->emailInput->set_text("old@example.com");
  s.email->OnSubmitEmail();
  ASSERT_TRUE(s.ToastArrives(SubmitEmailUI::kSuccess));
}

TEST(SupportScreen, AnEmptyHeldEmailEmptiesTheEmailFieldOnly) {
  Support s("sup-empty-email");
  s.Open();
  // Both fields get a text before the panels open, so that a field being emptied can be told from
  // one being left alone.
  s.email->emailInput->set_text("typed@example.com");
  s.feedback->emailInput->set_text("typed@example.com");
  s.OpenEmail();
  s.OpenFeedback();
  EXPECT_EQ(s.email->emailInput->text(), "");
  EXPECT_EQ(s.feedback->emailInput->text(), "typed@example.com");
}

TEST(SupportScreen, AfterASuccessTheEmailPanelRefillsTheHeldAddressAndResendsANewOne) {
  Support s("sup-ok");
  s.Open();
  s.OpenEmail();
  s.email->emailInput->set_text("zoe@example.com");
  s.email->OnSubmitEmail();
  ASSERT_TRUE(s.ToastArrives(SubmitEmailUI::kSuccess));
  s.OpenEmail();
  EXPECT_EQ(s.email->emailInput->text(), "old@example.com");
  s.email->emailInput->set_text("zoe@example.com");
  // Two submits with no frame between them. Neither blocks the other, and the toast count of 3
  // below includes the one from the first round.
  s.email->OnSubmitEmail();
  s.email->OnSubmitEmail();
  ASSERT_TRUE(s.ToastArrives(SubmitEmailUI::kSuccess, 3));
  EXPECT_EQ(s.Sent("/follow-us").size(), 3u) << "two submits, two requests";
}

// The server holds the information until the test lets it go.
TEST(SupportScreen, ATapFadesInWaitsForTheInformationAndShowsThePanelAsTheFadeOutStarts) {
  Support s("sup-held");
  s.Open();
  // Two taps before any frame runs. The last check of this test wants them to share one request
  // for the information.
  s.screen->ShowSubmitEmailScreen();
  s.screen->ShowSubmitEmailScreen();
  s.f.app.RunFrame();
  ASSERT_NE(AlphaLoading::instance.get(), nullptr);
  EXPECT_FALSE(s.email->gameObject()->activeSelf());
  // The request must have reached the server before the test goes on, otherwise ReleaseHeld would
  // have nothing to let go.
  ASSERT_TRUE(s.f.RunUntil([&] { return s.f.server().HeldCount() == 1; }));
  s.f.app.RunFrames(30);
  EXPECT_FALSE(s.email->gameObject()->activeSelf()) << "the panel waits for the information";
  s.f.server().ReleaseHeld();
  ASSERT_TRUE(s.f.RunUntil([&] { return s.email->gameObject()->activeSelf(); }));
  ASSERT_NE(AlphaLoading::instance.get(), nullptr);
  EXPECT_EQ(AlphaLoading::instance->progress, 100) << "the fade-out started in the frame the panel showed";
  EXPECT_EQ(s.email->emailInput->text(), "old@example.com");
  EXPECT_EQ(s.Sent("/user-information").size(), 1u);
}

// A supporter function too slow to wait for (the server holds its answer):
// the overlay's Close, or the back key, gives the wait up in the frame of
// the press: the overlay goes, the panel's failure toast shows, the panel
// stays shut also when the answer comes later, and the back press opens no
// quit confirmation.
TEST(SupportScreen, ASlowAnswerIsGivenUpWithTheOverlaysCloseOrTheBackKey) {
  struct Case {
    const char* name;
    bool backKey;
    bool feedbackPanel;
  };
  for (const Case& c : {Case{"Close, e-mail panel", false, false}, Case{"back key, feedback panel", true, true}}) {
    SCOPED_TRACE(c.name);
    Support s("sup-held");
    // A quit popup is put on the same canvas so that the back key has something to open. Its
    // staying shut then shows that the wait took the key press.
    ExitGamePopup* quit = s.f.app.world().BuildWithHooksHeld([&] { return ExitGamePopupView::Build(s.root); });
    s.Open();
    if (c.feedbackPanel) s.screen->ShowFeedbackScreen();
    else s.screen->ShowSubmitEmailScreen();
    s.f.app.RunFrames(3);
    // A plain pointer, used only until the fade-out has begun. Once the overlay may be gone, the
    // test asks AlphaLoading::instance instead.
    AlphaLoading* overlay = AlphaLoading::instance.get();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->closeButton->activeInHierarchy());
    const char* failed = c.feedbackPanel ? SubmitFeedbackUI::kFailed : SubmitEmailUI::kFailed;
    if (c.backKey) {
      s.f.app.KeyDown(engine::KeyCode::Escape);
      s.f.app.RunFrame();
      EXPECT_EQ(s.Toasts(failed), 1) << "in the frame of the press";
      s.f.app.KeyUp(engine::KeyCode::Escape);
    } else {
      // The touch lands on the middle of the button's screen rectangle and so goes through the
      // normal input path. The button acts on the release, which is why the toast is counted after
      // the second frame.
      const engine::Vec2 centre =
          engine::RectTransformUtility::ScreenRect(overlay->closeButton->rectTransform()).center();
      s.f.app.TouchBegin(0, centre);
      s.f.app.RunFrame();
      s.f.app.TouchEnd(0, centre);
      s.f.app.RunFrame();
      EXPECT_EQ(s.Toasts(failed), 1) << "in the frame of the release";
    }
    EXPECT_FALSE(overlay->closeButton->activeSelf());
    EXPECT_EQ(overlay->progress, 100) << "the overlay fades out";
    EXPECT_FALSE(quit->gShow->activeSelf());
    // The answer comes after all: too late to open anything.
    ASSERT_TRUE(s.f.RunUntil([&] { return s.f.server().HeldCount() == 1; }));
    s.f.server().ReleaseHeld();
    s.f.RunReal(0.2);
    EXPECT_FALSE(s.email->gameObject()->activeSelf());
    EXPECT_FALSE(s.feedback->gameObject()->activeSelf());
    EXPECT_EQ(AlphaLoading::instance.get(), nullptr);
    // Still one: the late answer adds no second failure toast.
    EXPECT_EQ(s.Toasts(failed), 1);
    EXPECT_TRUE(s.screen->isUserInformationDone);
    s.f.app.PressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(quit->gShow->activeSelf()) << "with no wait left the back key asks to quit again";
  }
}

TEST(SupportScreen, LinksOpenTheirAddressAsReadAtTheTap) {
  Support s("sup-ok");
  std::vector<std::string> opened;
  engine::LinkOpener::SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // The addresses are set after the screen was built, and the first one changes again between two
  // taps, so an address stored at build time would fail the comparison.
  GameConstants::CSFBU = "https://social.example.com/a";
  GameConstants::CSYTU = "https://video.example.com/b";
  GameConstants::CSDISU = "https://chat.example.com/c";
  GameConstants::CSTTU = "";
  s.screen->OnClickFacebook();
  GameConstants::CSFBU = "https://social.example.com/new";
  s.screen->OnClickFacebook();
  s.screen->OnClickYoutube();
  s.screen->OnClickDiscord();
  // Counted just before the last tap, so the one extra line must come from it. Five taps thus give
  // four opened addresses and one log line.
  const size_t linesBefore = s.f.app.logs().lines().size();
  s.screen->OnClickTiktok();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://social.example.com/a", "https://social.example.com/new",
                                              "https://video.example.com/b", "https://chat.example.com/c"}));
  EXPECT_EQ(s.f.app.logs().lines().size(), linesBefore + 1) << "the empty address: one line from the opener";
}

TEST(SupportButton, ShowsWhileCloudCallsAreOn) {
  Support s("sup-ok", 1);
  EXPECT_TRUE(s.button->gameObject()->activeSelf());
  // The screen is built hidden and stays so until the button opens it.
  EXPECT_FALSE(s.screen->gameObject()->activeSelf());
  s.Open();
  EXPECT_TRUE(s.screen->gameObject()->activeSelf());
}

}  // namespace
