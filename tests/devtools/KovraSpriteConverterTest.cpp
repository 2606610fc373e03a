// The sprite-sheet converter: how a description cuts the sheet, and the
// preview that flips through the frames once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/KovraSpriteConverter.h"
#include "devtools/SpriteSheetPreviewScene.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/XmlDocument.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::testing::HeadlessEngine;

// Wraps the frames in a root element, because an XML document needs exactly one; several frames
// side by side would not parse.
std::string Sheet(const std::string& frames) { return "<TextureAtlas>" + frames + "</TextureAtlas>"; }

// The position is passed as text so that a test can give fractions such as "10.2" or malformed
// values such as "1,5x". The size is one number for both sides, as these tests don't vary it.
std::string Frame(const std::string& name, const std::string& x, const std::string& y, int side = 10) {
  return "<SubTexture name=\"" + name + "\" x=\"" + x + "\" y=\"" + y + "\" width=\"" + std::to_string(side) +
         "\" height=\"" + std::to_string(side) + "\"/>";
}

// Keeps the order of the sprites, so comparing the result checks both which frames were kept and
// their order.
std::vector<std::string> Names(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  std::vector<std::string> names;
  for (const auto& sprite : sprites) names.push_back(sprite->name);
  return names;
}

// The sheet counts y down from the top while a sprite's rect counts it up from the bottom, so y
// becomes texture height - y - frame height. For "top" that is 512 - 0 - 100 = 412, and for
// "nested" 512 - 400 - 112 = 0.
TEST(KovraSpriteConverter, CutsFramesCountingYFromTheTopWithTheirPivotAtTheBottomMiddle) {
  HeadlessEngine app;
  auto texture = std::make_shared<engine::Texture2D>(256, 512);
  const auto sprites = KovraSpriteConverter::Convert(
      texture, Sheet(R"(<SubTexture name="top" x="20" y="0" width="50" height="100"/>)"
                     R"(<Group><SubTexture name="nested" x="0" y="400" width="30" height="112"/></Group>)"));
  ASSERT_TRUE(sprites);
  ASSERT_EQ(sprites->size(), 2u);
  const engine::Sprite& top = *(*sprites)[0];
  EXPECT_EQ(top.name, "top");
  EXPECT_EQ(top.rect().x, 20);
  EXPECT_EQ(top.rect().y, 412) << "512 high, y 0, height 100";
  EXPECT_EQ(top.rect().width, 50);
  EXPECT_EQ(top.rect().height, 100);
  // The pivot is a fraction of the frame's size and not pixels: half the width, at the bottom
  // edge.
  EXPECT_EQ(top.pivot().x, 0.5f);
  EXPECT_EQ(top.pivot().y, 0);
  EXPECT_EQ(top.pixelsPerUnit(), 100);
  EXPECT_EQ(top.texture(), texture);
  EXPECT_EQ((*sprites)[1]->rect().y, 0) << "frames at any depth, in document order";
}

// The fractions of x and y are dropped before corners are compared. "a" at 10.2, 5 and "a again"
// at 10.9, 5.7 both become corner 10-5, so the later one goes, while "c" at 10, 6 has a corner of
// its own. Size and name play no part.
TEST(KovraSpriteConverter, FramesAtTheSameWholePixelCornerAreOne) {
  HeadlessEngine app;
  auto texture = std::make_shared<engine::Texture2D>(64, 64);
  const auto sprites = KovraSpriteConverter::Convert(
      texture, Sheet(Frame("a", "10.2", "5") + Frame("b", "20", "5") + Frame("a again", "10.9", "5.7") +
                     Frame("c", "10", "6") + Frame("b again", "20", "5")));
  ASSERT_TRUE(sprites);
  EXPECT_EQ(Names(*sprites), (std::vector<std::string>{"a", "b", "c"})) << "the first of each corner stays";
  EXPECT_FLOAT_EQ((*sprites)[0]->rect().x, 10.2f) << "the first frame keeps its own numbers";
}

