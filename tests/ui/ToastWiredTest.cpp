// Toasts in a drawn screen: in the draw list and the screenshot, rising,
// Vietnamese letters drawn from DejaVu Sans, and the settings panel's
// clear-cache confirmation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PopupToastTestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextEngine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasScaler.h"
#include "save/SettingsTestSupport.h"
#include "ui/Toast.h"
#include "ui/ToastHolder.h"
#include "ui/ToastManager.h"

using engine::Color;
using engine::DrawRecord;
using engine::GameObject;
using engine::Rect;

namespace {

class ToastWiredTest : public popup_toast_test::PopupToastTest {
 protected:
  // Parent of the shown toasts; Shown reads its first child.
  ToastHolder* holder = nullptr;

  void SetUp() override {
    // The base set-up has to run first, because canvas and root() are used right after it.
    PopupToastTest::SetUp();
    // A portrait screen scaled as the game's: 1080 x 1920 canvas units on
    // the 540 x 960 screen.
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Width and height both scale by one half (540 / 1080 and 960 / 1920), so the factor is 0.5
    // whatever this weight is.
    scaler->matchWidthOrHeight = 0.5f;
    GameObject* backdrop = UiObject("Backdrop", root(), {1080, 1920});
    // Its channels are far from white (the nearest is 0.8 against 1), so no backdrop pixel passes
    // CountNear's tolerance of 0.15 for white.
    backdrop->AddComponent<engine::Image>()->color = Color(0.2f, 0.4f, 0.8f, 1);
    // Created after the backdrop, which makes it the later sibling, so its toasts are drawn on
    // top.
    holder = UiObject("Toasts", root(), {1080, 400})->AddComponent<ToastHolder>();
  }
  const DrawRecord* Drawn(std::string_view text) {
    // The record describes the last rendered frame, so a test runs a frame before asking and asks
    // again after running more.
    return engine::Renderer::Get().lastFrame().FindText(text);
  }
  Toast* Shown() { return holder->transform()->GetChild(0)->gameObject()->GetComponent<Toast>(); }
};

// A drawn text's lines joined again as they were written.
std::string Joined(std::string text) {
  // Wrapping puts a line break where a space stood, so turning each break into a space gives back
  // the message. This only holds for messages without line breaks of their own.
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Pixels of a frame inside a screen rectangle (bottom-left origin) close to a colour.
int CountNear(const engine::Texture2D& frame, const Rect& r, Color c) {
  int n = 0;
  // The bounds are clamped to the picture, so a rectangle that reaches past an edge counts only
  // the pixels inside it.
  for (int y = std::max(0, int(r.y)); y < std::min(frame.height(), int(r.yMax())); ++y)
    for (int x = std::max(0, int(r.x)); x < std::min(frame.width(), int(r.xMax())); ++x) {
      // The rectangle counts y upwards from the bottom while the picture's rows count down from
      // the top: in a frame 960 high, y = 0 reads row 959.
      Color p = frame.GetPixel(x, frame.height() - 1 - y);
      if (std::fabs(p.r - c.r) < 0.15f && std::fabs(p.g - c.g) < 0.15f && std::fabs(p.b - c.b) < 0.15f) ++n;
    }
  return n;
}

TEST_F(ToastWiredTest, AToastIsDrawnOverTheScreenAndRises) {
  ToastManager::Instance()->showToast("No ads! Please try again later!", false, {});
  app.RunFrame();
  const DrawRecord* text = Drawn("No ads! Please try again later!");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "No ads! Please try again later!");
  // Copied by value, because it is compared with the toast's place after many more frames.
  const Rect start = text->screenRect;
  EXPECT_LT(start.yMax(), 480) << "below the centre of the screen";

  const std::string png = (app.dataFolder() / "toast.png").string();
  ASSERT_TRUE(app.Screenshot(png));
  std::string error;
  auto frame = engine::Texture2D::LoadFromFile(png, &error);
  ASSERT_NE(frame, nullptr) << error;
  EXPECT_GT(CountNear(*frame, start, Color::White()), 20) << "the white letters are in the picture";
  // The same rectangle moved up 150 pixels. Finding no white there shows that the letters counted
  // above belong to the toast and not to something white across the screen.
  EXPECT_EQ(CountNear(*frame, {start.x, start.y + 150, start.width, start.height}, Color::White()), 0)
      << "above the toast there is only the backdrop";

  // Half of the 2.5 s move, where OutQuad has covered three quarters of the 50 units.
  popup_toast_test::RunSecondsOf(app, 1.25);
  const DrawRecord* later = Drawn("No ads! Please try again later!");
  ASSERT_NE(later, nullptr);
  // 37.5 canvas units of rise are 18.75 screen pixels at this scale.
  EXPECT_NEAR(later->screenRect.y - start.y, 18.75f, 0.5f);
}

// The glyph image's coverage, row by row (empty for a glyph that draws nothing).
std::vector<float> Coverage(const engine::TextEngine::GlyphImage& g) {
  std::vector<float> out;
  // A glyph without a page has no pixels to read, and the empty result lets the caller tell it
  // from a drawn one.
  if (!g.page) return out;
  // uv is a fraction of the page.
  const float w = float(g.page->width()), h = float(g.page->height());
  // Rounded, not truncated: a fraction times the page size can come out just below a whole pixel,
  // such as 63.9999, and truncating would shift the box by one.
  const int x0 = int(std::lround(g.uv.x * w)), y0 = int(std::lround(g.uv.y * h));
  const int x1 = int(std::lround(g.uv.xMax() * w)), y1 = int(std::lround(g.uv.yMax() * h));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) out.push_back(g.page->GetPixel(x, y).a);
  return out;
}

