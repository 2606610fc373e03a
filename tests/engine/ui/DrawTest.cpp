/*
 * Builds small canvases, runs a frame and inspects the list of draw records it leaves: order,
 * rectangles, colours, text and textures. One test also reads pixels back, because clipping does
 * not show in the records. Boxes sit at the screen centre (270, 480) unless placed elsewhere,
 * which is where the expected rectangles come from. Elements that would show nothing are expected
 * to have no record at all, so a null lookup is a result here.
 */
#include "UiTestSupport.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

// Makes a plain white sprite over the whole texture with its pivot in the middle. A higher ppu
// makes the same pixels count as a smaller sprite.
std::shared_ptr<Sprite> WhiteSprite(int w, int h, float ppu = 100) {
  auto t = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, Color::White());
  t->name = "white";
  t->Apply();
  return Sprite::Create(t, {}, {0.5f, 0.5f}, ppu);
}

using DrawTest = UiTest;

// The canvas with order -1 comes first although it was made last. Within a canvas a parent is
// drawn before its children, and a whole branch before the next sibling. The 100 x 100 box at the
// centre starts at (220, 430).
TEST_F(DrawTest, CanvasesDrawBySortOrderAndElementsInHierarchyOrder) {
  Image* back = Box("Back", nullptr, {200, 200});
  Box("Front", back->transform(), {100, 100});
  Box("Sibling", nullptr, {50, 50});
  Canvas* lower = NewCanvas("Lower", RenderMode::ScreenSpaceOverlay, -1);
  Box("LowerImage", lower->transform(), {10, 10});
  Frame();
  const DrawList& list = drawn();
  EXPECT_LT(list.IndexOf("LowerImage"), list.IndexOf("Back"));
  EXPECT_LT(list.IndexOf("Back"), list.IndexOf("Front"));
  EXPECT_LT(list.IndexOf("Front"), list.IndexOf("Sibling"));
  const DrawRecord* front = list.Find("Front");
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->kind, DrawKind::Image);
  EXPECT_NEAR(front->screenRect.x, 220, 1e-3);
  EXPECT_NEAR(front->screenRect.y, 430, 1e-3);
  EXPECT_NEAR(front->screenRect.width, 100, 1e-3);
}

// The bar spans x 170..370. A quarter from the left leaves 50 pixels starting at 170; half from
// the right leaves 100 starting at 270. The record's rectangle shrinks with the fill although the
// bar's own size stays the same.
TEST_F(DrawTest, HorizontalFillAmountChangesWhatIsDrawn) {
  Image* bar = Box("Bar", nullptr, {200, 20});
  bar->sprite = WhiteSprite(64, 8);
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->set_fillAmount(0.25f);
  Frame();
  const DrawRecord* r = drawn().Find("Bar");
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->screenRect.x, 170, 1e-3);
  EXPECT_NEAR(r->screenRect.width, 50, 1e-3);

  bar->fillOrigin = 1;  // from the right
  bar->set_fillAmount(0.5f);
  Frame();
  // The record is looked up again after each frame, since the earlier pointer belongs to the
  // previous frame's list.
  r = drawn().Find("Bar");
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->screenRect.x, 270, 1e-3);
  EXPECT_NEAR(r->screenRect.width, 100, 1e-3);

  bar->set_fillAmount(-3);  // clamped to nothing
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
  Frame();
  EXPECT_EQ(drawn().Find("Bar"), nullptr);
}

// The channels multiply: red 1 x 0.5, green 0.5 x 1, and alpha 0.8 x 1 x 0.5 = 0.4. A disabled
// image and one with zero alpha leave no record.
TEST_F(DrawTest, ColourTimesMaterialTimesGroupAlphaAndHiddenThings) {
  Image* img = Box("Tinted", nullptr, {100, 100});
  img->color = {1, 0.5f, 0.5f, 0.8f};
  img->material = Material::Create({0.5f, 1, 1, 1});
  img->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* off = Box("Disabled", nullptr, {10, 10});
  off->set_enabled(false);
  Image* clear = Box("Clear", nullptr, {10, 10});
  clear->color = Color::Clear();
  Frame();
  const DrawRecord* r = drawn().Find("Tinted");
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->color.r, 0.5f, 1e-4);
  EXPECT_NEAR(r->color.g, 0.5f, 1e-4);
  EXPECT_NEAR(r->color.a, 0.4f, 1e-4);
  EXPECT_EQ(drawn().Find("Disabled"), nullptr);
  EXPECT_EQ(drawn().Find("Clear"), nullptr);
}

TEST_F(DrawTest, MaskClipsChildrenAndCanHideItsOwnGraphic) {
  Image* maskImage = Box("Mask", nullptr, {100, 100});
  auto* mask = maskImage->gameObject()->AddComponent<Mask>();
  Box("Inside", maskImage->transform(), {400, 400});
  Frame();
  ASSERT_NE(drawn().Find("Mask"), nullptr);
  ASSERT_NE(drawn().Find("Inside"), nullptr);
  // Hiding the mask's own graphic must not switch off the clipping, which the pixel checks below
  // confirm.
  mask->showMaskGraphic = false;
  Frame();
  EXPECT_EQ(drawn().Find("Mask"), nullptr);
  EXPECT_NE(drawn().Find("Inside"), nullptr);
  // Clipping shows in the pixels: the child's white stops at the mask's edge.
  auto pixels = Renderer::Get().ReadPixels();
  ASSERT_NE(pixels, nullptr);
  // Takes a screen y counted from the bottom and turns it into a row counted from the top of the
  // image.
  auto at = [&](int x, int y) { return pixels->GetPixel(x, pixels->height() - 1 - y); };
  EXPECT_GT(at(270, 480).r, 0.9f);
  // The mask ends at x 320 while the child reaches 470, so x 350 is inside the child but must stay
  // dark.
  EXPECT_LT(at(270 + 80, 480).r, 0.1f);
}