TEST(KovraSpriteConverter, AttributeReadersGiveTheValueOrTheDefaultWithNumbersReadWithAPoint) {
  // The document must stay alive while `frame` is used, as that is a reference to an element
  // inside it.
  const auto document =
      engine::XmlDocument::Parse(R"(<SubTexture name="run" x="10.5" y="-3" width="ten" height=""/>)");
  ASSERT_TRUE(document);
  const engine::XmlElement& frame = *document->ElementsNamed("SubTexture").front();
  EXPECT_EQ(KovraSpriteConverter::GetAttribute(frame, "name", "none"), "run");
  EXPECT_EQ(KovraSpriteConverter::GetAttribute(frame, "Name", "none"), "none") << "names match exactly";
  EXPECT_EQ(KovraSpriteConverter::GetFloatAttribute(frame, "x", 7), 10.5f);
  EXPECT_EQ(KovraSpriteConverter::GetFloatAttribute(frame, "y", 7), -3.0f);
  // The default stands in only for an attribute that is absent. One that is present but not a
  // number gives an empty result instead, so bad data is not hidden behind the default.
  EXPECT_EQ(KovraSpriteConverter::GetFloatAttribute(frame, "frameX", 7), 7.0f);
  EXPECT_FALSE(KovraSpriteConverter::GetFloatAttribute(frame, "width", 7)) << "a word is no number";
  EXPECT_FALSE(KovraSpriteConverter::GetFloatAttribute(frame, "height", 7)) << "an empty value is no number";
  EXPECT_TRUE(KovraSpriteConverter::HasAttribute(frame, "height"));
  EXPECT_FALSE(KovraSpriteConverter::HasAttribute(frame, "rotated"));
}

// A region must have a size and lie wholly inside the 64 by 512 texture. "low" ends at 505 + 10 =
// 515 and "wide" at 40 + 30 = 70, so both stick out; "flat" has no width; "edge" starts left of 0.
TEST(KovraSpriteConverter, RegionsOfNoSizeOrOutsideTheSheetAreSkippedWithAWarningAndEveryNameIsLogged) {
  HeadlessEngine app;
  engine::testing::LogCapture log;
  auto texture = std::make_shared<engine::Texture2D>(64, 512);
  const auto sprites = KovraSpriteConverter::Convert(
      texture, Sheet(R"(<SubTexture name="edge" x="-0.5" y="0" width="10" height="10"/>)"
                     R"(<SubTexture name="edge twin" x="0.7" y="0" width="10" height="10"/>)"
                     R"(<SubTexture name="flat" x="20" y="0" width="0" height="10"/>)"
                     R"(<SubTexture name="low" x="30" y="505" width="10" height="10"/>)"
                     R"(<SubTexture name="wide" x="40" y="0" width="30" height="10"/>)"
                     R"(<SubTexture name="top" x="0" y="0.2" width="10" height="100"/>)"
                     R"(<SubTexture name="kept" x="1" y="100" width="10" height="100"/>)"));
  ASSERT_TRUE(sprites);
  // A skipped region still claims its corner. The -0.5 of "edge" is cut towards zero, giving
  // corner 0-0, so "edge twin" at 0.7, 0 and "top" at 0, 0.2 count as repeats of it. They are
  // dropped without a warning although "top" would fit the sheet.
  EXPECT_EQ(Names(*sprites), std::vector<std::string>{"kept"});
  EXPECT_EQ((*sprites)[0]->rect().y, 312) << "512 - 100 - 100";
  for (const char* skipped : {"edge", "flat", "low", "wide"})
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("Sprite sheet region ") + skipped + " skipped"), 1)
        << skipped;
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "edge twin"), 0) << "a repeated corner is no region to skip";
  // The trailing space makes the pattern match this name alone and not a longer one that begins
  // with "top".
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "region top "), 0) << "corner 0-0 is already taken by edge";
  for (const char* name : {"edge", "edge twin", "flat", "low", "wide", "top", "kept"})
    EXPECT_GE(log.Count(engine::LogLevel::Debug, name), 1) << name;
}

// A missing x and y put the frame in the top left corner, so its rect starts at 64 - 0 - 4 = 60. A
// missing name is no error either and gives an empty one.
TEST(KovraSpriteConverter, MissingAttributesReadAsZeroOrEmpty) {
  HeadlessEngine app;
  auto texture = std::make_shared<engine::Texture2D>(64, 64);
  const auto sprites = KovraSpriteConverter::Convert(texture, Sheet(R"(<SubTexture width="8" height="4"/>)"));
  ASSERT_TRUE(sprites);
  ASSERT_EQ(sprites->size(), 1u);
  EXPECT_EQ((*sprites)[0]->name, "");
  EXPECT_EQ((*sprites)[0]->rect().x, 0);
  EXPECT_EQ((*sprites)[0]->rect().y, 60);
}