TEST_F(ToastWiredTest, VietnameseToastsDrawEveryAccentedLetterFromDejaVuSans) {
  const std::string message = "Không có quảng cáo! Vui lòng thử lại sau ít phút nhé. Đã tải xong bài hát";
  ToastManager::Instance()->showToast(message, false, {});
  app.RunFrame();
  // Searched by its opening words, since the whole message may hold line breaks once it is
  // wrapped.
  const DrawRecord* text = Drawn("Không có quảng cáo!");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(Joined(text->text), message) << "wrapped onto lines, every letter drawn";

  engine::Text* label = Shown()->label.get();
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->font, nullptr);
  EXPECT_NE(label->font->regularFile.find("DejaVuSans"), std::string::npos);
  engine::TextLayout layout = label->Layout();
  ASSERT_FALSE(layout.glyphs.empty());
  engine::TextEngine& fonts = engine::TextEngine::Get();
  // The missing glyph is drawn at the label's own size. At another size its pixels would differ
  // from every letter's, and the comparison below would prove nothing.
  const int size = layout.glyphs.front().fontSize;
  const auto* box = fonts.Glyph(*label->font, engine::FontStyle::Normal, size, U'\u4E00');  // not in DejaVu Sans
  ASSERT_NE(box, nullptr);
  // What a letter the font lacks comes out as (nothing, or a box).
  const std::vector<float> missing = Coverage(*box);
  int accented = 0;
  for (const engine::TextGlyph& g : layout.glyphs) {
    // Plain ASCII letters are skipped; the check is about the Vietnamese ones.
    if (g.codepoint < 0x80) continue;
    ++accented;
    const auto* image = fonts.Glyph(*label->font, g.style, g.fontSize, g.codepoint);
    ASSERT_NE(image, nullptr);
    const std::vector<float> drawn = Coverage(*image);
    EXPECT_FALSE(drawn.empty()) << "U+" << std::hex << uint32_t(g.codepoint) << " draws nothing";
    // When the font draws nothing for a missing glyph, this repeats the check above; when it draws
    // a box, only this line catches it.
    EXPECT_NE(drawn, missing) << "U+" << std::hex << uint32_t(g.codepoint) << " is a missing-glyph box";
  }
  // Keeps the loop from passing on a layout that has lost its accented letters. The message has
  // fifteen, so a few may go uncounted.
  EXPECT_GE(accented, 12);
}

TEST(ToastSettingsTest, TheSettingsPanelsClearCacheButtonShowsARealToast) {
  engine::testing::HeadlessEngine app{popup_toast_test::kFrame};
  // The toast is made from a template, so the templates have to be registered before the button is
  // tapped.
  UiTemplates::Register();
  SettingController* screen = settings_test::BuildPanel(app);
  ASSERT_NE(screen, nullptr);
  // The toast needs a holder to appear under, and this screen is built without the fixture that
  // adds one.
  engine::NewUIObject("Toasts", screen->transform()->parent(), {540, 200})->AddComponent<ToastHolder>();
  engine::Transform* button = settings_test::Part(screen, SettingsPanel::kClearCacheButton);
  ASSERT_NE(button, nullptr);
  // The tap goes through the input path at the middle of the button, so the button's wiring is
  // tested along with the toast.
  app.Tap(button->gameObject()->rectTransform()->worldRect().center());
  app.RunFrame();
  const DrawRecord* toast = engine::Renderer::Get().lastFrame().FindText("All cached assets");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(Joined(toast->text), "All cached assets are cleared successfully!");
}

}  // namespace
