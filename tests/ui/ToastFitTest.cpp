// Toast texts through the toast template on the game's 540 x 960 screen:
// what callers send (8 to 72 characters) reads whole on at most three lines
// inside the screen, clear of both edges, the toast growing downward from
// one top edge; a longer text is cut with an ellipsis at the third line,
// still inside the screen, and the text-fit check names it once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupToastTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextFitReport.h"
#include "ui/Toast.h"
#include "ui/ToastHolder.h"
#include "ui/ToastManager.h"

using engine::LogLevel;
using engine::Rect;

namespace {

// Screen pixels the toast keeps clear of on each side.
constexpr float kEdgeMargin = 20;
constexpr float kScreenWidth = 540;
constexpr float kScreenHeight = 960;

std::string Long300() {
  std::string text;
  while (text.size() < 300) text += "The service answered with a long reason nobody reads whole. ";
  text.resize(300);
  return text;
}

struct ToastCase {
  const char* what;
  std::string text;
  size_t mostLines;
  bool fits;
};

// The screen rectangle of a UI object (the overlay canvas maps canvas units
// to pixels one to one here).
Rect ScreenRectOf(const engine::RectTransform& rect) {
  engine::Vec3 corners[4];
  rect.GetWorldCorners(corners);
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

void ExpectInsideTheScreenClearOfTheEdges(const Rect& r, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_GE(r.x, kEdgeMargin);
  EXPECT_LE(r.xMax(), kScreenWidth - kEdgeMargin);
  EXPECT_GE(r.y, 0);
  EXPECT_LE(r.yMax(), kScreenHeight);
}

TEST(ToastFit, SentencesReadWholeOnThreeLinesAndALongerTextIsCutOnceNamed) {
  const std::vector<ToastCase> cases{
      {"the no-ads toast", "No ads! Please try again later!", 1, true},
      {"a sentence of 72 characters",
       "Download custom map fail, Please turn internet connection and try again!", 3, true},
      {"a Vietnamese sentence of 72 characters",
       "Tải bản đồ thất bại, vui lòng bật kết nối mạng rồi thử lại sau vài phút!", 3, true},
      {"a text of 300 characters", Long300(), 3, false},
  };
  // Every toast hangs from the same top edge at the same moment of its
  // rise: a longer one reaches lower.
  float firstTop = 0;
  for (const ToastCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::HeadlessEngine app{popup_toast_test::kFrame};
    app.world().Service<engine::TextFitReport>();
    UiTemplates::Register();
    engine::Canvas* canvas = engine::NewCanvas("Canvas");
    // Where the game's screens hold their toasts.
    auto* holder = engine::NewUIObject("Toasts", canvas->transform(), {540, 200}, {0, 200})->AddComponent<ToastHolder>();
    ToastManager::Instance()->showToast(c.text, false, {});
    popup_toast_test::RunSecondsOf(app, 0.5);

    ASSERT_EQ(holder->transform()->childCount(), 1);
    Toast* toast = holder->transform()->GetChild(0)->gameObject()->GetComponent<Toast>();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->label.get(), nullptr);
    const engine::TextLayout layout = toast->label->Layout();
    EXPECT_LE(layout.lines.size(), c.mostLines);
    EXPECT_EQ(layout.fits, c.fits);
    if (!c.fits) {
      EXPECT_TRUE(layout.visibleText.ends_with("\u2026")) << layout.visibleText;
    }

    const Rect box = ScreenRectOf(*toast->rect);
    ExpectInsideTheScreenClearOfTheEdges(box, "the toast's box");
    if (&c == &cases.front()) firstTop = box.yMax();
    EXPECT_NEAR(box.yMax(), firstTop, 0.5f) << "the toast's top edge";
    ExpectInsideTheScreenClearOfTheEdges(ScreenRectOf(*toast->label->rectTransform()), "the label");
    const engine::DrawRecord* drawn = engine::Renderer::Get().lastFrame().FindText(c.text.substr(0, c.text.find(' ')));
    ASSERT_NE(drawn, nullptr);
    ExpectInsideTheScreenClearOfTheEdges(drawn->screenRect, "the drawn text");

    EXPECT_EQ(app.logs().Count(LogLevel::Warning, "text does not fit its box: "), c.fits ? 0 : 1);
    if (!c.fits) {
      const std::string named = "text does not fit its box: Canvas/Toasts/Toast(Clone)/Label: \"" + c.text + "\"";
      EXPECT_EQ(app.logs().Count(LogLevel::Warning, named), 1) << "the label's path and the whole text";
    }
  }
}

}  // namespace