// The native size is pixels x 100 / pixels per unit: 64 x 32 at 100 stays as it is, and at 200 it
// halves to 32 x 16.
TEST_F(DrawTest, NativeSizeFollowsSpritePixelsPerUnit) {
  Image* icon = Box("Icon", nullptr, {1, 1});
  icon->sprite = WhiteSprite(64, 32);
  icon->SetNativeSize();
  EXPECT_FLOAT_EQ(icon->rectTransform()->rect().width, 64);
  EXPECT_FLOAT_EQ(icon->rectTransform()->rect().height, 32);
  icon->sprite = WhiteSprite(64, 32, 200);
  icon->SetNativeSize();
  EXPECT_FLOAT_EQ(icon->rectTransform()->rect().width, 32);
  EXPECT_FLOAT_EQ(icon->preferredHeight(), 16);
}

TEST_F(DrawTest, RawImageShowsItsUvRectAndTextDrawsWithoutTags) {
  auto* raw = NewUIObject("Raw", root(), {100, 50})->AddComponent<RawImage>();
  auto tex = std::make_shared<Texture2D>(40, 20);
  tex->name = "photo";
  raw->texture = tex;
  // Only the left half of the texture is shown, so the native width is 40 x 0.5 = 20.
  raw->uvRect = {0, 0, 0.5f, 1};
  raw->SetNativeSize();
  EXPECT_FLOAT_EQ(raw->rectTransform()->rect().width, 20);

  auto* label = NewUIObject("Label", root(), {400, 100})->AddComponent<Text>();
  label->text = "Clear <color=#00ff00>week 1</color>";
  label->fontSize = 24;
  Frame();
  const DrawRecord* r = drawn().FindText("week 1");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->kind, DrawKind::Text);
  EXPECT_EQ(r->name, "Label");
  EXPECT_EQ(r->text.find("<color"), std::string::npos);
  // The text splits into a run before the tag and a green run inside it, so the colour survives
  // although the tag itself is gone from the text.
  ASSERT_GE(r->runs.size(), 2u);
  EXPECT_NEAR(r->runs.back().color.g, 1, 1e-4);
  EXPECT_NEAR(r->runs.back().color.r, 0, 1e-4);
  EXPECT_EQ(drawn().Find("Raw")->texture, "photo");
}

TEST_F(DrawTest, TextPreferredSizeWrapsAtTheRectangleWidth) {
  auto* label = NewUIObject("Label", root(), {1000, 100})->AddComponent<Text>();
  label->text = "one two three four five six seven eight";
  label->fontSize = 20;
  float oneLine = label->preferredHeight();
  float wide = label->preferredWidth();
  EXPECT_GT(wide, 100);
  // A third of the full width forces at least three lines, hence more than 2.5 times the height of
  // one. The preferred width ignores wrapping and stays the same, and with Overflow the text is
  // back on one line.
  label->rectTransform()->set_sizeDelta({wide / 3, 100});
  EXPECT_GT(label->preferredHeight(), 2.5f * oneLine);
  EXPECT_FLOAT_EQ(label->preferredWidth(), wide);
  label->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_FLOAT_EQ(label->preferredHeight(), oneLine);
}

// With its own order of 10 the popup leaves its panel's place and comes after the canvas at 5, for
// drawing and for hits alike. It still takes the panel's alpha of 0.5. Once the override is off it
// is drawn inside the panel again, before the later sibling, and the canvas at 5 takes the hit.
TEST_F(DrawTest, NestedCanvasWithOverrideSortingDrawsAndHitsOnItsOwn) {
  Image* panel = Box("Panel", nullptr, {300, 300});
  panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* popup = NewUIObject("Popup", panel->transform(), {100, 100});
  auto* nested = popup->AddComponent<Canvas>();
  nested->overrideSorting = true;
  nested->sortingOrder = 10;
  Image* popupImage = popup->AddComponent<Image>();
  Box("Later", nullptr, {300, 300});  // a later sibling of the panel
  Canvas* other = NewCanvas("Other", RenderMode::ScreenSpaceOverlay, 5);
  Image* otherImage = Box("OtherImage", other->transform(), {50, 50});
  Frame();
  const DrawList& list = drawn();
  EXPECT_LT(list.IndexOf("Later"), list.IndexOf("OtherImage"));
  EXPECT_LT(list.IndexOf("OtherImage"), list.IndexOf("Popup"));
  EXPECT_NEAR(list.Find("Popup")->color.a, 0.5f, 1e-4) << "group alpha above a nested canvas applies";
  EXPECT_EQ(EventSystem::current().Raycast(kCentre).gameObject.get(), popupImage->gameObject());
  nested->overrideSorting = false;
  Frame();
  EXPECT_LT(drawn().IndexOf("Popup"), drawn().IndexOf("Later"));
  EXPECT_EQ(EventSystem::current().Raycast(kCentre).gameObject.get(), otherImage->gameObject());
}

}  // namespace
}  // namespace ui_test