// One row for each way to fail: text that is no XML, a coordinate that is not a number, an element
// left open, and no texture at all. Only the presence of a reason is checked, not its wording.
TEST(KovraSpriteConverter, ADescriptionThatDoesNotConvertGivesAReason) {
  HeadlessEngine app;
  auto texture = std::make_shared<engine::Texture2D>(64, 64);
  struct Case {
    std::shared_ptr<engine::Texture2D> texture;
    std::string xml;
  };
  const Case cases[] = {{texture, "frames: 12"},
                        {texture, Sheet(Frame("a", "1,5x", "0"))},
                        {texture, "<TextureAtlas><SubTexture></TextureAtlas>"},
                        {nullptr, Sheet(Frame("a", "0", "0"))}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(KovraSpriteConverter::Convert(c.texture, c.xml, &error)) << c.xml;
    EXPECT_FALSE(error.empty()) << c.xml;
  }
}

// A converter on a fresh object, as a scene would set it up; it starts its
// preview before its first frame.
struct Preview {
  // The fields can be set after AddComponent because the preview starts only when frames run.
  // Construct this after the HeadlessEngine and before its first frame.
  explicit Preview(const std::string& xml, float animTime = 0.1f) {
    engine::GameObject* object = engine::GameObject::New("Converter");
    renderer = object->AddComponent<engine::SpriteRenderer>();
    converter = object->AddComponent<KovraSpriteConverter>();
    converter->spriteRenderer = engine::Ref<engine::SpriteRenderer>(renderer);
    converter->texture = std::make_shared<engine::Texture2D>(256, 256);
    converter->textAsset =
        std::make_shared<engine::TextAsset>("sheet", std::vector<uint8_t>(xml.begin(), xml.end()));
    converter->animTime = animTime;
  }
  // "(none)" tells a renderer without a sprite from one showing a sprite with an empty name, which
  // Convert can produce.
  std::string Shown() const { return renderer->sprite ? renderer->sprite->name : std::string("(none)"); }
  engine::SpriteRenderer* renderer = nullptr;
  KovraSpriteConverter* converter = nullptr;
};

// Frames f1 to f12 stand side by side at x = 0, 20 ... 220. The last ends at 240, inside the 256
// pixels of Preview's texture, and no two share a corner, so none is skipped or merged.
std::string TwelveFrames() {
  std::string frames;
  for (int i = 0; i < 12; ++i) frames += Frame("f" + std::to_string(i + 1), std::to_string(i * 20), "0", 20);
  return Sheet(frames);
}

TEST(KovraSpriteConverter, ThePreviewShowsEachFrameForItsTimeOnceAndKeepsTheLast) {
  HeadlessEngine app(1.0 / 60);
  Preview preview(TwelveFrames());
  app.RunFrame();
  EXPECT_EQ(preview.Shown(), "f1");
  app.RunFor(1.05);
  EXPECT_EQ(preview.Shown(), "f11");
  app.RunFor(0.1);
  EXPECT_EQ(preview.Shown(), "f12") << "the twelfth after about 1.1 s";
  EXPECT_TRUE(preview.converter->IsPreviewPlaying());
  app.RunFor(0.1);
  EXPECT_FALSE(preview.converter->IsPreviewPlaying()) << "ends about 0.1 s after the twelfth";
  app.RunFor(1);
  EXPECT_EQ(preview.Shown(), "f12") << "no loop";
}

// The two previews look alike from outside but differ in the log: a valid sheet without frames
// ends quietly, while one that fails to convert logs an error. Both run in one engine, so the
// count of 1 covers them together.
TEST(KovraSpriteConverter, APreviewWithNothingToShowEndsAtOnce) {
  HeadlessEngine app;
  Preview empty(Sheet(""));
  Preview broken("not a sprite sheet");
  app.RunFrame();
  for (const Preview* preview : {&empty, &broken}) {
    EXPECT_FALSE(preview->converter->IsPreviewPlaying());
    EXPECT_EQ(preview->Shown(), "(none)");
  }
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error, "Sprite sheet preview failed: "), 1) << "the broken one only";
}

TEST(KovraSpriteConverter, ThePreviewSceneEndsOnTheLastFrameOfTheBuiltInSheet) {
  HeadlessEngine app;
  SpriteSheetPreviewScene::Register();
  ASSERT_TRUE(app.LoadScene(SpriteSheetPreviewScene::kName));
  // Long enough for the preview to reach its last frame; as it does not loop, the sprite checked
  // below stays in place afterwards.
  app.RunFor(2);
  auto* frame = engine::Find("SpriteSheetPreview/Frame");
  ASSERT_NE(frame, nullptr);
  auto* renderer = frame->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(renderer->sprite);
  EXPECT_EQ(renderer->sprite->name, "dial0011");
  EXPECT_EQ(renderer->sprite->texture()->width(), 256);
  // A sheet that fails to convert would log an error here, as the test above shows.
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0);
}

}  // namespace
